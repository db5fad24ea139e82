#include "generator.h"

#include "assetcontext.h"
#include "assetwriter.h"
#include "catalogue.h"
#include "pictures/globerenderer.h"
#include "pictures/maplibrary.h"
#include "recipebook.h"
#include "stampfile.h"
#include "pictures/starfield.h"
#include "pictures/xplanetrunner.h"

#include "assetgen_sourcehash.h"

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMutex>
#include <QThreadPool>
#include <cstdio>

QString Generator::codeVersion()
{
    return QStringLiteral(ASSETGEN_SOURCE_HASH);
}

int Generator::run(const Options &options)
{
    QElapsedTimer clock;
    clock.start();
    Catalogue catalogue;
    QString error;
    if (!catalogue.load(options.catalogue, &error)) {
        std::fprintf(stderr, "assetgen: %s\n", qPrintable(error));
        return 1;
    }
    const RecipeBook book = RecipeBook::standard();
    for (const AssetRequest &request : catalogue.entries()) {
        if (!book.find(request.recipe)) {
            std::fprintf(stderr, "assetgen: %s: unknown recipe \"%s\"\n", qPrintable(request.path),
                         qPrintable(request.recipe));
            return 1;
        }
    }
    QDir().mkpath(options.distDir);
    QDir().mkpath(options.workDir);
    StampFile stamp(options.distDir + QStringLiteral("/.assetgen-stamp"));
    stamp.load();

    QList<AssetRequest> todo;
    QHash<QString, QString> prints;
    for (const AssetRequest &request : catalogue.entries()) {
        // A file made from a data file (a tune's notes) is made again when that file changes.
        QByteArray source;
        if (!request.sourceFile().isEmpty()) {
            QFile file(request.sourceFile());
            if (file.open(QIODevice::ReadOnly))
                source = file.readAll();
        }
        const QString print = QString::fromLatin1(
            QCryptographicHash::hash((codeVersion() + QLatin1Char('\n') + request.line).toUtf8() + source,
                                     QCryptographicHash::Sha1)
                .toHex());
        prints.insert(request.path, print);
        bool wanted = options.only.isEmpty();
        for (const QString &prefix : options.only)
            wanted = wanted || request.path.startsWith(prefix);
        if (!wanted)
            continue;
        const bool current = stamp.fingerprint(request.path) == print
                             && QFile::exists(options.distDir + QLatin1Char('/') + request.path);
        if (options.force || !options.only.isEmpty() || !current)
            todo.append(request);
    }

    MapLibrary maps(options.workDir, codeVersion());
    if (!todo.isEmpty() && !maps.prepare(&error)) {
        std::fprintf(stderr, "assetgen: %s\n", qPrintable(error));
        return 1;
    }
    XPlanetRunner xplanet(options.workDir, QStringLiteral(ASSETGEN_XPLANET));
    GlobeRenderer globes(maps, xplanet);
    StarField stars;

    // Animations and frame sets take longest: start them first.
    std::stable_sort(todo.begin(), todo.end(), [](const AssetRequest &a, const AssetRequest &b) {
        return a.integer(QStringLiteral("weight"), 1) > b.integer(QStringLiteral("weight"), 1);
    });
    QMutex mutex;
    int failures = 0, done = 0;
    QThreadPool pool;
    for (const AssetRequest &request : std::as_const(todo)) {
        pool.start([&, request] {
            AssetContext context(globes, stars, maps);
            Artifact artifact = (*book.find(request.recipe))(request, context);
            QString why = artifact.error.isEmpty() ? context.error() : artifact.error;
            if (why.isEmpty())
                AssetWriter::write(options.distDir + QLatin1Char('/') + request.path, artifact, &why);
            QMutexLocker lock(&mutex);
            ++done;
            if (!why.isEmpty()) {
                ++failures;
                stamp.remove(request.path);
                std::fprintf(stderr, "assetgen: %s: %s\n", qPrintable(request.path), qPrintable(why));
            } else {
                stamp.set(request.path, prints.value(request.path));
            }
        });
    }
    pool.waitForDone();
    if (!stamp.save()) {
        std::fprintf(stderr, "assetgen: cannot write the stamp file in %s\n", qPrintable(options.distDir));
        ++failures;
    }
    std::printf("assetgen: %d of %d files made, %d up to date, %d failed, %.1f s\n", done - failures,
                int(todo.size()), int(catalogue.entries().size() - todo.size()), failures,
                clock.elapsed() / 1000.0);
    return failures;
}
