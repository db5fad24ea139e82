#include "icymoonsynth.h"

#include "craterfield.h"
#include "mappainter.h"
#include "noise.h"
#include "rng.h"

#include <QList>
#include <QRegularExpression>
#include <QtMath>
#include <algorithm>
#include <array>
#include <cmath>

namespace {

using MP = MapPainter;

QImage mottled(QSize size, const QColor &base, double variation, uint32_t seed, double scale = 4)
{
    return MP::paint(size, [=](double, double, double x, double y, double z) {
        const double n = Noise::fbm(x * scale, y * scale, z * scale, seed, 6);
        const double fine = Noise::fbm(x * 24, y * 24, z * 24, seed + 7, 3);
        return MP::shade(base, 1.0 + variation * n + 0.05 * fine);
    });
}

CraterField::Style craters(int count, double maxRadius, double depth = 0.35)
{
    CraterField::Style s;
    s.count = count;
    s.maxRadius = maxRadius;
    s.depth = depth;
    return s;
}

QImage enceladus(QSize size)
{
    QImage map = MP::paint(size, [](double, double lat, double x, double y, double z) {
        const double n = Noise::fbm(x * 5, y * 5, z * 5, 61, 5);
        const double grooves = Noise::ridged(x * 3 + 0.3 * n, y * 3, z * 9, 62, 4);
        QRgb c = MP::shade(QColor(236, 240, 246), 0.97 + 0.06 * n - 0.08 * MP::smooth(0.75, 0.95, grooves));
        // The four blue "tiger stripes" near the south pole: long, parallel cracks, a little
        // wavy, across the polar region (x and y run across it, z along the axis).
        if (lat > -0.9)
            return c;
        double stripe = 0;
        for (const double k : {-1.5, -0.5, 0.5, 1.5}) {
            const double across = std::abs(x + 0.02 * n - k * 0.1);
            stripe = std::max(stripe, 1.0 - MP::smooth(0.008, 0.018, across));
        }
        const double along = 1.0 - MP::smooth(0.28, 0.34, std::abs(y));
        return MP::blend(c, qRgb(110, 160, 205), stripe * along * 0.9);
    });
    Rng rng(7401);
    auto style = craters(120, 0.06, 0.2);
    CraterField::stamp(map, style, rng);
    return map;
}

QImage mimas(QSize size)
{
    QImage map = mottled(size, QColor(190, 188, 184), 0.08, 71);
    Rng rng(7501);
    auto style = craters(500, 0.07);
    CraterField::stamp(map, style, rng);
    // Herschel: a third of the moon wide (sin 0.36 of its width seen face on), with a
    // central peak.
    style.depth = 0.45;
    style.relief = 0.9;
    CraterField::stampOne(map, -76, 0, 0.36, style);
    style.depth = -0.5;
    CraterField::stampOne(map, -76, 0, 0.05, style);
    return map;
}

QImage iapetus(QSize size)
{
    QImage map = MP::paint(size, [](double lon, double lat, double x, double y, double z) {
        const double n = Noise::fbm(x * 6, y * 6, z * 6, 81, 5);
        // The leading side is dark as soot, the trailing side bright ice.
        const double lead = std::cos(lon - M_PI / 2) * std::cos(lat) + 0.15 * n;
        const QRgb bright = MP::shade(QColor(220, 214, 200), 0.95 + 0.08 * n);
        // Dark brown, not black: in sunlight it reads as dark ground, not as night.
        const QRgb dark = MP::shade(QColor(92, 66, 46), 0.9 + 0.2 * n);
        return MP::blend(bright, dark, MP::smooth(-0.05, 0.15, lead));
    });
    Rng rng(7601);
    auto style = craters(260, 0.09);
    CraterField::stamp(map, style, rng);
    return map;
}

QImage canyons(QSize size, const QColor &base, double variation, uint32_t seed, int count, double darkFloors)
{
    QImage map = MP::paint(size, [=](double, double, double x, double y, double z) {
        const double n = Noise::fbm(x * 4, y * 4, z * 4, seed, 6);
        const double rift = Noise::ridged(x * 2.5, y * 2.5, z * 2.5, seed + 3, 4);
        const double f = 1.0 + variation * n - 0.25 * MP::smooth(0.82, 0.95, rift);
        return MP::shade(base, f);
    });
    Rng rng(seed * 13u);
    auto style = craters(count, 0.08, darkFloors);
    CraterField::stamp(map, style, rng);
    return map;
}

struct Vec3 {
    double x, y, z;
};

Vec3 onSphere(double lonDeg, double latDeg)
{
    const double lon = qDegreesToRadians(lonDeg), lat = qDegreesToRadians(latDeg);
    return {std::cos(lat) * std::cos(lon), std::cos(lat) * std::sin(lon), std::sin(lat)};
}

double dot(const Vec3 &a, const Vec3 &b)
{
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

Vec3 cross(const Vec3 &a, const Vec3 &b)
{
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

// Long fault valleys cut into the ice after the craters: each a stretch of a great circle
// with a dark floor between two bright walls, narrowing to nothing at its ends. The
// middles of the valleys lie within `spread` degrees of (lonDeg, latDeg), the side the
// pictures show.
void cutCanyons(QImage &map, uint32_t seed, int count, double lonDeg, double latDeg, double spread, double width)
{
    struct Canyon {
        Vec3 pole, middle;
        double halfLength, halfWidth;
    };
    Rng rng(seed);
    const Vec3 centre = onSphere(lonDeg, latDeg);
    QList<Canyon> canyons;
    for (int i = 0; i < count; ++i) {
        // A middle near the centre, and a direction across it.
        Vec3 middle;
        do {
            middle = onSphere(rng.range(-180, 180), qRadiansToDegrees(std::asin(rng.range(-1, 1))));
        } while (std::acos(std::clamp(dot(middle, centre), -1.0, 1.0)) > qDegreesToRadians(spread));
        Vec3 helper = onSphere(rng.range(-180, 180), rng.range(-60, 60));
        Vec3 pole = cross(middle, helper);
        const double length = std::sqrt(dot(pole, pole));
        pole = {pole.x / length, pole.y / length, pole.z / length};
        canyons.append({pole, middle, rng.range(0.45, 1.0), width * rng.range(0.7, 1.3)});
    }
    const int w = map.width(), h = map.height();
    for (int y = 0; y < h; ++y) {
        const double lat = M_PI / 2 - (y + 0.5) / h * M_PI;
        auto *row = reinterpret_cast<QRgb *>(map.scanLine(y));
        for (int x = 0; x < w; ++x) {
            const double lon = (x + 0.5) / w * 2 * M_PI - M_PI;
            const Vec3 p{std::cos(lat) * std::cos(lon), std::cos(lat) * std::sin(lon), std::sin(lat)};
            double f = 1.0;
            for (const Canyon &c : canyons) {
                const double across = std::asin(std::clamp(dot(p, c.pole), -1.0, 1.0));
                if (std::abs(across) > c.halfWidth * 1.6)
                    continue;
                const double along = std::acos(std::clamp(dot(p, c.middle) / std::max(1e-9, std::cos(across)), -1.0, 1.0));
                if (along > c.halfLength)
                    continue;
                // Narrower towards the ends.
                const double taper = std::sqrt(1.0 - along / c.halfLength);
                const double d = std::abs(across) / (c.halfWidth * taper + 1e-9);
                if (d < 1.0)
                    f = std::min(f, 0.55 + 0.25 * d * d);
                else if (d < 1.6)
                    f = std::max(f, 1.0 + 0.22 * (1.0 - std::abs(d - 1.25) / 0.35));
            }
            if (f != 1.0) {
                const QRgb px = row[x];
                row[x] = qRgb(MP::byte(qRed(px) * f), MP::byte(qGreen(px) * f), MP::byte(qBlue(px) * f));
            }
        }
    }
}

// Ariel: bright ice with few craters, crossed by long valleys.
QImage ariel(QSize size)
{
    QImage map = mottled(size, QColor(200, 196, 190), 0.1, 101);
    Rng rng(101 * 13u);
    auto style = craters(45, 0.05, 0.22);
    CraterField::stamp(map, style, rng);
    cutCanyons(map, 1011, 9, 0, -40, 55, 0.035);
    return map;
}

// Umbriel: dark and full of old craters; on one of them (Wunda) lies a bright ring.
QImage umbriel(QSize size)
{
    QImage map = canyons(size, QColor(96, 94, 92), 0.10, 111, 320, 0.3);
    auto style = craters(0, 0.08, 0.3);
    const double wunda = 0.11; // its angular radius: 131 km across on a moon of 585 km radius
    CraterField::stampOne(map, 0, -10, wunda, style);
    const int w = map.width(), h = map.height();
    for (int y = 0; y < h; ++y) {
        const double lat = M_PI / 2 - (y + 0.5) / h * M_PI;
        auto *row = reinterpret_cast<QRgb *>(map.scanLine(y));
        for (int x = 0; x < w; ++x) {
            const double d = MP::distance((x + 0.5) / w * 2 * M_PI - M_PI, lat, 0, -10) / wunda;
            const double ring = 1.0 - MP::smooth(0.0, 0.22, std::abs(d - 0.68));
            if (ring > 0)
                row[x] = MP::blend(row[x], qRgb(226, 222, 214), ring * 0.95);
        }
    }
    return map;
}

// Titania: grey ice with craters, cut by valleys hundreds of kilometres long.
QImage titania(QSize size)
{
    QImage map = mottled(size, QColor(170, 160, 150), 0.12, 121);
    Rng rng(121 * 13u);
    auto style = craters(160, 0.06, 0.3);
    CraterField::stamp(map, style, rng);
    cutCanyons(map, 1211, 16, 0, 0, 180, 0.03);
    return map;
}

QImage miranda(QSize size)
{
    QImage map = MP::paint(size, [](double lon, double lat, double x, double y, double z) {
        const double n = Noise::fbm(x * 4, y * 4, z * 4, 91, 5);
        QRgb c = MP::shade(QColor(196, 196, 192), 0.95 + 0.1 * n);
        // The region the page's picture faces: an angular patch of parallel grooves bent into
        // a chevron, bounded on one side by a cliff.
        {
            const double lonc = qDegreesToRadians(-90.0), latc = qDegreesToRadians(-30.0);
            const double u = std::remainder(lon - lonc, 2 * M_PI) * std::cos(latc), v = lat - latc;
            const double box = std::max(std::abs(u) / 0.36, std::abs(v + 0.1 * u) / 0.3) + 0.12 * n;
            if (box < 1.0) {
                const double chevron = 0.9 * std::abs(u) + v;
                const double bands = std::sin(chevron * 34 + 3.5 * n);
                c = MP::blend(c, bands > 0 ? qRgb(226, 226, 222) : qRgb(120, 118, 112),
                              (1 - MP::smooth(0.85, 1.0, box)) * 0.55 * std::abs(bands));
            }
            // The cliff along the patch's lower edge: a dark line with a bright rim above it.
            const double cliff = std::abs(v + 0.1 * u + 0.3);
            if (std::abs(u) < 0.36 && cliff < 0.03)
                c = MP::blend(c, v + 0.1 * u + 0.3 > 0 ? qRgb(235, 235, 230) : qRgb(70, 70, 66), 1 - cliff / 0.03);
        }
        // Two more patchwork regions of bands (coronae), on the sides the pictures do not show.
        for (const auto &centre : {std::array<double, 2>{40, -20}, {160, 10}}) {
            const double d = MP::distance(lon, lat, centre[0], centre[1]);
            if (d < 0.5) {
                const double bands = std::sin(d * 30 + 6 * n + 2 * std::sin(lon * 3));
                c = MP::blend(c, bands > 0 ? qRgb(220, 220, 216) : qRgb(136, 134, 128),
                              (1 - MP::smooth(0.3, 0.5, d)) * 0.4 * std::abs(bands));
            }
        }
        return c;
    });
    Rng rng(7701);
    auto style = craters(140, 0.06);
    CraterField::stamp(map, style, rng);
    return map;
}

// The rock seed the pages use for Phobos.
constexpr uint32_t phobosSeed = 210;

QImage rock(QSize size, uint32_t seed, const QColor &tint)
{
    QImage map = mottled(size, tint, 0.22, seed, 3);
    Rng rng(seed);
    auto style = craters(220, 0.14, 0.45);
    style.relief = 0.8;
    if (seed == phobosSeed) // Stickney's place stays clear of the random craters
        style.clearings.append({20, 0, 0.5});
    CraterField::stamp(map, style, rng);
    if (seed == phobosSeed) {
        // Stickney: 9 km across on a moon 22 km long, on the side the pictures show.
        style.depth = 0.5;
        style.relief = 1.0;
        CraterField::stampOne(map, 20, 0, 0.41, style);
    }
    return map;
}

// Hyperion: so porous that it looks like a sponge. Deep craters with dark floors lie rim
// to rim, with hardly a patch of plain ground between them.
QImage hyperion(QSize size)
{
    QImage map = mottled(size, QColor(176, 162, 142), 0.15, 271, 3);
    Rng rng(2711);
    auto style = craters(1800, 0.11, 0.75);
    style.minRadius = 0.045;
    style.relief = 1.0;
    style.rayChance = 0;
    CraterField::stamp(map, style, rng);
    return map;
}

// A small moon whose craters lie half buried under a thick layer of dust: few, shallow
// and soft-edged, as on Deimos.
QImage dustyRock(QSize size, uint32_t seed, const QColor &tint)
{
    QImage map = mottled(size, tint, 0.16, seed, 3);
    Rng rng(seed);
    auto style = craters(40, 0.08, 0.12);
    style.relief = 0.25;
    CraterField::stamp(map, style, rng);
    return map;
}

const QRegularExpression &rockPattern()
{
    static const QRegularExpression re(QStringLiteral("^(rock|dustyrock)-(\\d{1,6})-([0-9a-f]{6})$"));
    return re;
}

} // namespace

bool IcyMoonSynth::knows(const QString &id)
{
    return ids().contains(id) || rockPattern().match(id).hasMatch();
}

QStringList IcyMoonSynth::ids()
{
    return {QStringLiteral("enceladus"), QStringLiteral("mimas"), QStringLiteral("iapetus"),
            QStringLiteral("ariel"), QStringLiteral("umbriel"), QStringLiteral("titania"),
            QStringLiteral("oberon"), QStringLiteral("miranda"), QStringLiteral("hyperion")};
}

QImage IcyMoonSynth::make(const QString &id, QSize size)
{
    if (id == QLatin1String("enceladus"))
        return enceladus(size);
    if (id == QLatin1String("mimas"))
        return mimas(size);
    if (id == QLatin1String("iapetus"))
        return iapetus(size);
    if (id == QLatin1String("ariel"))
        return ariel(size);
    if (id == QLatin1String("umbriel"))
        return umbriel(size);
    if (id == QLatin1String("titania"))
        return titania(size);
    if (id == QLatin1String("oberon"))
        return canyons(size, QColor(150, 136, 124), 0.12, 131, 360, 0.6);
    if (id == QLatin1String("miranda"))
        return miranda(size);
    if (id == QLatin1String("hyperion"))
        return hyperion(size);
    const auto match = rockPattern().match(id);
    if (match.hasMatch()) {
        const uint32_t seed = match.captured(2).toUInt();
        const QColor tint(QLatin1Char('#') + match.captured(3));
        return match.captured(1) == QLatin1String("dustyrock") ? dustyRock(size, seed, tint) : rock(size, seed, tint);
    }
    return {};
}
