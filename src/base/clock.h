#pragma once

#include <QObject>
#include <QPointer>
#include <QList>

// A screen timer with the two settings the screens use: an interval and an enabled flag.
// It ticks while it is enabled and its interval is above 0; an interval of 0 keeps it idle.
// Changing either setting starts the countdown afresh.
class ClockTimer : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    virtual void setInterval(int ms) = 0;
    virtual int interval() const = 0;
    virtual void setEnabled(bool enabled) = 0;
    virtual bool isEnabled() const = 0;
    // True while the timer will tick: enabled with an interval above 0.
    bool isRunning() const { return isEnabled() && interval() > 0; }

signals:
    void tick();
};

// The source of time for every screen timer and animation. The program uses SystemClock;
// tests use ManualClock and drive time by hand.
class Clock
{
public:
    virtual ~Clock() = default;
    // A new timer, disabled, with interval 0, owned by parent.
    virtual ClockTimer *createTimer(QObject *parent) = 0;
    // Milliseconds since the clock was made.
    virtual qint64 elapsedMs() const = 0;
};

class SystemClock : public Clock
{
public:
    SystemClock();
    ClockTimer *createTimer(QObject *parent) override;
    qint64 elapsedMs() const override;

private:
    qint64 m_startMs;
};

class ManualTimer;

// A clock that only moves when advance() is called; due ticks fire in time order.
class ManualClock : public Clock
{
public:
    ClockTimer *createTimer(QObject *parent) override;
    qint64 elapsedMs() const override { return m_nowMs; }

    // Moves time on by ms, firing every tick that falls due on the way, in order.
    void advance(qint64 ms);
    // The number of timers that would tick now if time moved on.
    int runningTimerCount() const;

private:
    friend class ManualTimer;
    qint64 m_nowMs = 0;
    qint64 m_nextSequence = 0;
    QList<QPointer<ManualTimer>> m_timers;
};
