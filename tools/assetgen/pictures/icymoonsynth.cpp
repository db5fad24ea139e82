#include "icymoonsynth.h"

#include "craterfield.h"
#include "mappainter.h"
#include "noise.h"
#include "rng.h"

#include <QRegularExpression>
#include <QtMath>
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
        // The blue "tiger stripes" around the south pole.
        const double south = MP::smooth(-0.95, -1.25, lat);
        const double stripes = std::pow(std::abs(std::sin(z * 40 + 4 * n)), 10.0);
        return MP::blend(c, qRgb(120, 170, 210), south * stripes * 0.8);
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
    // Herschel: a third of the moon wide, with a central peak.
    style.depth = 0.45;
    style.relief = 0.9;
    CraterField::stampOne(map, -76, 0, 0.42, style);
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
        const QRgb dark = MP::shade(QColor(62, 44, 32), 0.9 + 0.2 * n);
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

QImage miranda(QSize size)
{
    QImage map = MP::paint(size, [](double lon, double lat, double x, double y, double z) {
        const double n = Noise::fbm(x * 4, y * 4, z * 4, 91, 5);
        QRgb c = MP::shade(QColor(196, 196, 192), 0.95 + 0.1 * n);
        // Three patchwork regions of parallel bright and dark bands (coronae).
        for (const auto &centre : {std::array<double, 2>{-90, -30}, {40, -20}, {160, 10}}) {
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

QImage rock(QSize size, uint32_t seed, const QColor &tint)
{
    QImage map = mottled(size, tint, 0.22, seed, 3);
    Rng rng(seed);
    auto style = craters(220, 0.14, 0.45);
    style.relief = 0.8;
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
            QStringLiteral("oberon"), QStringLiteral("miranda")};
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
        return canyons(size, QColor(200, 196, 190), 0.12, 101, 160, 0.25);
    if (id == QLatin1String("umbriel"))
        return canyons(size, QColor(96, 94, 92), 0.10, 111, 320, 0.3);
    if (id == QLatin1String("titania"))
        return canyons(size, QColor(170, 160, 150), 0.14, 121, 260, 0.35);
    if (id == QLatin1String("oberon"))
        return canyons(size, QColor(150, 136, 124), 0.12, 131, 360, 0.6);
    if (id == QLatin1String("miranda"))
        return miranda(size);
    const auto match = rockPattern().match(id);
    if (match.hasMatch()) {
        const uint32_t seed = match.captured(2).toUInt();
        const QColor tint(QLatin1Char('#') + match.captured(3));
        return match.captured(1) == QLatin1String("dustyrock") ? dustyRock(size, seed, tint) : rock(size, seed, tint);
    }
    return {};
}
