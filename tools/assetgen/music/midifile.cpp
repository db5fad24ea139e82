#include "midifile.h"

#include <algorithm>
#include <cmath>

namespace {

void appendVariableLength(QByteArray &out, quint32 value)
{
    QByteArray reversed;
    reversed.append(char(value & 0x7f));
    while ((value >>= 7) > 0)
        reversed.append(char((value & 0x7f) | 0x80));
    std::reverse(reversed.begin(), reversed.end());
    out.append(reversed);
}

void appendBigEndian(QByteArray &out, quint32 value, int bytes)
{
    for (int i = bytes - 1; i >= 0; --i)
        out.append(char((value >> (8 * i)) & 0xff));
}

QByteArray meta(int type, const QByteArray &data)
{
    QByteArray out;
    out.append(char(0xff));
    out.append(char(type));
    appendVariableLength(out, quint32(data.size()));
    out.append(data);
    return out;
}

char byte7(int value)
{
    return char(std::clamp(value, 0, 127));
}

} // namespace

int MidiFile::addTrack()
{
    m_tracks.append(Track());
    return int(m_tracks.size()) - 1;
}

void MidiFile::add(int track, qint64 tick, int order, const QByteArray &data)
{
    Track &t = m_tracks[track];
    t.events.append({tick, order, data});
    t.end = std::max(t.end, tick);
}

void MidiFile::addTempo(int track, qint64 tick, double quarterNotesPerMinute)
{
    QByteArray data;
    appendBigEndian(data, quint32(std::lround(60'000'000.0 / quarterNotesPerMinute)), 3);
    add(track, tick, 1, meta(0x51, data));
}

void MidiFile::addTimeSignature(int track, qint64 tick, int numerator, int denominator)
{
    int power = 0;
    while ((1 << power) < denominator)
        ++power;
    QByteArray data;
    data.append(char(numerator));
    data.append(char(power));
    data.append(char(24));
    data.append(char(8));
    add(track, tick, 1, meta(0x58, data));
}

void MidiFile::addTrackName(int track, const QByteArray &name)
{
    add(track, 0, 1, meta(0x03, name));
}

void MidiFile::addProgram(int track, qint64 tick, int channel, int program)
{
    QByteArray data;
    data.append(char(0xc0 | (channel & 0x0f)));
    data.append(byte7(program));
    add(track, tick, 1, data);
}

void MidiFile::addController(int track, qint64 tick, int channel, int controller, int value)
{
    QByteArray data;
    data.append(char(0xb0 | (channel & 0x0f)));
    data.append(byte7(controller));
    data.append(byte7(value));
    add(track, tick, 1, data);
}

void MidiFile::addNote(int track, qint64 tick, qint64 length, int channel, int key, int velocity)
{
    QByteArray on;
    on.append(char(0x90 | (channel & 0x0f)));
    on.append(byte7(key));
    on.append(char(std::clamp(velocity, 1, 127)));
    add(track, tick, 2, on);
    QByteArray off;
    off.append(char(0x80 | (channel & 0x0f)));
    off.append(byte7(key));
    off.append(char(0));
    add(track, tick + std::max<qint64>(1, length), 0, off);
}

void MidiFile::extendTo(int track, qint64 tick)
{
    m_tracks[track].end = std::max(m_tracks[track].end, tick);
}

QByteArray MidiFile::bytes() const
{
    QByteArray out("MThd");
    appendBigEndian(out, 6, 4);
    appendBigEndian(out, 1, 2);
    appendBigEndian(out, quint32(m_tracks.size()), 2);
    appendBigEndian(out, quint32(m_division), 2);
    for (const Track &track : m_tracks) {
        QList<Event> events = track.events;
        std::stable_sort(events.begin(), events.end(), [](const Event &a, const Event &b) {
            return a.tick != b.tick ? a.tick < b.tick : a.order < b.order;
        });
        QByteArray body;
        qint64 now = 0;
        for (const Event &event : std::as_const(events)) {
            appendVariableLength(body, quint32(event.tick - now));
            body.append(event.data);
            now = event.tick;
        }
        appendVariableLength(body, quint32(track.end - now));
        body.append(meta(0x2f, {}));
        out.append("MTrk");
        appendBigEndian(out, quint32(body.size()), 4);
        out.append(body);
    }
    return out;
}
