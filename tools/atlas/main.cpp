// korvalinde-atlas FOLDER: writes every screen of the program as FOLDER/<screen>.png,
// as it looks right after its load step, and one overview sheet per section.

#include "app/runtime.h"
#include "screenatlas.h"

#include <QApplication>
#include <cstdio>

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    if (argc != 2) {
        fprintf(stderr, "usage: korvalinde-atlas FOLDER\n");
        return 2;
    }
    // Timers stand still and messages are kept, so every screen shows its first state.
    Runtime runtime(std::make_unique<ManualClock>(), std::make_unique<RecordedMessages>(), AssetPaths());
    ScreenAtlas atlas(runtime);
    const int written = atlas.write(QString::fromLocal8Bit(argv[1]));
    const auto &messages = static_cast<RecordedMessages &>(runtime.messages()).all();
    for (const auto &message : messages)
        fprintf(stderr, "%s\n", qPrintable(QString(message.text).replace(QLatin1String("\r\n"), QLatin1String(" "))));
    printf("%d screens written, %lld messages\n", written, (long long)messages.size());
    return 0;
}
