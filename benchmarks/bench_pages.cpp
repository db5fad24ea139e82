// From a click on continue to the next screen fully painted, for every continue and back
// button of the map, pictures read from disk on every load. Run from the program's folder.
// At the design's size unless KORVALINDE_SCALE says otherwise (scripts/benchmarks.sh runs it
// at 1 and at 2, the latter on a display large enough for twice the design area).

#include "shell/displayscale.h"
#include "shell/navigator.h"
#include "shell/runtime.h"
#include "shell/screen.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <algorithm>

int main(int argc, char *argv[])
{
    if (!qEnvironmentVariableIsEmpty("KORVALINDE_SCALE"))
        DisplayScale::applyBeforeApplication();
    QApplication application(argc, argv);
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
            const QList<Screen *> visible = navigator.visibleScreens();
            if (!visible.isEmpty())
                visible.last()->repaint();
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
    printf("pages at scale %g, click to next screen painted over %lld steps: median %.1f ms, slowest %.1f ms (%s), goal: slowest under 50 ms\n",
           application.devicePixelRatio(), (long long)steps.size(), steps.at(steps.size() / 2).ms, slowest.ms, qPrintable(slowest.from));
    return 0;
}
