#include "gifsplitter.h"

#include <algorithm>

#include <QBuffer>
#include <QImageReader>
#include <QPainter>

namespace {

const QByteArray Marker("\x00\x21\xF9", 3);

int word(const QByteArray &bytes, qsizetype offset)
{
    const auto byte = [&bytes](qsizetype at) { return at < bytes.size() ? quint8(bytes.at(at)) : 0; };
    return byte(offset) | (byte(offset + 1) << 8);
}

} // namespace

GifFrameFields GifFrameFields::read(const QByteArray &chunk)
{
    GifFrameFields fields;
    fields.delayMs = word(chunk, 3) * 10;
    fields.left = word(chunk, 8);
    fields.top = word(chunk, 10);
    fields.width = word(chunk, 12);
    fields.height = word(chunk, 14);
    return fields;
}

qsizetype GifSplitter::findMarker(const QByteArray &data, qsizetype from)
{
    return data.indexOf(Marker, from);
}

GifSplitter::GifSplitter(QByteArray data) : m_data(std::move(data))
{
    const qsizetype first = findMarker(m_data, 0);
    m_header = first >= 0 ? m_data.left(first + 2) : m_data.left(1);
    m_search = first + 3;
}

std::optional<QByteArray> GifSplitter::nextChunk()
{
    const qsizetype next = findMarker(m_data, m_search);
    if (next < 0)
        return std::nullopt;
    QByteArray chunk = m_data.mid(m_search - 1, next + 2 - (m_search - 1));
    m_search = next + 3;
    return chunk;
}

std::optional<QByteArray> GifSplitter::lastChunk() const
{
    const qsizetype length = m_data.size();
    if (m_search >= length - 1)
        return std::nullopt;
    return m_data.mid(m_search - 1, (length - 3) - (m_search - 1) + 1);
}

qint64 GifSplitter::decodedPixelsAtMost(const QByteArray &header, const QByteArray &chunk, QSize readerSize)
{
    // The decoder sizes its picture by the logical screen (bytes 6 to 9 of header and chunk
    // put together), by what it reports, and by the frame's own rectangle: the largest counts.
    const QByteArray start = (header + chunk).left(10);
    const auto word = [&start](qsizetype at) {
        return at + 1 < start.size() ? qint64(quint8(start[at])) | qint64(quint8(start[at + 1])) << 8 : 0;
    };
    const GifFrameFields fields = GifFrameFields::read(chunk);
    const qint64 width = std::max({word(6), qint64(readerSize.width()), qint64(fields.left) + fields.width});
    const qint64 height = std::max({word(8), qint64(readerSize.height()), qint64(fields.top) + fields.height});
    return width * height;
}

QImage GifSplitter::decodeFrame(const QByteArray &header, const QByteArray &chunk)
{
    QByteArray frameFile = header + chunk;
    QBuffer buffer(&frameFile);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "gif");
    // A damaged header can claim a screen of millions of pixels, which the decoder would
    // clear line by line for a minute: such a frame is not a picture of ours.
    if (decodedPixelsAtMost(header, chunk, reader.size()) > MaxFramePixels)
        return {};
    QImage image = reader.read();
    if (image.isNull())
        return image;

    const GifFrameFields fields = GifFrameFields::read(chunk);
    const QRect own = QRect(fields.left, fields.top, fields.width, fields.height).intersected(image.rect());
    if (own == image.rect())
        return image;
    // Outside its own rectangle the decoder leaves whatever it likes: keep the rectangle only.
    QImage kept(image.size(), QImage::Format_ARGB32_Premultiplied);
    kept.fill(Qt::transparent);
    QPainter painter(&kept);
    painter.drawImage(own.topLeft(), image, own);
    return kept;
}
