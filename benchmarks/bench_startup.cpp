// From process start to the splash screen painted: the benchmark starts itself as a child
// that runs the program's start-up and reports its first paint of the splash screen.

#include "app/runtime.h"
#include "framework/displayprobe.h"
#include "framework/displayscale.h"
#include "framework/screen.h"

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
        auto *widget = qobject_cast<QWidget *>(watched);
        if (event->type() == QEvent::Paint && widget && widget->window()->objectName() == QLatin1String(Runtime::FirstScreen)
            && !m_reported) {
            m_reported = true;
            // Report after this paint has been handled.
            QMetaObject::invokeMethod(qApp, [] {
                printf("painted\n");
                fflush(stdout);
                QCoreApplication::exit(0);
            }, Qt::QueuedConnection);
        }
        return false;
    }

private:
    bool m_reported = false;
};

int child(int argc, char *argv[])
{
    // As the program starts: the display's scale is chosen before the application object.
    DisplayScale::applyBeforeApplication();
    QApplication application(argc, argv);
    FirstPaint watcher;
    application.installEventFilter(&watcher);
    Runtime runtime(std::make_unique<SystemClock>(), std::make_unique<MessageBoxes>(), AssetPaths());
    runtime.setLanguage(languageOfEnvironment(LocaleEnvironment::fromProcess()));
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
    // The part of the start-up spent asking the X server for the display's size, once per
    // process as in the program (a second connection right after the first waits for the
    // server to let go of the first, which the program never does).
    QElapsedTimer probeTimer;
    probeTimer.start();
    DisplayProbe::availableSize();
    const double probeMs = probeTimer.nsecsElapsed() / 1e6;
    // In the program's own language, and in a translated one, whose texts are looked up.
    for (const char *locale : {"nl_BE.UTF-8", "fr_BE.UTF-8"}) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char *setting : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"})
            environment.remove(QString::fromLatin1(setting));
        environment.insert(QStringLiteral("LANG"), QString::fromLatin1(locale));
        QList<double> times;
        for (int run = 0; run < 5; ++run) {
            QProcess process;
            process.setProcessEnvironment(environment);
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
        printf("startup with LANG=%s, process start to splash painted: median %.0f ms (runs: %.0f .. %.0f ms)\n", locale,
               times.at(2), times.first(), times.last());
    }
    printf("startup, reading the display's size before Qt starts: %.1f ms\n", probeMs);
    return 0;
}
