#pragma once

#include <QString>

// The one player the background music plays through: a file to play, start, halt and a
// play state. The program plays MIDI through FluidSynth; tests use a fake.
class MediaPlayer
{
public:
    // The two play states the music module tells apart; any other value means "busy"
    // (for example while a file is still being opened).
    enum PlayState { Stopped = 0, Playing = 2 };

    virtual ~MediaPlayer() = default;

    // The full path of the file that start() plays.
    virtual void setFileName(const QString &path) = 0;
    // Plays the file set, from its beginning after a new file was set.
    virtual void start() = 0;
    virtual void halt() = 0;
    // Playing while a tune plays; Stopped after halt(), after a tune has ended and when
    // nothing was set or the file could not be played.
    virtual int playState() const = 0;
};
