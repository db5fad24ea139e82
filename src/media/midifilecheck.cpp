#include "midifilecheck.h"

#include <array>
#include <optional>
#include <tuple>

namespace {

// Where an event comes in the order a player sends them: its time in ticks, then its track,
// then its place in the track.
using EventOrder = std::tuple<quint64, quint32, quint32>;

// The first note and the first instrument choice of each channel, over all tracks.
struct ChannelFirsts
{
    std::array<std::optional<EventOrder>, 16> note;
    std::array<std::optional<EventOrder>, 16> program;
};

void keepEarliest(std::optional<EventOrder> &first, const EventOrder &order)
{
    if (!first || order < *first)
        first = order;
}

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

// The meta events whose length FluidSynth insists on; it refuses the whole file otherwise.
bool metaLengthFits(quint8 type, quint32 length)
{
    switch (type) {
    case 0x2f: // end of track
        return length == 0;
    case 0x51: // tempo
        return length == 3;
    case 0x54: // SMPTE offset
        return length == 5;
    case 0x58: // time signature
        return length == 4;
    case 0x59: // key signature
        return length == 2;
    default:
        return true;
    }
}

bool trackIsWhole(const QByteArray &bytes, qsizetype at, qsizetype end, quint32 track, ChannelFirsts &firsts)
{
    quint8 status = 0;
    bool ended = false;
    quint64 tick = 0;
    for (quint32 index = 0; at < end && !ended; ++index) {
        quint32 delta = 0, length = 0;
        if (!readVariable(bytes, &at, end, &delta) || at >= end)
            return false;
        tick += delta;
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
            if (!readVariable(bytes, &at, end, &length) || length > quint32(end - at) || !metaLengthFits(type, length))
                return false;
            at += length;
            ended = type == 0x2f;
            status = 0;
        } else if (status == 0xf0) {
            if (!readVariable(bytes, &at, end, &length) || length > quint32(end - at))
                return false;
            at += length;
            status = 0;
        } else if (status >= 0xf0) {
            // System messages do not belong in a file, and FluidSynth cannot read the
            // escaped system-exclusive form (0xF7) either.
            return false;
        } else {
            const int dataBytes = (status & 0xf0) == 0xc0 || (status & 0xf0) == 0xd0 ? 1 : 2;
            if (end - at < dataBytes)
                return false;
            const int channel = status & 0x0f;
            // A note on with velocity 0 is a note off.
            if ((status & 0xf0) == 0x90 && bytes.at(at + 1) != 0)
                keepEarliest(firsts.note[channel], {tick, track, index});
            else if ((status & 0xf0) == 0xc0)
                keepEarliest(firsts.program[channel], {tick, track, index});
            at += dataBytes;
        }
    }
    return ended;
}

} // namespace

bool MidiFileCheck::isPlayable(const QByteArray &bytes, ChannelUse *use)
{
    // FluidSynth reads the tracks straight after a header of six bytes and plays only
    // tunes timed in ticks per quarter note (the top bit of the division clear).
    if (bytes.size() < 14 || !bytes.startsWith("MThd") || bigEndian(bytes, 4, 4) != 6)
        return false;
    const quint32 format = bigEndian(bytes, 8, 2);
    const quint32 tracks = bigEndian(bytes, 10, 2);
    const quint32 division = bigEndian(bytes, 12, 2);
    if (format > 2 || tracks == 0 || division == 0 || (division & 0x8000))
        return false;
    qsizetype at = 14;
    quint32 found = 0;
    ChannelFirsts firsts;
    while (found < tracks) {
        if (bytes.size() - at < 8)
            return false;
        const quint32 length = bigEndian(bytes, at + 4, 4);
        const qsizetype start = at + 8;
        if (length > quint32(bytes.size() - start))
            return false;
        // FluidSynth reads the tracks one after the other: it cannot step over a chunk of
        // another kind between them (it takes the next chunk's name for a length), and then
        // plays nothing. Chunks after the last track are never read.
        if (bytes.mid(at, 4) != "MTrk" || !trackIsWhole(bytes, start, start + length, found, firsts))
            return false;
        ++found;
        at = start + length;
    }
    if (use) {
        *use = {};
        for (int channel = 0; channel < 16; ++channel) {
            const auto &note = firsts.note[channel];
            const auto &program = firsts.program[channel];
            if (note)
                use->withNotes |= quint16(1u << channel);
            if (note && (!program || *note < *program))
                use->onDefaultInstrument |= quint16(1u << channel);
        }
    }
    return true;
}
