#pragma once

#include <QColor>
#include <QImage>
#include <QList>
#include <QMutex>
#include <QPointF>
#include <QString>

class QPainter;

// Star skies from the Bright Star Catalogue that xplanet ships: real stars at their real
// places, seen through a window of the sky, with a glowing Milky Way where it runs.
class StarField
{
public:
    struct Star {
        QPointF pos;   // in the picture, pixels
        double mag;
        QColor color;
    };

    explicit StarField(const QString &catalogue = QStringLiteral("/usr/share/xplanet/stars/BSC"));

    // The catalogue's stars inside a picture of the given size looking at (ra hours,
    // dec degrees) with the given width of view in degrees and picture turn.
    QList<Star> project(QSize size, double raHours, double decDeg, double fieldDeg, double rotDeg = 0);

    // Draws the stars; brighter ones larger, with a soft glow. gain scales the brightness.
    static void draw(QPainter &p, const QList<Star> &stars, double gain = 1.0, double sizeScale = 1.0);
    static void drawStar(QPainter &p, QPointF pos, double mag, const QColor &color, double gain = 1.0,
                         double sizeScale = 1.0);

    // A dark sky full of stars, a patch picked by the seed; for behind the bodies. Stars
    // that would shine just beside the body at clearCentre (radius clearRadius) are left
    // out: a point of light there reads as a moon.
    void fill(QImage &image, uint64_t seed, double gain = 0.8, QPointF clearCentre = {}, double clearRadius = 0);

    // Adds the glow of the Milky Way (and its dark dust lanes) for the same view.
    static void milkyWay(QImage &image, double raHours, double decDeg, double fieldDeg, double rotDeg,
                         double strength);

    bool loaded();

private:
    struct Entry {
        double ra, dec, mag; // radians, radians, magnitude
    };
    void load();

    QString m_file;
    QMutex m_mutex;
    bool m_loaded = false;
    QList<Entry> m_entries;
};
