#pragma once

#include <QByteArray>

// Checks that bytes are a whole Standard MIDI File before a synthesiser is given them: the
// header, every track chunk inside the file, and every event of every track read to the end
// of its chunk. FluidSynth reports a broken file only on its console and then stays
// "playing" nothing, so a broken tune is turned away here instead.
class MidiFileCheck
{
public:
    static bool isPlayable(const QByteArray &bytes);
};
