#include "media/fluidsynthplayer.h"
#include "shell/displayscale.h"
#include "shell/runtime.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    // Qt Multimedia's default backend fails at random on MPEG-1 films; the ffmpeg one plays
    // them reliably. It must be chosen before the application object exists.
    if (qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND"))
        qputenv("QT_MEDIA_BACKEND", "ffmpeg");
    // The scale has to be known before the application object exists.
    DisplayScale::applyBeforeApplication();
    QApplication application(argc, argv);
    application.setApplicationName(QStringLiteral("Korvalinde"));
    // Hidden screens stay loaded: the program ends when the navigator says the last screen closed.
    application.setQuitOnLastWindowClosed(false);

    Runtime runtime(std::make_unique<SystemClock>(), std::make_unique<MessageBoxes>(), AssetPaths());
    QObject::connect(&runtime.navigator(), &Navigator::lastScreenClosed, &application, &QApplication::quit,
                     Qt::QueuedConnection);
    // The menu makes the one background music player when it loads.
    runtime.context().makeMusicPlayer = [&runtime] {
        return std::unique_ptr<MediaPlayer>(std::make_unique<FluidSynthPlayer>(runtime.clock()));
    };
    runtime.start();
    return application.exec();
}
