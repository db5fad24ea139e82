#pragma once

#include <QColor>
#include <QImage>
#include <QList>
#include <functional>

// Helpers for drawing equirectangular maps pixel by pixel from a function of the place.
class MapPainter
{
public:
    // lon and lat in radians, x y z the point on the unit sphere.
    using Shader = std::function<QRgb(double lon, double lat, double x, double y, double z)>;

    static QImage paint(QSize size, const Shader &shader);
    static int byte(double v) { return v < 0 ? 0 : (v > 255 ? 255 : int(v + 0.5)); }
    static QRgb shade(const QColor &c, double f);
    static QRgb blend(QRgb a, QRgb b, double t);
    static double smooth(double e0, double e1, double x);
    // Angular distance in radians from a place (lon, lat in radians) to one given in degrees.
    static double distance(double lon, double lat, double lon0Deg, double lat0Deg);
    // Fills the pixels marked in hole (row by row, width times height) of an RGB32 or
    // ARGB32 image with opaque colour: each takes the mean of the nearest unmarked pixels
    // left, right, above and below, weighted by how close they are, so a hole takes the
    // tones of the ground around it.
    // With wrapRows the rows run round (a map's longitudes); columns end at the edges.
    static void fillHoles(QImage &image, const QList<bool> &hole, bool wrapRows);
};
