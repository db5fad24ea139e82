#include "midifilecheck.h"

namespace {

quint32 bigEndian(const QByteArray &bytes, qsizetype at, int count)
{
    quint32 value = 0;
    for (int i = 0; i < count; ++i)
        value = (value << 8) | quint8(bytes.at(at + i));
    return value;
}

// A variable-length number at *at, which moves past it; false when it runs off the end.
bool readVariable(const QByteArray &bytes, qsizetype *at, qsizetype end, quint32 *value)
{
    *value = 0;
    for (int i = 0; i < 4; ++i) {
        if (*at >= end)
            return false;
        const quint8 byte = quint8(bytes.at((*at)++));
        *value = (*value << 7) | (byte & 0x7f);
        if (!(byte & 0x80))
            return true;
    }
    return false;
}

bool trackIsWhole(const QByteArray &bytes, qsizetype at, qsizetype end)
{
    quint8 status = 0;
    bool ended = false;
    while (at < end && !ended) {
        quint32 delta = 0, length = 0;
        if (!readVariable(bytes, &at, end, &delta) || at >= end)
            return false;
        quint8 byte = quint8(bytes.at(at));
        if (byte & 0x80) {
            ++at;
            status = byte;
        } else if (status == 0) {
            return false; // running status with nothing to run on
        }
        if (status == 0xff) {
            if (at >= end)
                return false;
            const quint8 type = quint8(bytes.at(at++));
            if (!readVariable(bytes, &at, end, &length) || length > quint32(end - at))
                return false;
            at += length;
            ended = type == 0x2f;
            status = 0;
        } else if (status == 0xf0 || status == 0xf7) {
            if (!readVariable(bytes, &at, end, &length) || length > quint32(end - at))
                return false;
            at += length;
            status = 0;
        } else if (status >= 0xf0) {
            return false; // system messages do not belong in a file
        } else {
            const int dataBytes = (status & 0xf0) == 0xc0 || (status & 0xf0) == 0xd0 ? 1 : 2;
            if (end - at < dataBytes)
                return false;
            at += dataBytes;
        }
    }
    return ended;
}

} // namespace

bool MidiFileCheck::isPlayable(const QByteArray &bytes)
{
    if (bytes.size() < 14 || !bytes.startsWith("MThd") || bigEndian(bytes, 4, 4) < 6)
        return false;
    const quint32 format = bigEndian(bytes, 8, 2);
    const quint32 tracks = bigEndian(bytes, 10, 2);
    if (format > 2 || tracks == 0 || bigEndian(bytes, 12, 2) == 0)
        return false;
    qsizetype at = 8 + qsizetype(bigEndian(bytes, 4, 4));
    quint32 found = 0;
    while (found < tracks) {
        if (bytes.size() - at < 8)
            return false;
        const quint32 length = bigEndian(bytes, at + 4, 4);
        const qsizetype start = at + 8;
        if (length > quint32(bytes.size() - start))
            return false;
        if (bytes.mid(at, 4) == "MTrk") {
            if (!trackIsWhole(bytes, start, start + length))
                return false;
            ++found;
        }
        at = start + length;
    }
    return true;
}
