#pragma once

#include <QByteArray>

// Checks that bytes are a whole Standard MIDI File before a synthesiser is given them: the
// header, every track chunk inside the file, and every event of every track read to the end
// of its chunk, and the few things FluidSynth refuses in a file that is otherwise whole (a
// longer header, SMPTE timing, escaped system-exclusive events, meta events of the wrong
// length). FluidSynth reports a file it cannot read only on its console and then stays
// "playing" nothing, so such a tune is turned away here instead.
class MidiFileCheck
{
public:
    static bool isPlayable(const QByteArray &bytes);
};
