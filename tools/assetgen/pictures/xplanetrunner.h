#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

// Runs xplanet to put a texture map on a sphere (or Saturn with its rings), with a
// transparent background, always at a fixed date. Results are cached in the work folder,
// keyed on the arguments, the configuration and the map's contents.
class XPlanetRunner
{
public:
    struct Job {
        QString body = QStringLiteral("earth"); // the body whose shape xplanet uses
        QString mapFile;                         // absolute path of the equirectangular map
        QString mapIdentity;                     // a hash of the map's contents
        QStringList args;                        // view arguments: -latitude, -radius, ...
        QSize size;
        bool flat = true;                        // no day and night: the caller lights it
    };

    XPlanetRunner(const QString &workDir, const QString &program);

    // An ARGB32 image of job.size, or a null image with *error set.
    QImage render(const Job &job, QString *error) const;

private:
    QString m_workDir;
    QString m_program;
};
