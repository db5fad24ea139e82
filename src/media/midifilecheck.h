#pragma once

#include <QByteArray>

// Checks that bytes are a whole Standard MIDI File before a synthesiser is given them: the
// header, every track chunk inside the file, and every event of every track read to the end
// of its chunk, and the few things FluidSynth refuses in a file that is otherwise whole (a
// longer header, SMPTE timing, escaped system-exclusive events, meta events of the wrong
// length, a chunk of another kind before the last track). FluidSynth reports a file it cannot read only on its console and then stays
// "playing" nothing, so such a tune is turned away here instead.
class MidiFileCheck
{
public:
    // Which of the 16 channels a tune uses, one bit per channel (bit c for channel c).
    struct ChannelUse
    {
        quint16 withNotes = 0;
        // Channels whose first note sounds before the tune chooses their instrument, so
        // that it plays with the channel's General MIDI default (piano, or the drum kit on
        // channel 10).
        quint16 onDefaultInstrument = 0;
    };

    // When the file is playable and use is given, it is filled in for the file's tracks,
    // their events taken in the order a player sends them: by time, then by track.
    static bool isPlayable(const QByteArray &bytes, ChannelUse *use = nullptr);
};
