#include "generator.h"

#include "assetcontext.h"
#include "assetwriter.h"
#include "catalogue.h"
#include "pictures/bodytable.h"
#include "pictures/globerenderer.h"
#include "pictures/painterkit.h"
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
#include <QPainter>
#include <QPainterPath>
#include <QThreadPool>
#include <cstdio>

namespace {

// Writes the captions and marks the body table lists for this file on every frame: white
// letters ringed with black, so that they read over space, the Sun or a planet alike.
void writeCaptions(const QString &path, Artifact &artifact)
{
    const QList<BodyTable::Caption> captions = BodyTable::captionsOf(path);
    for (QImage &frame : artifact.frames) {
        if (captions.isEmpty() || frame.isNull())
            return;
        if (frame.format() != QImage::Format_ARGB32_Premultiplied && frame.format() != QImage::Format_ARGB32
            && frame.format() != QImage::Format_RGB32)
            frame = frame.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        QPainter p(&frame);
        p.setRenderHint(QPainter::Antialiasing);
        for (const BodyTable::Caption &caption : captions) {
            const double pixels = caption.height * frame.height();
            const QFont font = PainterKit::font(pixels, true);
            const QFontMetricsF metrics(font);
            const QStringList lines = caption.text.split(QLatin1Char('\n'));
            QPainterPath path;
            for (int i = 0; i < lines.size(); ++i) {
                const double y = caption.at.y() * frame.height() + (i - (lines.size() - 1) / 2.0) * pixels * 1.15;
                const double x = caption.at.x() * frame.width() - metrics.horizontalAdvance(lines[i]) / 2;
                path.addText(QPointF(x, y + (metrics.ascent() - metrics.descent()) / 2), font, lines[i]);
            }
            p.setPen(QPen(QColor(0, 0, 0), std::max(2.0, pixels * 0.14), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.setBrush(Qt::NoBrush);
            p.drawPath(path);
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(255, 255, 255));
            p.drawPath(path);
        }
    }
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
    QDir().mkpath(options.distDir);
    QDir().mkpath(options.workDir);
    StampFile stamp(options.distDir + QStringLiteral("/.assetgen-stamp"));
    stamp.load();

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
            if (artifact.error.isEmpty())
                writeCaptions(request.path, artifact);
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
