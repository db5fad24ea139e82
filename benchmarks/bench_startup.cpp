// From process start to the splash screen painted: the benchmark starts itself as a child
// that runs the program's start-up and reports its first paint of the splash screen.

#include "shell/runtime.h"
#include "shell/screen.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <algorithm>

namespace {

class FirstPaint : public QObject
{
public:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && watched->objectName() == QLatin1String(Runtime::FirstScreen)) {
            // Report after this paint has been handled.
            QMetaObject::invokeMethod(qApp, [] {
                printf("painted\n");
                fflush(stdout);
                QCoreApplication::exit(0);
            }, Qt::QueuedConnection);
        }
        return false;
    }
};

int child(int argc, char *argv[])
{
    QApplication application(argc, argv);
    FirstPaint watcher;
    application.installEventFilter(&watcher);
    Runtime runtime(std::make_unique<SystemClock>(), std::make_unique<MessageBoxes>(), AssetPaths());
    runtime.start();
    return application.exec();
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc > 1 && QByteArray(argv[1]) == "--child")
        return child(argc, argv);
    QCoreApplication application(argc, argv);
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        printf("startup: no display, skipped\n");
        return 0;
    }
    QList<double> times;
    for (int run = 0; run < 5; ++run) {
        QProcess process;
        QElapsedTimer timer;
        timer.start();
        process.start(QCoreApplication::applicationFilePath(), {"--child"});
        if (!process.waitForReadyRead(20000)) {
            printf("startup: the splash screen was not painted\n");
            return 1;
        }
        times.append(timer.nsecsElapsed() / 1e6);
        process.waitForFinished(5000);
    }
    std::sort(times.begin(), times.end());
    printf("startup, process start to splash painted: median %.0f ms (runs: %.0f .. %.0f ms)\n", times.at(2), times.first(),
           times.last());
    return 0;
}
