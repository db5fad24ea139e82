// korvalinde-atlas FOLDER [--language CODE]: writes every screen of the program as
// FOLDER/<screen>.png, as it looks right after its load step, and one overview sheet per
// section; in the language of that code ("fr", "en"), Dutch without one.

#include "app/runtime.h"
#include "screenatlas.h"

#include <QApplication>
#include <QCommandLineParser>
#include <cstdio>

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QCommandLineParser parser;
    const QCommandLineOption languageOption(QStringLiteral("language"), QStringLiteral("The language of the screens: nl, fr or en."),
                                            QStringLiteral("code"), QStringLiteral("nl"));
    parser.addOption(languageOption);
    parser.addPositionalArgument(QStringLiteral("FOLDER"), QStringLiteral("Where the pictures go."));
    parser.process(application);
    const std::optional<Language> language = languageOfLocale(parser.value(languageOption));
    if (parser.positionalArguments().size() != 1 || !language) {
        fprintf(stderr, "usage: korvalinde-atlas FOLDER [--language nl|fr|en]\n");
        return 2;
    }
    // Timers stand still and messages are kept, so every screen shows its first state.
    Runtime runtime(std::make_unique<ManualClock>(), std::make_unique<RecordedMessages>(), AssetPaths());
    runtime.setLanguage(*language);
    ScreenAtlas atlas(runtime);
    const int written = atlas.write(parser.positionalArguments().constFirst());
    const auto &messages = static_cast<RecordedMessages &>(runtime.messages()).all();
    for (const auto &message : messages)
        fprintf(stderr, "%s\n", qPrintable(QString(message.text).replace(QLatin1String("\r\n"), QLatin1String(" "))));
    printf("%d screens written in %s, %lld messages\n", written, qPrintable(languageCode(*language)), (long long)messages.size());
    return 0;
}
