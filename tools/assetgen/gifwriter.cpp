#include "gifwriter.h"

#include <gif_lib.h>

#include <QMutex>
#include <QMutexLocker>

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

int appendBytes(GifFileType *gif, const GifByteType *data, int length)
{
    static_cast<QByteArray *>(gif->UserData)->append(reinterpret_cast<const char *>(data), length);
    return length;
}

bool hasMarker(const QByteArray &data, int from, int to)
{
    for (int i = qMax(0, from); i + 2 < to && i + 2 < data.size(); ++i) {
        if (data[i] == 0 && uchar(data[i + 1]) == 0x21 && uchar(data[i + 2]) == 0xF9)
            return true;
    }
    return false;
}

} // namespace

QByteArray GifWriter::still(const QImage &image, bool transparent, QString *error)
{
    return encode({image}, 0, transparent, false, error);
}

QByteArray GifWriter::animation(const QList<QImage> &frames, int delayCs, QString *error)
{
    return encode(frames, delayCs, false, true, error);
}

QList<int> GifWriter::frameMarkers(const QByteArray &gif)
{
    QList<int> out;
    for (int i = 0; i + 2 < gif.size(); ++i) {
        if (gif[i] == 0 && uchar(gif[i + 1]) == 0x21 && uchar(gif[i + 2]) == 0xF9)
            out.append(i);
    }
    return out;
}

QByteArray GifWriter::encode(const QList<QImage> &frames, int delayCs, bool transparent, bool animated,
                             QString *error)
{
    if (frames.isEmpty() || frames.first().isNull()) {
        *error = QStringLiteral("no picture to write");
        return {};
    }
    const QSize size = frames.first().size();
    QList<QImage> images;
    for (const QImage &f : frames) {
        if (f.size() != size) {
            *error = QStringLiteral("frames differ in size");
            return {};
        }
        images.append(f.convertToFormat(QImage::Format_ARGB32));
    }

    // giflib's quantizer keeps five bits of each colour, which shows smooth shading as rings.
    // A fixed 4 x 4 ordered dither of one such step first spreads each ring's edge over
    // the pixels: the shading looks smooth, and the pattern stays put from frame to frame.
    static const int bayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
    for (QImage &img : images)
        for (int y = 0; y < size.height(); ++y) {
            auto *line = reinterpret_cast<QRgb *>(img.scanLine(y));
            for (int x = 0; x < size.width(); ++x) {
                const int offset = bayer[y & 3][x & 3] / 2 - 4; // -4 to 3
                const auto nudge = [offset](int v) { return std::clamp(v + offset, 0, 255); };
                line[x] = qRgba(nudge(qRed(line[x])), nudge(qGreen(line[x])), nudge(qBlue(line[x])), qAlpha(line[x]));
            }
        }

    // One palette for all frames from every opaque pixel; index 255 is kept for transparency.
    std::vector<GifByteType> red, green, blue;
    const size_t total = size_t(size.width()) * size.height() * images.size();
    red.reserve(total);
    green.reserve(total);
    blue.reserve(total);
    for (const QImage &img : images) {
        for (int y = 0; y < size.height(); ++y) {
            const auto *line = reinterpret_cast<const QRgb *>(img.constScanLine(y));
            for (int x = 0; x < size.width(); ++x) {
                if (transparent && qAlpha(line[x]) < 128)
                    continue;
                red.push_back(GifByteType(qRed(line[x])));
                green.push_back(GifByteType(qGreen(line[x])));
                blue.push_back(GifByteType(qBlue(line[x])));
            }
        }
    }
    if (red.empty()) { // a picture that is all transparent still needs one colour
        red.push_back(0);
        green.push_back(0);
        blue.push_back(0);
    }
    int colours = transparent ? 255 : 256;
    GifColorType palette[256];
    std::memset(palette, 0, sizeof palette);
    std::vector<GifByteType> indices(red.size());
    // giflib's quantizer sorts with a static variable of its own, so two pictures reduced at
    // the same time spoil each other's palettes: one at a time.
    static QMutex quantizing;
    QMutexLocker lock(&quantizing);
    if (GifQuantizeBuffer(unsigned(red.size()), 1, &colours, red.data(), green.data(), blue.data(),
                          indices.data(), palette) != GIF_OK) {
        *error = QStringLiteral("could not reduce the colours");
        return {};
    }

    QByteArray bytes;
    int code = 0;
    GifFileType *gif = EGifOpen(&bytes, appendBytes, &code);
    if (!gif) {
        *error = QString::fromLatin1(GifErrorString(code));
        return {};
    }
    EGifSetGifVersion(gif, true);
    ColorMapObject *map = GifMakeMapObject(256, palette);
    bool ok = map && EGifPutScreenDesc(gif, size.width(), size.height(), 8, 0, map) == GIF_OK;
    if (ok && animated) {
        const GifByteType loop[3] = {1, 0, 0}; // sub-block 1: repeat forever
        ok = EGifPutExtensionLeader(gif, APPLICATION_EXT_FUNC_CODE) == GIF_OK
             && EGifPutExtensionBlock(gif, 11, "NETSCAPE2.0") == GIF_OK
             && EGifPutExtensionBlock(gif, 3, loop) == GIF_OK && EGifPutExtensionTrailer(gif) == GIF_OK;
    }
    size_t next = 0;
    std::vector<GifPixelType> line(size_t(size.width()));
    for (int f = 0; ok && f < images.size(); ++f) {
        if (animated || transparent) {
            GraphicsControlBlock gcb;
            gcb.DisposalMode = animated ? DISPOSE_BACKGROUND : DISPOSAL_UNSPECIFIED;
            gcb.UserInputFlag = false;
            gcb.DelayTime = animated ? delayCs : 0;
            gcb.TransparentColor = transparent ? 255 : NO_TRANSPARENT_COLOR;
            GifByteType ext[4];
            EGifGCBToExtension(&gcb, ext);
            ok = EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, 4, ext) == GIF_OK;
        }
        ok = ok && EGifPutImageDesc(gif, 0, 0, size.width(), size.height(), false, nullptr) == GIF_OK;
        for (int y = 0; ok && y < size.height(); ++y) {
            const auto *px = reinterpret_cast<const QRgb *>(images[f].constScanLine(y));
            for (int x = 0; x < size.width(); ++x)
                line[size_t(x)] = (transparent && qAlpha(px[x]) < 128) ? 255 : indices[next++];
            ok = EGifPutLine(gif, line.data(), size.width()) == GIF_OK;
        }
    }
    if (!ok)
        *error = QString::fromLatin1(GifErrorString(gif->Error));
    if (EGifCloseFile(gif, &code) != GIF_OK && ok) {
        ok = false;
        *error = QString::fromLatin1(GifErrorString(code));
    }
    GifFreeMapObject(map);
    if (!ok)
        return {};
    return guard(bytes, animated ? int(images.size()) : -1, error);
}

// Rebuilds the file so that "00 21 F9" occurs only in front of the control extensions.
QByteArray GifWriter::guard(const QByteArray &gif, int expectedMarkers, QString *error)
{
    QByteArray in = gif;
    const auto bad = [&](const char *why) {
        *error = QStringLiteral("GIF check: %1").arg(QLatin1String(why));
        return QByteArray();
    };
    if (in.size() < 13)
        return bad("too short");
    const uchar packed = uchar(in[10]);
    int pos = 13;
    if (packed & 0x80) {
        const int tableBytes = 3 * (1 << ((packed & 7) + 1));
        // A colour table whose bytes happen to form the marker: nudge that colour one step.
        for (int i = 13; i + 2 < 13 + tableBytes; ++i) {
            if (in[i] == 0 && uchar(in[i + 1]) == 0x21 && uchar(in[i + 2]) == 0xF9)
                in[i + 1] = char(0x22);
        }
        pos += tableBytes;
    }
    QByteArray out = in.left(pos);
    while (pos < in.size()) {
        const uchar kind = uchar(in[pos]);
        if (kind == 0x3B) {
            out.append(char(0x3B));
            break;
        }
        if (kind == 0x21) {
            out.append(in.mid(pos, 2));
            pos += 2;
            while (pos < in.size() && in[pos] != 0) {
                const int len = uchar(in[pos]);
                out.append(in.mid(pos, len + 1));
                pos += len + 1;
            }
            out.append(char(0));
            ++pos;
            continue;
        }
        if (kind != 0x2C || pos + 10 > in.size())
            return bad("unexpected block");
        const uchar imagePacked = uchar(in[pos + 9]);
        int header = 10 + ((imagePacked & 0x80) ? 3 * (1 << ((imagePacked & 7) + 1)) : 0);
        out.append(in.mid(pos, header + 1)); // descriptor, local table, minimum code size
        pos += header + 1;
        QByteArray data;
        while (pos < in.size() && in[pos] != 0) {
            const int len = uchar(in[pos]);
            data.append(in.mid(pos + 1, len));
            pos += len + 1;
        }
        ++pos; // the block terminator
        int p = 0;
        while (p < data.size()) {
            int len = qMin(255, int(data.size() - p));
            for (;; --len) {
                QByteArray candidate = out.right(2);
                candidate.append(char(len));
                candidate.append(data.mid(p, len));
                if (!hasMarker(candidate, 0, candidate.size()) || len == 1)
                    break;
            }
            out.append(char(len));
            out.append(data.mid(p, len));
            p += len;
        }
        out.append(char(0));
    }
    if (expectedMarkers >= 0 && frameMarkers(out).size() != expectedMarkers)
        return bad("stray frame marker");
    return out;
}
