/*
 * Turns a map id into an image file, its pixels or a hash of its contents. An id is either a
 * packaged file, listed in a fixed table, or a map that TextureSynth draws into a work directory,
 * where it stays for later runs. The path lookup only names a file, so drawn maps must first be
 * made, all together in a thread pool or singly on demand, before their pixels or hash are asked
 * for. Hashes and loaded images are cached under one mutex; drawing on demand takes another, so a
 * slow drawing does not hold up cache lookups.
 */
#include "maplibrary.h"

#include "texturesynth.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutexLocker>
#include <QSaveFile>
#include <QThreadPool>
#include <algorithm>
#include <atomic>

namespace {

const QString ou = QStringLiteral("/usr/share/openuniverse/textures/");
const QString xp = QStringLiteral("/usr/share/xplanet/images/");
const QString mb = QStringLiteral("/usr/share/marble/data/maps/");

const QHash<QString, QString> &sources()
{
    static const QHash<QString, QString> table{
        {QStringLiteral("mercury"), ou + QStringLiteral("mercury.jpg")},
        {QStringLiteral("venus"), ou + QStringLiteral("venus.jpg")},
        // The Earth map's lakes are coloured as water before use: see TextureSynth's "earth".
        {QStringLiteral("earthbluemarble"), mb + QStringLiteral("earth/bluemarble/bluemarble.jpg")},
        {QStringLiteral("earthnight"), xp + QStringLiteral("night.jpg")},
        {QStringLiteral("earthclouds"), ou + QStringLiteral("earthcld.jpg")},
        // The Moon map's gaps are filled before use: see TextureSynth's "moon".
        {QStringLiteral("moonclementine"), mb + QStringLiteral("moon/clementine/clementine.jpg")},
        {QStringLiteral("moonrelief"), ou + QStringLiteral("moon.jpg")},
        {QStringLiteral("mars"), ou + QStringLiteral("mars.jpg")},
        {QStringLiteral("jupiter"), ou + QStringLiteral("jupiter.jpg")},
        {QStringLiteral("saturn"), ou + QStringLiteral("saturn.jpg")},
        {QStringLiteral("uranus"), ou + QStringLiteral("uranus.jpg")},
        // Neptune's map is recoloured to its true pale blue before use: see TextureSynth's "neptune".
        {QStringLiteral("neptunevoyager"), ou + QStringLiteral("neptune.jpg")},
        {QStringLiteral("io"), ou + QStringLiteral("io.jpg")},
        {QStringLiteral("europa"), ou + QStringLiteral("europa.jpg")},
        {QStringLiteral("ganymede"), ou + QStringLiteral("ganymede.jpg")},
        {QStringLiteral("callisto"), ou + QStringLiteral("callisto.jpg")},
        {QStringLiteral("titan"), ou + QStringLiteral("titan.jpg")},
        {QStringLiteral("triton"), ou + QStringLiteral("triton.jpg")},
        {QStringLiteral("dione"), ou + QStringLiteral("dione.jpg")},
        {QStringLiteral("rhea"), ou + QStringLiteral("rhea.jpg")},
        {QStringLiteral("tethys"), ou + QStringLiteral("tethys.jpg")},
    };
    return table;
}

} // namespace

// The first 12 characters of the code version become part of each drawn map's file name, so a
// changed prefix makes old drawings go unfound and the maps are drawn again.
MapLibrary::MapLibrary(const QString &workDir, const QString &codeVersion)
    : m_mapDir(workDir + QStringLiteral("/maps")), m_codeVersion(codeVersion.left(12))
{
    // QSaveFile does not create directories, so this one must exist before draw writes into it.
    QDir().mkpath(m_mapDir);
}

QList<QPair<QString, QString>> MapLibrary::packagedMaps()
{
    QList<QPair<QString, QString>> out;
    for (auto it = sources().cbegin(); it != sources().cend(); ++it)
        out.append({it.key(), it.value()});
    // QHash iterates in no fixed order; sorting by id makes the list the same on every run.
    std::sort(out.begin(), out.end());
    return out;
}

bool MapLibrary::knows(const QString &id) const
{
    return sources().contains(id) || TextureSynth::knows(id);
}

// Gives the path without checking that the file exists. An unknown id gives an empty string, which
// ensure relies on. With the version abcdef0123456789, "moon" becomes moon-abcdef012345.png in the
// map directory.
QString MapLibrary::file(const QString &id) const
{
    if (sources().contains(id))
        return sources().value(id);
    if (TextureSynth::knows(id))
        return m_mapDir + QLatin1Char('/') + id + QLatin1Char('-') + m_codeVersion + QStringLiteral(".png");
    return {};
}

bool MapLibrary::prepare(QString *error)
{
    // The packaged maps are checked first because draw may read them as sources for its own.
    for (auto it = sources().cbegin(); it != sources().cend(); ++it) {
        if (!QFileInfo(it.value()).isReadable()) {
            *error = QStringLiteral("the map %1 is missing: install the package that holds it").arg(it.value());
            return false;
        }
    }
    QStringList missing;
    for (const QString &id : TextureSynth::ids()) {
        if (!QFile::exists(file(id)))
            missing.append(id);
    }
    std::atomic<bool> ok{true};
    QThreadPool pool;
    for (const QString &id : std::as_const(missing)) {
        const QString name = file(id);
        pool.start([id, name, &ok] {
            if (!draw(id, name))
                ok = false;
        });
    }
    // The tasks hold a reference to the local flag, so they must all finish before it is read or
    // goes out of scope.
    pool.waitForDone();
    if (!ok) {
        *error = QStringLiteral("could not draw the maps %1 into %2").arg(missing.join(QLatin1Char(' ')), m_mapDir);
        return false;
    }
    return true;
}

// Uses no members, so several maps can be drawn at once on pool threads.
bool MapLibrary::draw(const QString &id, const QString &fileName)
{
    const bool fine = id == QLatin1String("mercurygrey") || id == QLatin1String("moon");
    // The Earth keeps the packaged map's own size.
    const QSize size = id == QLatin1String("earth") ? QSize(2700, 1350) : (fine ? QSize(2048, 1024) : QSize(1024, 512));
    const QImage map = TextureSynth::make(id, size,
                                          [](const QString &source) { return QImage(sources().value(source)); });
    // The file gets its final name only at commit, and a failure earlier in the chain leaves
    // nothing there, so the existence checks elsewhere never take a half-written map for a
    // finished one.
    QSaveFile out(fileName);
    return !map.isNull() && out.open(QIODevice::WriteOnly) && map.save(&out, "PNG") && out.commit();
}

QString MapLibrary::ensure(const QString &id, QString *error)
{
    const QString name = file(id);
    if (name.isEmpty()) {
        *error = QStringLiteral("no map for \"%1\"").arg(id);
        return {};
    }
    if (sources().contains(id))
        return name;
    // A second caller wanting the same map waits here, then finds the file and skips the drawing.
    QMutexLocker lock(&m_drawMutex);
    if (!QFile::exists(name) && !draw(id, name)) {
        *error = QStringLiteral("could not draw the map %1").arg(name);
        return {};
    }
    return name;
}

// The hash is taken once per id and kept, so a file changed later still reports its first hash.
QString MapLibrary::identity(const QString &id)
{
    QMutexLocker lock(&m_mutex);
    if (!m_identities.contains(id)) {
        QFile f(file(id));
        QCryptographicHash hash(QCryptographicHash::Sha1);
        if (f.open(QIODevice::ReadOnly))
            hash.addData(&f);
        m_identities.insert(id, QString::fromLatin1(hash.result().toHex()));
    }
    return m_identities.value(id);
}

QImage MapLibrary::image(const QString &id)
{
    QMutexLocker lock(&m_mutex);
    if (!m_images.contains(id))
        m_images.insert(id, QImage(file(id)).convertToFormat(QImage::Format_RGB32));
    return m_images.value(id);
}
