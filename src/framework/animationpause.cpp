#include "framework/animationpause.h"

#include "base/clock.h"
#include "framework/screen.h"

#include <QEvent>

AnimationPause::AnimationPause(Screen &screen, Clock &clock, const QStringList &timers)
    : QObject(&screen), m_screen(screen), m_timers(timers), m_watch(clock.createTimer(this))
{
    m_watch->setInterval(WatchInterval);
    connect(m_watch, &ClockTimer::tick, this, &AnimationPause::resumeWhenSeen);
    // A screen shown again is looked at at once, not at the watch's next tick.
    screen.installEventFilter(this);
}

bool AnimationPause::holds(const QString &timer)
{
    if (!m_timers.contains(timer))
        return false;
    if (isSeen(m_screen))
        return false;
    pause();
    return true;
}

void AnimationPause::pause()
{
    for (const QString &name : std::as_const(m_timers))
        if (ClockTimer *timer = m_screen.timer(name); timer && timer->isEnabled()) {
            timer->setEnabled(false);
            m_paused.append(timer);
        }
    m_watch->setEnabled(true);
}

void AnimationPause::resumeWhenSeen()
{
    if (!isPaused()) {
        m_watch->setEnabled(false);
        return;
    }
    // A screen that was closed meanwhile stays stopped, and so does the watch.
    if (m_screen.isClosed()) {
        m_paused.clear();
        m_watch->setEnabled(false);
        return;
    }
    if (!isSeen(m_screen))
        return;
    m_watch->setEnabled(false);
    for (const QPointer<ClockTimer> &timer : std::as_const(m_paused))
        if (timer)
            timer->setEnabled(true);
    m_paused.clear();
}

bool AnimationPause::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == &m_screen && event->type() == QEvent::Show && isPaused())
        QMetaObject::invokeMethod(this, &AnimationPause::resumeWhenSeen, Qt::QueuedConnection);
    return false;
}

bool AnimationPause::isSeen(const QWidget &widget)
{
    if (!widget.isVisible())
        return false;
    const QWidget *window = widget.window();
    if (window->windowState() & Qt::WindowMinimized)
        return false;
    // Another screen shown later over the whole of this one, in the same window (the
    // glossary over a page), hides it; the siblings come in the order they are stacked.
    for (const QWidget *child = &widget; child != window; child = child->parentWidget()) {
        const QObjectList &siblings = child->parentWidget()->children();
        for (qsizetype i = siblings.indexOf(child) + 1; i < siblings.size(); ++i) {
            const auto *above = qobject_cast<const Screen *>(siblings.at(i));
            if (above && !above->isWindow() && above->isVisible() && above->geometry().contains(child->geometry()))
                return false;
        }
    }
    return true;
}
