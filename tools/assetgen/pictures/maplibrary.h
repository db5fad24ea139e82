#pragma once

#include <QHash>
#include <QImage>
#include <QMutex>
#include <QString>
#include <QStringList>

// Finds the equirectangular surface map of each body: a map shipped in a Debian package
// where one exists, otherwise one drawn by TextureSynth and kept in the work folder.
class MapLibrary
{
public:
    MapLibrary(const QString &workDir, const QString &codeVersion);

    // Checks that the packaged maps are there and draws the missing synthesized ones
    // (all but the small rocky moons, which are drawn when first asked for).
    bool prepare(QString *error);
    // The map's file name, drawing the map first if it is a synthesized one not made yet.
    QString ensure(const QString &id, QString *error);

    bool knows(const QString &id) const;
    // Absolute file name of the map; empty for an unknown id.
    QString file(const QString &id) const;
    // A hash of the map's contents, for cache keys.
    QString identity(const QString &id);
    // The map as a picture (cached).
    QImage image(const QString &id);

    // Every packaged map with the package it comes from, for the credits check.
    static QList<QPair<QString, QString>> packagedMaps();

private:
    static bool draw(const QString &id, const QString &fileName);

    QString m_mapDir;
    QString m_codeVersion;
    QMutex m_mutex;
    QMutex m_drawMutex;
    QHash<QString, QString> m_identities;
    QHash<QString, QImage> m_images;
};
