#include "generator.h"

#include "assetcontext.h"
#include "assetwriter.h"
#include "catalogue.h"
#include "captionwriter.h"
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
#include <cstdio>

namespace {

// What one file came to: the Dutch, then each language with words of its own.
struct Outcome {
    QString error;
    QStringList notes;
    bool words = false;
    QMap<QString, LabelRecord::Version> versions;
};

QString problemWithRoom(const AssetContext &context, const Artifact &artifact)
{
    const QSize picture = artifact.frames.isEmpty() ? QSize() : artifact.frames.first().size();
    return context.roomProblem(picture);
}

bool sameFile(const Artifact &a, const Artifact &b)
{
    return a.frames == b.frames && a.bytes == b.bytes;
}

// Makes one file in Dutch and, where it has words, in every language.
Outcome make(const AssetRequest &request, const RecipeBook::Recipe &recipe, const Translations &translations,
             GlobeRenderer &globes, StarField &stars, MapLibrary &maps, const QString &distDir)
{
    Outcome outcome;
    AssetContext dutch(globes, stars, maps);
    Artifact artifact = recipe(request, dutch);
    const bool recipeWords = dutch.hasWords();
    const Artifact bare = artifact; // before the captions, for the other languages
    if (artifact.error.isEmpty())
        CaptionWriter::write(request.path, artifact, dutch);
    outcome.error = artifact.error.isEmpty() ? dutch.error() : artifact.error;
    if (outcome.error.isEmpty())
        outcome.error = problemWithRoom(dutch, artifact);
    if (outcome.error.isEmpty())
        AssetWriter::write(distDir + QLatin1Char('/') + request.path, artifact, &outcome.error);
    outcome.notes = artifact.notes;
    outcome.words = dutch.hasWords();
    if (!outcome.error.isEmpty())
        return outcome;
    QStringList failed;
    for (const Translations::Language &language : translations.languages()) {
        const QString overlay = distDir + QLatin1Char('/') + language.code + QLatin1Char('/') + request.path;
        if (!outcome.words) {
            QFile::remove(overlay);
            continue;
        }
        AssetContext own(globes, stars, maps, &language);
        Artifact translated = recipeWords ? recipe(request, own) : bare;
        if (translated.error.isEmpty())
            CaptionWriter::write(request.path, translated, own);
        QString why = translated.error.isEmpty() ? own.error() : translated.error;
        if (why.isEmpty())
            why = problemWithRoom(own, translated);
        for (const QString &note : std::as_const(translated.notes))
            outcome.notes.append(language.code + QStringLiteral(": ") + note);
        LabelRecord::Version version;
        version.own = !sameFile(translated, artifact);
        version.labels = own.labels();
        for (const AssetContext *context : {&dutch, &own})
            for (const AssetContext::Placement &placement : context->placements())
                version.areas.append(placement.box);
        if (why.isEmpty() && version.own)
            AssetWriter::write(overlay, translated, &why);
        else if (why.isEmpty())
            QFile::remove(overlay);
        if (!why.isEmpty())
            failed.append(language.code + QStringLiteral(": ") + why);
        else
            outcome.versions.insert(language.code, version);
    }
    // Every language is tried, so that one build names every label that does not fit.
    outcome.error = failed.join(QStringLiteral("; "));
    return outcome;
}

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
    QThreadPool pool;
    for (const AssetRequest &request : std::as_const(todo)) {
        pool.start([&, request] {
            const Outcome outcome = make(request, *book.find(request.recipe), translations, globes, stars, maps,
                                         options.distDir);
            QMutexLocker lock(&mutex);
            ++done;
            for (const QString &note : outcome.notes)
                std::fprintf(stderr, "assetgen: %s: %s\n", qPrintable(request.path), qPrintable(note));
            record.remove(request.path);
            if (!outcome.error.isEmpty()) {
                ++failures;
                stamp.remove(request.path);
                std::fprintf(stderr, "assetgen: %s: %s\n", qPrintable(request.path), qPrintable(outcome.error));
                return;
            }
            const QString print = prints.value(request.path);
            stamp.set(request.path, outcome.words ? withWords(print) : print);
            for (auto v = outcome.versions.cbegin(); v != outcome.versions.cend(); ++v)
                record.set(request.path, v.key(), v.value());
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
