#pragma once

#include <QImage>

#include "framework/captionscroll.h"
#include "framework/screen.h"

#include <memory>

class MediaPlayer;

// The main menu: the hub of the run. It holds the run's shared state in its text boxes
// (name, school level, tune, sound flag), owns the one background music player and is the
// music switch of every screen while it is loaded. It hides while a section is open, with
// its caption scroll and blinking information button running on, and closes only when the
// child leaves the program, which ends the music.
class MenuScreen : public Screen, public MusicSwitch
{
    Q_OBJECT
public:
    MenuScreen(const ScreenDefinition &definition, ScreenContext &context);
    ~MenuScreen() override;

    // Switches the music on or off (MuziekAanUit on the menu's player).
    void toggle() override;
    bool isPlaying() const override;
    void haltForReading() override;
    void resumeAfterReading() override;
    // The background music player; none when the run plays no music.
    MediaPlayer *player() const { return m_player.get(); }

protected:
    void loadStep() override;
    void clicked(const QString &control) override;
    void timerTicked(const QString &timer) override;
    void closing() override;
    void languageChanged() override;
    QString shownCaption(const QString &caption) const override;

    // The information button shows its red picture (it blinks between yellow and red).
    bool informationShowsRed() const;

private:
    void blinkInformation();
    void selectOption(const QString &option, const QString &textBox, const QString &value);
    void playChosenTune();
    void openTuneFrame();
    void describeChosenTune();
    void swapSoundPictures(bool soundOn);
    void showSoundState();
    void leave();
    void showMessageOf(const QString &control);
    void releasePlayer();
    // The buttons that switch the program's language, with their language's code.
    void showLanguageButtons();
    QString languageOfButton(const QString &control) const;

    std::unique_ptr<MediaPlayer> m_player;
    QImage m_yellowPicture;
    bool m_infoShowsRed = false;
    CaptionScroll m_captionScroll;
    bool m_haltedForReading = false;
};
