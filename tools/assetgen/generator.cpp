#include "generator.h"

#include "assetcontext.h"
#include "assetwriter.h"
#include "catalogue.h"
#include "filemaker.h"
#include "labelrecord.h"
#include "pictures/globerenderer.h"
#include "pictures/maplibrary.h"
#include "recipebook.h"
#include "stampfile.h"
#include "pictures/starfield.h"
#include "pictures/xplanetrunner.h"
#include "translations.h"

#include "assetgen_sourcehash.h"

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMap>
#include <QMutex>
#include <QThreadPool>
#include <memory>
#include <cstdio>

namespace {

// A file whose languages are being made: what they came to so far.
struct Pending {
    QMutex mutex;
    int left = 0;
    QStringList errors;
    QStringList notes;
    QMap<QString, LabelRecord::Version> versions;
};

} // namespace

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
    Translations translations;
    if (!options.translations.isEmpty() && !translations.load(options.translations, &error)) {
        std::fprintf(stderr, "assetgen: %s\n", qPrintable(error));
        return 1;
    }
    // A file with words changes with the languages too: its stamp then holds this print.
    QCryptographicHash languagePrint(QCryptographicHash::Sha1);
    for (const Translations::Language &language : translations.languages())
        languagePrint.addData(language.fingerprint);
    const QByteArray languages = languagePrint.result();
    QDir().mkpath(options.distDir);
    QDir().mkpath(options.workDir);
    StampFile stamp(options.distDir + QStringLiteral("/.assetgen-stamp"));
    stamp.load();
    LabelRecord record(options.distDir + QStringLiteral("/.assetgen-labels.json"));
    record.load();
    const auto withWords = [&](const QString &print) {
        return QString::fromLatin1(QCryptographicHash::hash(print.toLatin1() + languages, QCryptographicHash::Sha1).toHex());
    };
    // Every language version the record says was written is still there.
    const auto versionsThere = [&](const QString &path) {
        const QMap<QString, LabelRecord::Version> versions = record.files().value(path);
        for (auto v = versions.cbegin(); v != versions.cend(); ++v)
            if (v.value().own && !QFile::exists(options.distDir + QLatin1Char('/') + v.key() + QLatin1Char('/') + path))
                return false;
        return true;
    };

    QList<AssetRequest> todo;
    QHash<QString, QString> prints;
    for (const AssetRequest &request : catalogue.entries()) {
        // A file made from a source text changes with that text too.
        QByteArray sourceText;
        if (!request.sourceFile().isEmpty()) {
            QFile source(request.sourceFile());
            if (source.open(QIODevice::ReadOnly))
                sourceText = source.readAll();
        }
        const QString print = QString::fromLatin1(
            QCryptographicHash::hash((codeVersion() + QLatin1Char('\n') + request.line).toUtf8() + sourceText,
                                     QCryptographicHash::Sha1)
                .toHex());
        prints.insert(request.path, print);
        bool wanted = options.only.isEmpty();
        for (const QString &prefix : options.only)
            wanted = wanted || request.path.startsWith(prefix);
        if (!wanted)
            continue;
        const QString made = stamp.fingerprint(request.path);
        const bool current = (made == print || made == withWords(print))
                             && QFile::exists(options.distDir + QLatin1Char('/') + request.path)
                             && versionsThere(request.path);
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
    // Records what a file came to, once its Dutch and all its languages are made.
    const auto finish = [&](const AssetRequest &request, const QString &error, QStringList notes, bool words,
                            const QMap<QString, LabelRecord::Version> &versions) {
        QMutexLocker lock(&mutex);
        ++done;
        notes.sort();
        for (const QString &note : std::as_const(notes))
            std::fprintf(stderr, "assetgen: %s: %s\n", qPrintable(request.path), qPrintable(note));
        record.remove(request.path);
        if (!error.isEmpty()) {
            ++failures;
            stamp.remove(request.path);
            std::fprintf(stderr, "assetgen: %s: %s\n", qPrintable(request.path), qPrintable(error));
            return;
        }
        const QString print = prints.value(request.path);
        stamp.set(request.path, words ? withWords(print) : print);
        for (auto v = versions.cbegin(); v != versions.cend(); ++v)
            record.set(request.path, v.key(), v.value());
    };
    QThreadPool pool;
    for (const AssetRequest &request : std::as_const(todo)) {
        pool.start([&, request] {
            auto maker = std::make_shared<FileMaker>(request, *book.find(request.recipe), globes, stars, maps,
                                                     options.distDir);
            const QString error = maker->makeDutch();
            if (!error.isEmpty() || !maker->hasWords() || translations.languages().isEmpty()) {
                if (error.isEmpty())
                    for (const Translations::Language &language : translations.languages())
                        maker->removeLanguage(language.code);
                finish(request, error, maker->notes(), maker->hasWords(), {});
                return;
            }
            // The languages of a file are made side by side, before the files still waiting.
            auto pending = std::make_shared<Pending>();
            pending->left = int(translations.languages().size());
            pending->notes = maker->notes();
            for (const Translations::Language &language : translations.languages()) {
                const Translations::Language *own = &language;
                pool.start(
                    [&, request, maker, pending, own] {
                        LabelRecord::Version version;
                        QStringList notes;
                        const QString why = maker->makeLanguage(*own, &version, &notes);
                        QMutexLocker lock(&pending->mutex);
                        for (const QString &note : std::as_const(notes))
                            pending->notes.append(own->code + QStringLiteral(": ") + note);
                        if (why.isEmpty())
                            pending->versions.insert(own->code, version);
                        else
                            pending->errors.append(own->code + QStringLiteral(": ") + why);
                        if (--pending->left > 0)
                            return;
                        // Every language is tried, so that one build names every label that does not fit.
                        pending->errors.sort();
                        finish(request, pending->errors.join(QStringLiteral("; ")), pending->notes, true,
                               pending->versions);
                    },
                    request.integer(QStringLiteral("weight"), 1) + 1);
            }
        });
    }
    pool.waitForDone();
    if (!stamp.save() || !record.save()) {
        std::fprintf(stderr, "assetgen: cannot write the stamp file in %s\n", qPrintable(options.distDir));
        ++failures;
    }
    std::printf("assetgen: %d of %d files made, %d up to date, %d failed, %.1f s\n", done - failures,
                int(todo.size()), int(catalogue.entries().size() - todo.size()), failures,
                clock.elapsed() / 1000.0);
    return failures;
}
