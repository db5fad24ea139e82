#pragma once

#include "base/language.h"

#include <QDateTime>
#include <functional>
#include <memory>

class AssetPaths;
class Clock;
class FilmPlayer;
class MediaPlayer;
class ContentStore;
class Messages;
class Navigator;
class QWidget;
class ReadAloud;
class Screen;
struct ScreenDefinition;

// Switches the background music on or off; every screen's music button calls it.
class MusicSwitch
{
public:
    virtual ~MusicSwitch() = default;
    virtual void toggle() = 0;
    // Whether music is playing now, which the music buttons tell screen readers.
    virtual bool isPlaying() const = 0;
    // Quiets the music while a page is read aloud and brings it back afterwards; music
    // that was off stays off.
    virtual void haltForReading() {}
    virtual void resumeAfterReading() {}
};

// What every screen is given: the services of the run.
struct ScreenContext
{
    Clock &clock;
    Messages &messages;
    ContentStore &content;
    AssetPaths &paths;
    Navigator &navigator;
    MusicSwitch *music = nullptr;
    // Reads the front page aloud; none: the read-aloud button is shown disabled.
    ReadAloud *reader = nullptr;
    // Makes the screen of a definition, by its kind; throws DefinitionError for a kind that
    // does not exist. The program's registry of screen kinds fills it in.
    std::function<Screen *(const ScreenDefinition &, ScreenContext &)> makeScreen;
    // Makes the one background music player when the menu loads; empty: the menu plays no music.
    std::function<std::unique_ptr<MediaPlayer>()> makeMusicPlayer;
    // Makes the film player that shows its film inside the box; empty: the program's own
    // player (Qt Multimedia).
    std::function<std::unique_ptr<FilmPlayer>(QWidget *box)> makeFilmPlayer;
    // Today's date and time, for the screens about tonight's sky: the computer's clock in
    // the program, a fixed moment in tests.
    std::function<QDateTime()> now = [] { return QDateTime::currentDateTimeUtc(); };
    // Switches the whole program to another language for the rest of the run (the menu's
    // language buttons); empty: the language stays. The run's language is content.language().
    std::function<void(Language)> switchLanguage;
};
