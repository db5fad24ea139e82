#pragma once

#include <QObject>
#include <QPointer>
#include <QStringList>

class Clock;
class ClockTimer;
class Screen;
class QWidget;

// Keeps a screen's animation from costing anything while nobody can see it: its window
// minimised or hidden, or another screen lying over it. The first tick that finds the
// screen unseen stops the animation's timers; a slow watch on the screen's clock starts
// them again once the screen is seen, so that the animation goes on where it stopped.
class AnimationPause : public QObject
{
    Q_OBJECT
public:
    // Pauses the screen's timers of these names; the watch runs on the clock.
    AnimationPause(Screen &screen, Clock &clock, const QStringList &timers);

    // True when a tick of this timer is to be left out: it is one of the animation's and
    // the screen is not seen (the animation is paused then).
    bool holds(const QString &timer);
    bool isPaused() const { return !m_paused.isEmpty(); }

    // Whether the widget can be seen: shown, its window not minimised, no screen over it.
    static bool isSeen(const QWidget &widget);

    // Milliseconds between two looks of the watch while paused.
    static constexpr int WatchInterval = 200;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void pause();
    void resumeWhenSeen();

    Screen &m_screen;
    QStringList m_timers;
    QList<QPointer<ClockTimer>> m_paused;
    ClockTimer *m_watch;
};
