// The quiz: from the click on an answer to its colour painted, and from "volgende" to the
// next question painted, over several rounds. Run from the program's folder; at the design's
// size unless KORVALINDE_SCALE says otherwise (scripts/benchmarks.sh runs it at 1 and at 2).

#include "app/runtime.h"
#include "framework/displayscale.h"
#include "framework/navigator.h"
#include "framework/sharedstate.h"
#include "quiz/quizscreen.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QPointer>
#include <algorithm>

namespace {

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

// Milliseconds from the action to the widget painted, the event loop's pass that paints it included.
double timed(QWidget *painted, const std::function<void()> &action)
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

void report(const char *what, QList<double> times, double scale)
{
    std::sort(times.begin(), times.end());
    printf("quiz at scale %g, %s over %lld steps: median %.2f ms, slowest %.2f ms, goal: within one frame (16.7 ms)\n", scale, what,
           (long long)times.size(), times.at(times.size() / 2), times.last());
}

} // namespace

int main(int argc, char *argv[])
{
    if (!qEnvironmentVariableIsEmpty("KORVALINDE_SCALE"))
        DisplayScale::applyBeforeApplication();
    QApplication application(argc, argv);
    if (QGuiApplication::platformName() == QLatin1String("offscreen")) {
        printf("quiz: no display, skipped\n");
        return 0;
    }
    Runtime runtime(std::make_unique<ManualClock>(), std::make_unique<RecordedMessages>(), AssetPaths(QDir::currentPath()));
    Navigator &navigator = runtime.navigator();
    navigator.showShared(QStringLiteral("frmMenu"))->hide();
    SharedState(navigator).setField(QStringLiteral("txtOnderwijs"), QStringLiteral("2"));
    auto *quiz = qobject_cast<QuizScreen *>(navigator.openFresh(QStringLiteral("frmQuiz")));
    if (!quiz) {
        printf("quiz: the quiz screen did not open\n");
        return 0;
    }
    // The window is exposed and painted once before anything is measured.
    QElapsedTimer settle;
    settle.start();
    while (settle.elapsed() < 300)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);

    QList<double> answers, nextQuestions;
    for (int round = 0; round < 5; ++round) {
        while (!quiz->round().finished()) {
            const int shown = (quiz->round().rightAnswer() + quiz->round().index() % 2) % int(quiz->round().answers().size());
            auto *button = quiz->controlAs<QAbstractButton>(QStringLiteral("cmdAntwoord%1").arg(shown + 1));
            answers << timed(button, [button] { button->click(); });
            // After the last question the result is what is painted.
            const bool last = quiz->round().index() == quiz->round().count() - 1;
            QWidget *next = quiz->control(last ? QStringLiteral("lblResultaat") : QStringLiteral("lblVraag"));
            nextQuestions << timed(next, [quiz] { quiz->clickControl(QStringLiteral("cmdVolgende")); });
        }
        quiz->clickControl(QStringLiteral("cmdNogEens"));
        QCoreApplication::processEvents();
    }
    report("click on an answer to its colour painted", answers, application.devicePixelRatio());
    report("\"volgende\" to the next question (or the result) painted", nextQuestions, application.devicePixelRatio());
    return 0;
}
