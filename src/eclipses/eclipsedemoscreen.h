#pragma once

#include "eclipseanimation.h"
#include "framework/animationpause.h"
#include "framework/screen.h"

#include <memory>

class Announcement;
class FilmPlayer;

// The last eclipse screen: two demonstrations side by side. "toon het eens" under the
// solar eclipse steps through the eclipse frames on the animation timer; "toon het eens"
// under the lunar eclipse plays the film in its box. Both may run at once.
class EclipseDemoScreen : public Screen
{
    Q_OBJECT
public:
    EclipseDemoScreen(const ScreenDefinition &definition, ScreenContext &context);
    ~EclipseDemoScreen() override;

    const EclipseAnimation &animation() const { return m_animation; }
    // The film player, made at the first click on the film's button; null before.
    FilmPlayer *filmPlayer() const { return m_player.get(); }

protected:
    void loadStep() override;
    void clicked(const QString &control) override;
    void timerTicked(const QString &timer) override;

private:
    void startAnimation();
    void stepAnimation();
    void playFilm();
    void filmStateChanged(int state);
    void filmFailed(const QString &path);
    // The film's caption of this moment, as a screen reader hears it on the film.
    void showFilmCaption();
    // The keyboard goes back to a button that is usable again, where it had left it for the show.
    void returnFocus(const QString &button, const QString &from);

    EclipseAnimation m_animation;
    AnimationPause *m_pause; // the animation stops while unseen
    std::unique_ptr<FilmPlayer> m_player;
    ClockTimer *m_captionWatch = nullptr; // follows the film's captions while it plays
    Announcement *m_captions = nullptr;   // tells each caption to screen readers
    qint64 m_filmStartMs = 0;
};
