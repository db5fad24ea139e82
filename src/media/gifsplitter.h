#pragma once

#include <QByteArray>
#include <QImage>
#include <optional>

// What a frame chunk says of its frame, read at fixed places from the chunk's first byte
// (the 0xF9 label of its Graphic Control Extension). Bytes beyond the chunk's end read as 0.
struct GifFrameFields
{
    int delayMs = 0; // delay in hundredths of a second, times 10
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    static GifFrameFields read(const QByteArray &chunk);
};

// Cuts an animated GIF into its frames without parsing its blocks: every occurrence of the
// three bytes 00 21 F9 (the end of a block followed by a Graphic Control Extension) starts
// a frame. A frame is decoded from the file's header part followed by the frame's chunk.
class GifSplitter
{
public:
    explicit GifSplitter(QByteArray data);

    // The bytes up to and including the 0x21 of the first marker (the first byte alone without one).
    QByteArray header() const { return m_header; }
    // True when the header part begins with the letters GIF.
    bool hasGifHeader() const { return m_header.startsWith("GIF"); }

    // Searches the next marker; returns the chunk of the frame that ends there,
    // or nothing when no marker is left.
    std::optional<QByteArray> nextChunk();
    // Once nextChunk() has found nothing: the chunk of the last frame, from the 0xF9 of the
    // last marker up to the third byte from the end, when bytes remain after that marker.
    std::optional<QByteArray> lastChunk() const;

    // The frame as a picture of the logical screen's size; only the frame's own rectangle
    // is kept, the rest is transparent. An empty picture when the frame cannot be decoded.
    QImage decode(const QByteArray &chunk) const { return decodeFrame(m_header, chunk); }
    static QImage decodeFrame(const QByteArray &header, const QByteArray &chunk);

    static qsizetype findMarker(const QByteArray &data, qsizetype from);

    // Frames larger than this (a 2048 x 2048 screen, over twice a full HD display) are refused
    // instead of decoded.
    static constexpr qint64 MaxFramePixels = qint64(2048) * 2048;
    // The most pixels the decoder may allocate for the frame of header and chunk.
    static qint64 decodedPixelsAtMost(const QByteArray &header, const QByteArray &chunk, QSize readerSize);

private:
    QByteArray m_data;
    QByteArray m_header;
    qsizetype m_search = 0; // s: the byte after the current marker
};
