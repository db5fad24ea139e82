/*
 * Drives screen timers from real time or from time moved by hand. SystemTimer wraps a QTimer and
 * passes its timeout on as a tick; ManualTimer only holds a due time, which ManualClock::advance()
 * compares with the clock's own time to decide what fires.
 */
#include "clock.h"

#include <QDateTime>
#include <QTimer>

namespace {

class SystemTimer : public ClockTimer
{
public:
    explicit SystemTimer(QObject *parent) : ClockTimer(parent)
    {
        m_timer.setTimerType(Qt::PreciseTimer);
        connect(&m_timer, &QTimer::timeout, this, &ClockTimer::tick);
    }
    void setInterval(int ms) override
    {
        m_interval = qMax(0, ms);
        restart();
    }
    int interval() const override { return m_interval; }
    void setEnabled(bool enabled) override
    {
        m_enabled = enabled;
        restart();
    }
    bool isEnabled() const override { return m_enabled; }

private:
    void restart()
    {
        // A running QTimer with interval 0 would fire on every pass of the event loop, so an
        // interval of 0 stops it here instead.
        if (m_enabled && m_interval > 0)
            m_timer.start(m_interval);
        else
            m_timer.stop();
    }
    QTimer m_timer;
    int m_interval = 0;
    bool m_enabled = false;
};

} // namespace

SystemClock::SystemClock() : m_startMs(QDateTime::currentMSecsSinceEpoch()) {}

ClockTimer *SystemClock::createTimer(QObject *parent)
{
    return new SystemTimer(parent);
}

qint64 SystemClock::elapsedMs() const
{
    return QDateTime::currentMSecsSinceEpoch() - m_startMs;
}

class ManualTimer : public ClockTimer
{
public:
    ManualTimer(ManualClock &clock, QObject *parent) : ClockTimer(parent), m_clock(clock)
    {
        // The order of creation, which settles ties in advance().
        m_sequence = clock.m_nextSequence++;
    }
    void setInterval(int ms) override
    {
        m_interval = qMax(0, ms);
        m_dueMs = m_clock.m_nowMs + m_interval;
    }
    int interval() const override { return m_interval; }
    void setEnabled(bool enabled) override
    {
        m_enabled = enabled;
        m_dueMs = m_clock.m_nowMs + m_interval;
    }
    bool isEnabled() const override { return m_enabled; }

    ManualClock &m_clock;
    qint64 m_sequence = 0;
    qint64 m_dueMs = 0;
    int m_interval = 0;
    bool m_enabled = false;
};

ClockTimer *ManualClock::createTimer(QObject *parent)
{
    auto *timer = new ManualTimer(*this, parent);
    m_timers.append(timer);
    return timer;
}

// Timers of 30 and 50 ms, both enabled at 0, tick at 30, 50, 60, 90 and 100 under advance(100).
// The search starts over after a tick because a slot may start, stop, create or delete timers.
void ManualClock::advance(qint64 ms)
{
    const qint64 target = m_nowMs + ms;
    for (;;) {
        m_timers.removeIf([](const QPointer<ManualTimer> &t) { return t.isNull(); });
        ManualTimer *next = nullptr;
        for (const auto &timer : std::as_const(m_timers)) {
            if (!timer->isRunning() || timer->m_dueMs > target)
                continue;
            if (!next || timer->m_dueMs < next->m_dueMs
                || (timer->m_dueMs == next->m_dueMs && timer->m_sequence < next->m_sequence))
                next = timer;
        }
        if (!next)
            break;
        m_nowMs = next->m_dueMs;
        // Set before the tick, so that a slot which changes the interval or the enabled flag has
        // the last word on the next due time.
        next->m_dueMs = m_nowMs + next->m_interval;
        emit next->tick();
    }
    m_nowMs = target;
}

int ManualClock::runningTimerCount() const
{
    int count = 0;
    // Deleted timers stay in the list as null pointers until the next advance() clears them.
    for (const auto &timer : m_timers)
        if (timer && timer->isRunning())
            ++count;
    return count;
}
