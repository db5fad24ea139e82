#pragma once

// Where the pictures with labelled bodies draw them: the generator paints from these
// places and the tests check against them that every connector line of the pages ends on
// the body its label names.

#include <QList>
#include <QPointF>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <cmath>

namespace BodyPlaces {

struct Body
{
    QString name;   // the body the picture shows ("venus", "moon", "corona"...)
    QPointF centre; // in the picture's pixels
    double inner = 0; // a ring's inner radius (0: a whole disc)
    double outer = 0;

    bool contains(QPointF point, double margin = 1) const
    {
        const QPointF d = point - centre;
        const double distance = std::hypot(d.x(), d.y());
        return distance < outer - margin && (inner <= 0 || distance > inner + margin);
    }
};

// The evening sky: Venus, a bright point with its glow, above the thin young Moon.
inline Body eveningVenus(QSizeF size)
{
    return {QStringLiteral("venus"), QPointF(size.width() * 0.775, size.height() * 0.337), 0, size.width() * 0.03};
}
inline Body eveningMoon(QSizeF size)
{
    return {QStringLiteral("moon"), QPointF(size.width() * 0.775, size.height() * 0.55), 0, size.width() * 0.045};
}

// A total eclipse photo: the black Moon in the middle, the corona a ring of light around it.
inline double coronaMoonRadius(QSizeF size)
{
    return size.width() * 0.16;
}
inline Body corona(QSizeF size)
{
    const double r = coronaMoonRadius(size);
    return {QStringLiteral("corona"), QPointF(size.width() / 2.0, size.height() / 2.0), r * 1.05, r * 2.0};
}

// The close view of Mercury's surface (mercurius09 at lon -30, lat 25, the globe 2.3 times
// the picture's side): the highland and the two craters its labels point at, in the
// picture's pixels. The Mercury map stamps them where this view shows them.
struct CloseView
{
    QString asset;
    double lon, lat; // the place under the viewer
    double r;        // the globe's radius as a share of the picture's smaller side
};
inline CloseView mercuryCloseView()
{
    return {QStringLiteral("Beeld4/mercurius09.jpg"), -30, 25, 2.3};
}
inline QList<Body> mercuryFeatures(QSizeF size)
{
    const double s = std::min(size.width(), size.height());
    const auto at = [&](const char *name, double x, double y, double r) {
        return Body{QString::fromLatin1(name), QPointF(x * size.width(), y * size.height()), 0, r * s};
    };
    return {at("hoogvlakte", 0.394, 0.197, 0.11), at("krater", 0.3015, 0.800, 0.055), at("krater", 0.557, 0.847, 0.06)};
}

// The place (degrees of longitude and latitude) a pixel of a globe picture shows, for a
// globe of radius r pixels centred at c seen from above (viewLon, viewLat); false when
// the pixel lies off the disc.
inline bool unproject(QPointF pixel, QPointF c, double r, double viewLon, double viewLat, double *lon, double *lat)
{
    const double x = (pixel.x() - c.x()) / r, y = -(pixel.y() - c.y()) / r;
    const double rho = std::hypot(x, y);
    if (rho >= 1)
        return false;
    const double p0 = viewLat * M_PI / 180, cc = std::asin(rho);
    if (rho < 1e-12) {
        *lon = viewLon;
        *lat = viewLat;
        return true;
    }
    *lat = std::asin(std::cos(cc) * std::sin(p0) + y * std::sin(cc) * std::cos(p0) / rho) * 180 / M_PI;
    *lon = viewLon + std::atan2(x * std::sin(cc), rho * std::cos(cc) * std::cos(p0) - y * std::sin(cc) * std::sin(p0)) * 180 / M_PI;
    return true;
}

// A group picture's items, "body@x,y,r,..." separated by ";": x and y as shares of the
// picture's width and height, r as a share of its smaller side.
inline QList<Body> groupItems(const QString &items, QSizeF size)
{
    QList<Body> bodies;
    const double scale = std::min(size.width(), size.height());
    for (const QString &word : items.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const int at = word.indexOf(QLatin1Char('@'));
        const QStringList parts = word.mid(at + 1).split(QLatin1Char(','));
        if (at <= 0 || parts.size() < 3)
            continue;
        bodies.append({word.left(at), QPointF(parts[0].toDouble() * size.width(), parts[1].toDouble() * size.height()), 0,
                       parts[2].toDouble() * scale});
    }
    return bodies;
}

} // namespace BodyPlaces
