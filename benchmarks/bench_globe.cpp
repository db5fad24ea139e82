// The turning 3D globe with software OpenGL: globe frames painted per second and the
// program's processor use, on an orbit screen (small globe) and on the Earth rotation
// screen (large globe), each for five seconds on the real clock. Run from the program's
// folder under a display, at the scale the program would take there (KORVALINDE_SCALE sets
// it); then the processor use for three seconds with the window minimised. With a folder
// as argument, a screenshot of each is written there.

#include "app/runtime.h"
#include "framework/displayscale.h"
#include "framework/navigator.h"
#include "framework/screen.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <sys/resource.h>

namespace {

double processorSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// Counts the paint events of the globe's canvas.
class PaintCounter : public QObject
{
public:
    int paints = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

struct Share
{
    double framesPerSecond;
    double processorPercent;
};

// Frames painted per second and the program's processor share over some seconds of the real clock.
Share measure(QWidget *canvas, int ms)
{
    PaintCounter counter;
    canvas->installEventFilter(&counter);
    QEventLoop loop;
    const double startCpu = processorSeconds();
    QElapsedTimer elapsed;
    elapsed.start();
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
    const double seconds = elapsed.nsecsElapsed() / 1e9;
    const double cpu = processorSeconds() - startCpu;
    canvas->removeEventFilter(&counter);
    return {counter.paints / seconds, 100 * cpu / seconds};
}

void run(Runtime &runtime, const QString &name, const QString &shots)
{
    Screen *screen = runtime.navigator().openFresh(name);
    QWidget *canvas = screen ? screen->findChild<QWidget *>(QStringLiteral("RMCanvas")) : nullptr;
    if (!canvas) {
        printf("globe %s: cannot be opened\n", qPrintable(name));
        return;
    }
    QEventLoop loop;
    QTimer::singleShot(1000, &loop, &QEventLoop::quit); // settle first
    loop.exec();
    const Share shown = measure(canvas, 5000);
    printf("globe %s at scale %.3g: %.1f frames per second, processor %.0f%% of one core (goals: at least 30 a second, under 60%%)\n",
           qPrintable(name), canvas->devicePixelRatioF(), shown.framesPerSecond, shown.processorPercent);
    if (!shots.isEmpty())
        screen->grab().save(QDir(shots).filePath(name + QStringLiteral(".png")));

    // Minimised, nobody sees the globe: it should cost nothing.
    QWidget *window = screen->window();
    window->setWindowState(window->windowState() | Qt::WindowMinimized);
    const Share minimised = measure(canvas, 3000);
    printf("globe %s minimised: processor %.2f%% of one core (goal: under 1%%)\n", qPrintable(name), minimised.processorPercent);
    window->setWindowState(window->windowState() & ~Qt::WindowMinimized);

    runtime.navigator().close(screen);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

int main(int argc, char *argv[])
{
    DisplayScale::applyBeforeApplication();
    QApplication application(argc, argv);
    if (QGuiApplication::platformName() == QLatin1String("offscreen")) {
        printf("globe: no display, skipped\n");
        return 0;
    }
    const QString shots = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    Runtime runtime(std::make_unique<SystemClock>(), std::make_unique<RecordedMessages>(), AssetPaths(QDir::currentPath()));
    runtime.navigator().showShared(QStringLiteral("frmMenu"))->hide();
    run(runtime, QStringLiteral("frmMars3b"), shots);
    run(runtime, QStringLiteral("frmRoteren1"), shots);
    return 0;
}
