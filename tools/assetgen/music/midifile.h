#pragma once

#include <QByteArray>
#include <QList>

// Writes a Standard MIDI File of format 1: one track of tempo and metre, then one track per
// instrument. Events are added in any order; each track is sorted by time when written,
// note-offs before controller changes before note-ons at the same moment, so that a note
// repeated on the beat is not cut by its own predecessor.
class MidiFile
{
public:
    explicit MidiFile(int ticksPerQuarter = 480) : m_division(ticksPerQuarter) {}

    int ticksPerQuarter() const { return m_division; }
    // A new empty track; returns its index.
    int addTrack();

    void addTempo(int track, qint64 tick, double quarterNotesPerMinute);
    void addTimeSignature(int track, qint64 tick, int numerator, int denominator);
    void addTrackName(int track, const QByteArray &name);
    // Channels are 0 to 15; 9 is the percussion channel of General MIDI.
    void addProgram(int track, qint64 tick, int channel, int program);
    void addController(int track, qint64 tick, int channel, int controller, int value);
    void addNote(int track, qint64 tick, qint64 length, int channel, int key, int velocity);
    // Holds the track open until tick (for the last notes to die away).
    void extendTo(int track, qint64 tick);

    QByteArray bytes() const;

private:
    struct Event {
        qint64 tick;
        int order; // 0 note-off, 1 meta and controllers, 2 note-on
        QByteArray data;
    };
    struct Track {
        QList<Event> events;
        qint64 end = 0;
    };
    void add(int track, qint64 tick, int order, const QByteArray &data);

    int m_division;
    QList<Track> m_tracks;
};
