#pragma once

// What the benchmarks share: a list of timings with its median and slowest, and a watch on
// a widget's paint, for figures that run from an action until the result is on the screen.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QList>
#include <QPointer>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <functional>

struct Figures
{
    QList<double> ms;
    double median()
    {
        std::sort(ms.begin(), ms.end());
        return ms.at(ms.size() / 2);
    }
    double slowest() const { return *std::max_element(ms.cbegin(), ms.cend()); }
    // One line: "<bench>, <what> over N runs: median .., slowest .., goal: <goal>".
    void print(const char *bench, const char *what, const char *goal)
    {
        printf("%s, %s over %lld runs: median %.2f ms, slowest %.2f ms, goal: %s\n", bench, what, (long long)ms.size(),
               median(), slowest(), goal);
    }
};

// Notes a paint of a widget.
struct PaintWatch : QObject
{
    explicit PaintWatch(QWidget *widget) : m_widget(widget) { widget->installEventFilter(this); }
    ~PaintWatch() override
    {
        if (m_widget)
            m_widget->removeEventFilter(this);
    }
    bool eventFilter(QObject *, QEvent *event) override
    {
        painted = painted || event->type() == QEvent::Paint;
        return false;
    }
    bool painted = false;

private:
    QPointer<QWidget> m_widget;
};

// Milliseconds from the action to the widget painted, the event loop's pass that paints it
// included (two seconds at most).
inline double untilPainted(QWidget *painted, const std::function<void()> &action)
{
    PaintWatch watch(painted);
    QElapsedTimer timer;
    timer.start();
    action();
    QElapsedTimer patience;
    patience.start();
    while (!watch.painted && patience.elapsed() < 2000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    return timer.nsecsElapsed() / 1e6;
}
