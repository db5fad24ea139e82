// Starts any file as a tune of the music player, as the menu does, and lets it play for a
// moment on the silent clock. A file the check turns away must read Stopped; a file the
// check lets through must be one FluidSynth reads without an error and plays, because
// FluidSynth reports a file it cannot read only on its console, or not at all, and then
// plays nothing.
#include "base/clock.h"
#include "fuzzapplication.h"
#include "media/fluidsynthplayer.h"
#include "media/midifilecheck.h"

#include <cstdio>
#include <cstdlib>
#include <fluidsynth.h>

namespace {

bool g_fluidSynthError = false;

void recordError(int, const char *message, void *)
{
    std::fprintf(stderr, "FluidSynth: %s\n", message);
    g_fluidSynthError = true;
}

void require(bool condition)
{
    if (!condition)
        std::abort();
}

ManualClock &silentClock()
{
    static ManualClock clock;
    return clock;
}

// One player for the whole run: loading the soundfont takes longer than many inputs.
FluidSynthPlayer &player()
{
    static FluidSynthPlayer *player = [] {
        FluidSynthPlayer::Options options;
        options.soundFonts = {QStringLiteral("/usr/share/sounds/sf2/TimGM6mb.sf2"),
                              QStringLiteral("/usr/share/sounds/sf2/default-GM.sf2")};
        options.audioOutput = false;
        options.loop = false;
        return new FluidSynthPlayer(silentClock(), options);
    }();
    return *player;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    startFuzzApplication(argc, argv);
    player();
    fluid_set_log_function(FLUID_ERR, recordError, nullptr);
    fluid_set_log_function(FLUID_PANIC, recordError, nullptr);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const bool playable = MidiFileCheck::isPlayable(bytes);

    QTemporaryFile file;
    FluidSynthPlayer &tunes = player();
    tunes.setFileName(writeFuzzInput(file, data, size));
    g_fluidSynthError = false;
    tunes.start();
    if (!playable)
        require(tunes.playState() == MediaPlayer::Stopped);
    else if (!tunes.soundFont().isEmpty()) {
        silentClock().advance(300); // FluidSynth reads the file at its first rendered block
        // A tune FluidSynth read is still playing: even a tune of no length plays on for
        // FluidSynth's 2 s end grace. One it could not read has ended at once.
        require(tunes.playState() == MediaPlayer::Playing);
    }
    require(!g_fluidSynthError);
    tunes.halt();
    require(tunes.playState() == MediaPlayer::Stopped);
    return 0;
}
