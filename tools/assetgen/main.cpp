// assetgen: makes the pictures, frame sets, globe textures and the sphere mesh of the
// program into its folder, or draws overview sheets of them.
//
//   assetgen [--work DIR] [--catalogue FILE] [--translations DIR] [--force] [--only PATH]... DISTDIR
//   assetgen --contact-sheet DISTDIR OUTDIR [LANGUAGE]

#include "contactsheet.h"
#include "generator.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <cstdio>

namespace {

int usage()
{
    std::fprintf(stderr, "usage: assetgen [--work DIR] [--catalogue FILE] [--translations DIR] [--force] [--only PATH]... "
                         "DISTDIR\n"
                         "       assetgen --contact-sheet DISTDIR OUTDIR [LANGUAGE]\n");
    return 2;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        // Qt wants a private runtime folder even without a display.
        const QString runtime = QDir::tempPath() + QStringLiteral("/assetgen-runtime-") + qEnvironmentVariable("USER");
        QDir().mkpath(runtime);
        QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        qputenv("XDG_RUNTIME_DIR", runtime.toLocal8Bit());
    }
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);

    if (args.value(0) == QLatin1String("--contact-sheet")) {
        if (args.size() != 3 && args.size() != 4)
            return usage();
        QString error;
        const int sheets = ContactSheet::write(args[1], args[2], &error, args.value(3));
        if (sheets < 0) {
            std::fprintf(stderr, "assetgen: %s\n", qPrintable(error));
            return 1;
        }
        std::printf("assetgen: %d contact sheets in %s\n", sheets, qPrintable(args[2]));
        return 0;
    }

    Generator::Options options;
    options.catalogue = QStringLiteral(ASSETGEN_CATALOGUE);
    for (int i = 0; i < args.size(); ++i) {
        const QString &a = args[i];
        if ((a == QLatin1String("--work") || a == QLatin1String("--catalogue") || a == QLatin1String("--only")
             || a == QLatin1String("--translations"))
            && i + 1 < args.size()) {
            const QString value = args[++i];
            if (a == QLatin1String("--work"))
                options.workDir = value;
            else if (a == QLatin1String("--catalogue"))
                options.catalogue = value;
            else if (a == QLatin1String("--translations"))
                options.translations = value;
            else
                options.only.append(value);
        } else if (a == QLatin1String("--force")) {
            options.force = true;
        } else if (a.startsWith(QLatin1String("--")) || !options.distDir.isEmpty()) {
            return usage();
        } else {
            options.distDir = a;
        }
    }
    if (options.distDir.isEmpty())
        return usage();
    options.distDir = QDir(options.distDir).absolutePath();
    if (options.workDir.isEmpty())
        options.workDir = options.distDir + QStringLiteral("/../assetgen-work");
    options.workDir = QDir::cleanPath(QDir(options.workDir).absolutePath());
    return Generator::run(options) == 0 ? 0 : 1;
}
