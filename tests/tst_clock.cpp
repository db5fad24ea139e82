#include "base/clock.h"

#include <QTest>

class TestClock : public QObject
{
    Q_OBJECT

private slots:
    void ticksFallDueInOrder()
    {
        ManualClock clock;
        QStringList log;
        QObject owner;
        ClockTimer *fast = clock.createTimer(&owner);
        ClockTimer *slow = clock.createTimer(&owner);
        fast->setInterval(300);
        slow->setInterval(500);
        fast->setEnabled(true);
        slow->setEnabled(true);
        connect(fast, &ClockTimer::tick, [&] { log << QStringLiteral("fast@%1").arg(clock.elapsedMs()); });
        connect(slow, &ClockTimer::tick, [&] { log << QStringLiteral("slow@%1").arg(clock.elapsedMs()); });
        clock.advance(1000);
        QCOMPARE(log, QStringList({"fast@300", "slow@500", "fast@600", "fast@900", "slow@1000"}));
        QCOMPARE(clock.elapsedMs(), 1000);
    }

    void intervalZeroAndDisabledStayIdle()
    {
        ManualClock clock;
        QObject owner;
        ClockTimer *timer = clock.createTimer(&owner);
        int ticks = 0;
        connect(timer, &ClockTimer::tick, [&] { ++ticks; });
        timer->setEnabled(true); // interval still 0
        clock.advance(5000);
        QCOMPARE(ticks, 0);
        timer->setInterval(100);
        clock.advance(250);
        QCOMPARE(ticks, 2);
        timer->setInterval(0); // an interval of 0 stops it
        clock.advance(1000);
        QCOMPARE(ticks, 2);
        timer->setInterval(100);
        timer->setEnabled(false);
        clock.advance(1000);
        QCOMPARE(ticks, 2);
    }

    void newIntervalRestartsTheCountdown()
    {
        ManualClock clock;
        QObject owner;
        ClockTimer *timer = clock.createTimer(&owner);
        QList<qint64> at;
        timer->setInterval(100);
        timer->setEnabled(true);
        // Each tick sets the delay of the next one, as the intro's frame timer does.
        connect(timer, &ClockTimer::tick, [&] {
            at << clock.elapsedMs();
            timer->setInterval(at.size() == 1 ? 250 : 50);
        });
        clock.advance(500);
        QCOMPARE(at, QList<qint64>({100, 350, 400, 450, 500}));
    }

    // The program's own clock: a timer with interval 0 must stay idle, not fire on every pass
    // of the event loop (a frame delay of 0 would otherwise spin the intro animation).
    void systemClockIntervalZeroStaysIdle()
    {
        SystemClock clock;
        QObject owner;
        ClockTimer *timer = clock.createTimer(&owner);
        int ticks = 0;
        connect(timer, &ClockTimer::tick, [&] { ++ticks; });
        timer->setEnabled(true);
        QTest::qWait(40);
        QCOMPARE(ticks, 0);
        timer->setInterval(5);
        QTRY_VERIFY2_WITH_TIMEOUT(ticks >= 2, "an interval above 0 ticks", 2000);
        timer->setInterval(0);
        const int stopped = ticks;
        QTest::qWait(40);
        QCOMPARE(ticks, stopped);
        QVERIFY(clock.elapsedMs() >= 80);
    }

    void deletedTimersAreForgotten()
    {
        ManualClock clock;
        auto *owner = new QObject;
        ClockTimer *timer = clock.createTimer(owner);
        timer->setInterval(10);
        timer->setEnabled(true);
        QCOMPARE(clock.runningTimerCount(), 1);
        delete owner;
        clock.advance(100);
        QCOMPARE(clock.runningTimerCount(), 0);
    }
};

QTEST_GUILESS_MAIN(TestClock)
#include "tst_clock.moc"
