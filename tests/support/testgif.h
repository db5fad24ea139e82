#pragma once

// Builds small GIF89a files for the tests: four colours, every frame filled with one colour,
// image data written uncompressed (a clear code every two pixels keeps the code width fixed).

#include <QByteArray>
#include <QList>
#include <QSize>

namespace TestGif {

struct Frame
{
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    int delay = 10;     // hundredths of a second
    quint8 colour = 1;  // 0 black, 1 red, 2 green, 3 blue
    bool control = true; // a Graphic Control Extension before the frame
};

inline void appendWord(QByteArray &bytes, int value)
{
    bytes.append(char(value & 0xFF));
    bytes.append(char((value >> 8) & 0xFF));
}

inline QByteArray imageData(int pixels, quint8 colour)
{
    // Codes of 3 bits: clear = 4, end = 5; a clear code before every second pixel.
    QList<int> codes;
    for (int i = 0; i < pixels; ++i) {
        if (i % 2 == 0)
            codes.append(4);
        codes.append(colour);
    }
    codes.append(5);
    QByteArray packed;
    quint32 buffer = 0;
    int bits = 0;
    for (int code : codes) {
        buffer |= quint32(code) << bits;
        bits += 3;
        while (bits >= 8) {
            packed.append(char(buffer & 0xFF));
            buffer >>= 8;
            bits -= 8;
        }
    }
    if (bits > 0)
        packed.append(char(buffer & 0xFF));
    QByteArray blocks;
    blocks.append(char(2)); // minimum code size
    for (qsizetype at = 0; at < packed.size(); at += 255) {
        const QByteArray block = packed.mid(at, 255);
        blocks.append(char(block.size()));
        blocks.append(block);
    }
    blocks.append(char(0));
    return blocks;
}

inline QByteArray frameBytes(const Frame &frame)
{
    QByteArray bytes;
    if (frame.control) {
        bytes.append("\x21\xF9\x04\x00", 4);
        appendWord(bytes, frame.delay);
        bytes.append("\x00\x00", 2);
    }
    bytes.append(char(0x2C));
    appendWord(bytes, frame.left);
    appendWord(bytes, frame.top);
    appendWord(bytes, frame.width);
    appendWord(bytes, frame.height);
    bytes.append(char(0));
    bytes.append(imageData(frame.width * frame.height, frame.colour));
    return bytes;
}

// A whole file; the looping application extension comes before the first frame.
inline QByteArray build(QSize screen, const QList<Frame> &frames, bool looping = true)
{
    QByteArray bytes("GIF89a");
    appendWord(bytes, screen.width());
    appendWord(bytes, screen.height());
    bytes.append(char(0x91)); // global colour table of 4 entries
    bytes.append("\x00\x00", 2);
    bytes.append(QByteArray("\x00\x00\x00\xFF\x00\x00\x00\xFF\x00\x00\x00\xFF", 12));
    if (looping)
        bytes.append(QByteArray("\x21\xFF\x0BNETSCAPE2.0\x03\x01\x00\x00\x00", 19));
    for (Frame frame : frames) {
        if (frame.width == 0)
            frame.width = screen.width() - frame.left;
        if (frame.height == 0)
            frame.height = screen.height() - frame.top;
        bytes.append(frameBytes(frame));
    }
    bytes.append(char(0x3B));
    return bytes;
}

} // namespace TestGif
