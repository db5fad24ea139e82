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

// Stars side by side (starsizes): the edge of the red supergiant Betelgeuze, the orange
// giant Arcturus, Sirius and the Sun, named as their captions name them.
inline QList<Body> comparedStars(QSizeF size)
{
    const double w = size.width(), h = size.height();
    return {{QStringLiteral("betelgeuze"), QPointF(w * 1.9, h * 0.5), 0, w * 1.2},
            {QStringLiteral("arcturus"), QPointF(w * 0.42, h * 0.52), 0, h * 0.25},
            {QStringLiteral("sirius"), QPointF(w * 0.12, h * 0.42), 0, h * 0.028},
            {QStringLiteral("zon"), QPointF(w * 0.12, h * 0.62), 0, h * 0.017}};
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

// The full Moon of the page on seas and highlands (maan07, seen from straight in front, the
// globe 0.42 of the picture's height): Mare Imbrium (a sea), the southern highlands and
// the Sea of Tranquillity where Apollo 11 landed, placed from their longitude and latitude.
inline QString fullMoonView()
{
    return QStringLiteral("Beeld3/maan07.jpg");
}
inline QList<Body> fullMoonFeatures(QSizeF size)
{
    const QPointF c(size.width() / 2, size.height() / 2);
    const double r = 0.42 * std::min(size.width(), size.height());
    const auto at = [&](const char *name, double lonDeg, double latDeg, double share) {
        const double lon = lonDeg * M_PI / 180, lat = latDeg * M_PI / 180;
        return Body{QString::fromLatin1(name), c + QPointF(std::cos(lat) * std::sin(lon), -std::sin(lat)) * r, 0, share * r};
    };
    return {at("zee", -16, 33, 0.12), at("hoogland", 0, -40, 0.12), at("zeederrust", 31.4, 8.5, 0.09)};
}

// The close view across the edge of a lunar sea (maan03b, from straight above): the dark
// sea in the upper part, the highland full of craters in the lower part, where its page's
// lines from "zee" and "hoogland" end.
inline QString moonSeaView()
{
    return QStringLiteral("Beeld3/maan03b.jpg");
}
inline QList<Body> moonSeaPlaces(QSizeF size)
{
    const auto at = [&](const char *name, double x, double y) {
        return Body{QString::fromLatin1(name), QPointF(x * size.width(), y * size.height()), 0, 0.09 * size.width()};
    };
    return {at("zee", 0.70, 0.20), at("hoogland", 0.72, 0.80)};
}

// The Earth seen above the North Atlantic (aarde10, its clouds from the cloud map): where
// the picture shows the polar ice of Greenland, a white cloud band and open ocean, for the
// lines from the page's "ijs", "waterdamp" and "water".
inline QString earthWaterView()
{
    return QStringLiteral("Beeld3/aarde10.jpg");
}
inline QList<Body> earthWaterPlaces(QSizeF size)
{
    const auto at = [&](const char *name, double x, double y, double r) {
        return Body{QString::fromLatin1(name), QPointF(x * size.width(), y * size.height()), 0, r * size.width()};
    };
    return {at("ijs", 0.475, 0.379, 0.02), at("wolk", 0.554, 0.496, 0.009), at("oceaan", 0.508, 0.623, 0.012)};
}

// The four places of Uranus on its path round the Sun in the season picture, worked out
// from where its page puts the N and Z labels of the poles.
inline QList<Body> uranusSeasonSpots(QSizeF size)
{
    const double w = size.width(), h = size.height(), r = h * 0.062;
    return {{QStringLiteral("uranus"), QPointF(w * 0.513, h * 0.180), 0, r},
            {QStringLiteral("uranus"), QPointF(w * 0.100, h * 0.516), 0, r},
            {QStringLiteral("uranus"), QPointF(w * 0.921, h * 0.499), 0, r},
            {QStringLiteral("uranus"), QPointF(w * 0.513, h * 0.859), 0, r}};
}

// The five large moons of Uranus seen from above the planet's pole, each on its own path
// (radius as a share of half the picture's smaller side) at a fixed angle (degrees,
// clockwise from three o'clock), with its name written just outside its path.
struct OrbitingMoon
{
    QString name;
    double orbit;     // the path's radius, a share of half the smaller side
    double angleDeg;  // where on the path the moon is drawn
    double size;      // the moon's radius in pixels per 100 pixels of picture
};
// The two small moons on the close-up of Saturn's rings: Pan in the Encke gap of the A ring,
// Atlas just outside the ring's edge. The rings curve round a centre far below the picture.
inline QList<Body> ringMoons(QSizeF size)
{
    const double w = size.width(), h = size.height();
    const QPointF centre(w * 0.5, h * 4.0);
    const auto onRing = [&](double r, double x) {
        const double dx = (x - 0.5) * w;
        return QPointF(x * w, centre.y() - std::sqrt(h * r * h * r - dx * dx));
    };
    return {{QStringLiteral("pan"), onRing(3.535, 0.42), 0, h * 0.024}, {QStringLiteral("atlas"), onRing(3.68, 0.63), 0, h * 0.026}};
}

inline QList<OrbitingMoon> uranusMoons()
{
    return {{QStringLiteral("miranda"), 0.30, 90, 0.8}, {QStringLiteral("ariel"), 0.42, 315, 1.4},
            {QStringLiteral("umbriel"), 0.55, 135, 1.4}, {QStringLiteral("titania"), 0.74, 45, 1.8},
            {QStringLiteral("oberon"), 0.94, 225, 1.7}};
}
// The small inner moons of Jupiter and Neptune seen from above the planet's pole, drawn as
// lumpy rocks (their names are the rocks' ids) and much enlarged, so that each shows as
// more than a speck on the page. Moons on nearly the same path stand on
// different sides of the planet, so that each name the body table writes beside its moon,
// on the side away from the planet, stays clear of the others.
inline QList<OrbitingMoon> innerMoons(const QString &planet)
{
    if (planet == QLatin1String("neptune"))
        return {{QStringLiteral("rock-171-6e6862"), 0.36, 180, 1.2}, {QStringLiteral("rock-172-7a746e"), 0.40, 0, 1.3},
                {QStringLiteral("rock-173-6a645e"), 0.50, 270, 1.7}, {QStringLiteral("rock-174-767068"), 0.60, 90, 1.8},
                {QStringLiteral("rock-175-827c74"), 0.72, 215, 2.0}, {QStringLiteral("rock-314-5e5a56"), 0.92, 30, 2.8}};
    return {{QStringLiteral("rock-221-685850"), 0.44, 180, 1.6}, {QStringLiteral("rock-241-6e6056"), 0.46, 300, 1.3},
            {QStringLiteral("rock-211-b06040"), 0.62, 110, 2.6}, {QStringLiteral("rock-231-705a4c"), 0.82, 235, 2.0}};
}
// The planet in the middle of its inner moons' picture: its radius as a share of half the
// picture's smaller side.
inline double innerMoonsPlanet(const QString &planet)
{
    return planet == QLatin1String("neptune") ? 0.22 : 0.24;
}
inline Body orbitingMoon(const OrbitingMoon &moon, QSizeF size)
{
    const double half = std::min(size.width(), size.height()) / 2;
    const double a = moon.angleDeg * M_PI / 180;
    return {moon.name, QPointF(size.width() / 2 + std::cos(a) * half * moon.orbit, size.height() / 2 + std::sin(a) * half * moon.orbit), 0,
            std::max(1.5, moon.size * std::min(size.width(), size.height()) / 100.0)};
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
