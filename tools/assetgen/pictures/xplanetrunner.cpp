#include "xplanetrunner.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSaveFile>
#include <QThread>

XPlanetRunner::XPlanetRunner(const QString &workDir, const QString &program)
    : m_workDir(workDir + QStringLiteral("/xplanet")), m_program(program)
{
    QDir().mkpath(m_workDir + QStringLiteral("/config"));
    QDir().mkpath(m_workDir + QStringLiteral("/cache"));
    QDir().mkpath(m_workDir + QStringLiteral("/tmp"));
}

QImage XPlanetRunner::render(const Job &job, QString *error) const
{
    // No labels, no markers; moons of the body drawn black so that they vanish when the
    // caller masks the body out.
    QString config = QStringLiteral("[default]\nmax_radius_for_label=0\nmin_radius_for_label=1e9\n"
                                    "min_radius_for_markers=1e9\nmarker_color=black\n");
    config += job.flat ? QStringLiteral("shade=100\ntwilight=0\n") : QStringLiteral("shade=4\n");
    config += QStringLiteral("[%1]\n").arg(job.body);
    if (!job.mapFile.isEmpty())
        config += QStringLiteral("map=%1\n").arg(job.mapFile);
    for (const char *moon : {"moon", "phobos", "deimos", "io", "europa", "ganymede", "callisto", "mimas",
                             "enceladus", "tethys", "dione", "rhea", "titan", "hyperion", "iapetus",
                             "phoebe", "miranda", "ariel", "umbriel", "titania", "oberon", "triton",
                             "nereid", "charon"}) {
        if (job.body != QLatin1String(moon))
            config += QStringLiteral("[%1]\ncolor={0,0,0}\nmap=none.png\n").arg(QLatin1String(moon));
    }

    const QStringList fixed{QStringLiteral("-body"), job.body, QStringLiteral("-date"),
                            QStringLiteral("20040101.000000"), QStringLiteral("-num_times"),
                            QStringLiteral("1"), QStringLiteral("-geometry"),
                            QStringLiteral("%1x%2").arg(job.size.width()).arg(job.size.height())};
    const QStringList args = fixed + job.args;

    QCryptographicHash hash(QCryptographicHash::Sha1);
    hash.addData(config.toUtf8());
    hash.addData(args.join(QLatin1Char(' ')).toUtf8());
    hash.addData(job.mapIdentity.toUtf8());
    const QString key = QString::fromLatin1(hash.result().toHex().left(20));
    const QString cached = m_workDir + QStringLiteral("/cache/") + key + QStringLiteral(".png");
    if (QFile::exists(cached)) {
        QImage image(cached);
        if (!image.isNull() && image.size() == job.size)
            return image.convertToFormat(QImage::Format_ARGB32);
    }

    const QString configFile = m_workDir + QStringLiteral("/config/") + key;
    {
        QSaveFile file(configFile);
        if (!file.open(QIODevice::WriteOnly)) {
            *error = QStringLiteral("cannot write %1").arg(configFile);
            return {};
        }
        file.write(config.toUtf8());
        if (!file.commit()) {
            *error = QStringLiteral("cannot write %1").arg(configFile);
            return {};
        }
    }
    // Two pictures may need the same render at the same moment: each run writes its own
    // file and the first to finish puts it in the cache.
    const QString temp = m_workDir + QStringLiteral("/tmp/") + key + QLatin1Char('-')
                         + QString::number(quintptr(QThread::currentThreadId()), 16) + QStringLiteral(".png");
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(m_program, QStringList{QStringLiteral("-searchdir"), m_workDir, QStringLiteral("-config"),
                                         configFile}
                                 + args + QStringList{QStringLiteral("-transpng"), temp});
    if (!process.waitForStarted(20000) || !process.waitForFinished(120000)
        || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        *error = QStringLiteral("xplanet failed (%1): %2")
                     .arg(args.join(QLatin1Char(' ')), QString::fromLocal8Bit(process.readAll()).trimmed());
        process.kill();
        return {};
    }
    QImage image(temp);
    if (image.isNull() || image.size() != job.size) {
        *error = QStringLiteral("xplanet wrote no usable picture for %1").arg(args.join(QLatin1Char(' ')));
        return {};
    }
    if (!QFile::rename(temp, cached))
        QFile::remove(temp);
    return image.convertToFormat(QImage::Format_ARGB32);
}
