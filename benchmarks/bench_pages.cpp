// From a click on continue to the next screen fully painted, for every continue and back
// button of the map, pictures read from disk on every load. Run from the program's folder;
// BENCH_PAGES_LIST=1 also lists the slowest steps.
// At the design's size unless KORVALINDE_SCALE says otherwise (scripts/benchmarks.sh runs it
// at 1 and at 2, the latter on a display large enough for twice the design area).

#include "app/memorytuning.h"
#include "app/runtime.h"
#include "framework/displayscale.h"
#include "framework/navigator.h"
#include "framework/screen.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QPointer>
#include <algorithm>

namespace {

// Notes the first paint of a widget.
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

} // namespace

int main(int argc, char *argv[])
{
    if (!qEnvironmentVariableIsEmpty("KORVALINDE_SCALE"))
        DisplayScale::applyBeforeApplication();
    QApplication application(argc, argv);
    MemoryTuning::apply(); // as the program does
    if (QGuiApplication::platformName() == QLatin1String("offscreen")) {
        printf("pages: no display, skipped\n");
        return 0;
    }
    Runtime runtime(std::make_unique<ManualClock>(), std::make_unique<RecordedMessages>(), AssetPaths(QDir::currentPath()));
    Navigator &navigator = runtime.navigator();
    Screen *menu = navigator.showShared(QStringLiteral("frmMenu"));
    menu->hide();

    struct Step
    {
        QString from;
        double ms;
    };
    QList<Step> steps;
    for (const QString &name : runtime.content().screenNames()) {
        const ScreenDefinition &definition = runtime.content().screen(name);
        for (const QString &button : {QStringLiteral("imgVerder"), QStringLiteral("imgVerder2")}) {
            if (definition.linksFrom(button, LinkDefinition::Event::Click).isEmpty() || name == QLatin1String("frmWoordenlijst"))
                continue;
            Screen *source = navigator.openFresh(name);
            if (!source)
                continue;
            QWidget *control = source->control(button);
            control->setVisible(true);
            control->setEnabled(true);
            QApplication::processEvents();
            QElapsedTimer timer;
            timer.start();
            source->clickControl(button);
            // Done when the new front screen has been painted: the display may first have to
            // expose its window (the first page), otherwise the window repaints on the next pass
            // of the event loop.
            const QList<Screen *> visible = navigator.visibleScreens();
            if (!visible.isEmpty()) {
                PaintWatch watch(visible.last());
                QElapsedTimer patience;
                patience.start();
                while (!watch.painted && patience.elapsed() < 2000)
                    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            }
            steps.append({name + QLatin1Char('.') + button, timer.nsecsElapsed() / 1e6});
            for (Screen *screen : navigator.loadedScreens())
                if (screen != menu)
                    navigator.close(screen);
            menu->hide();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }
    std::sort(steps.begin(), steps.end(), [](const Step &a, const Step &b) { return a.ms < b.ms; });
    const Step &slowest = steps.last();
    if (qEnvironmentVariableIsSet("BENCH_PAGES_LIST"))
        for (qsizetype i = std::max<qsizetype>(0, steps.size() - 12); i < steps.size(); ++i)
            printf("  %7.1f ms  %s\n", steps.at(i).ms, qPrintable(steps.at(i).from));
    printf("pages at scale %g, click to next screen painted over %lld steps: median %.1f ms, slowest %.1f ms (%s), goal: slowest under 50 ms\n",
           application.devicePixelRatio(), (long long)steps.size(), steps.at(steps.size() / 2).ms, slowest.ms, qPrintable(slowest.from));
    return 0;
}
