/*
 * Darkens and lightens the pixels of an equirectangular map so that it seems covered with craters.
 * stamp() draws a random size, place and ray flag for each crater, drops those too near a clearing
 * and hands the others to stampOne(). That method finds the box of pixels a crater can touch,
 * measures each pixel's distance on the sphere and scales its colour by what profile() gives.
 * Craters multiply what is already there, so overlapping ones add up and a map must be stamped
 * once.
 */
#include "craterfield.h"

#include "rng.h"

#include <QtMath>
#include <algorithm>
#include <cmath>

namespace {

struct Vec {
    double x, y, z;
};

// Takes radians and gives a unit vector with z towards the north pole, so the dot product of two
// of them is the cosine of the angle between the places.
Vec fromLonLat(double lon, double lat)
{
    return {std::cos(lat) * std::cos(lon), std::cos(lat) * std::sin(lon), std::sin(lat)};
}

// The brightness change at relative distance d from the centre (1 = the rim), and the
// slope used for the baked shading.
void profile(double d, double *albedo, double *slope)
{
    // The brightness pieces meet without a step: -0.775 at 0.75, 0.825 at the rim, 0 at 1.5. The
    // slope changes sign at the rim, from -2 to 1.6. Outside 1.5 nothing changes, which is why
    // stampOne() stops there when there are no rays.
    if (d < 0.75) {
        *albedo = -1.0 + 0.3 * d;
        *slope = d < 0.5 ? 0.0 : -(d - 0.5) * 2.0;
    } else if (d < 1.0) {
        const double t = (d - 0.75) / 0.25;
        *albedo = -0.775 + 1.6 * t;
        *slope = -0.5 - 1.5 * t;
    } else if (d < 1.5) {
        const double t = (d - 1.0) / 0.5;
        *albedo = 0.825 * (1 - t) * (1 - t);
        *slope = 1.6 * (1 - t);
    } else {
        *albedo = 0;
        *slope = 0;
    }
}

int clampByte(double v) { return v < 0 ? 0 : (v > 255 ? 255 : int(v)); }

} // namespace

void CraterField::stampOne(QImage &map, double lonDeg, double latDeg, double radius,
                           const Style &style, bool rays)
{
    const int w = map.width(), h = map.height();
    const double lon0 = qDegreesToRadians(lonDeg), lat0 = qDegreesToRadians(latDeg);
    const Vec c = fromLonLat(lon0, lat0);
    // Local east direction at the centre, for the baked light from the west.
    const Vec east{-std::sin(lon0), std::cos(lon0), 0};
    const double reach = radius * (rays ? 4.0 : 1.5);
    const int y0 = qBound(0, int((M_PI / 2 - (lat0 + reach)) / M_PI * h) - 1, h - 1);
    const int y1 = qBound(0, int((M_PI / 2 - (lat0 - reach)) / M_PI * h) + 1, h - 1);
    // Meridians close up towards the poles, so the width is taken at the crater's edge nearest a
    // pole. At latitude 60 degrees with a reach of 0.15 the cosine is about 0.365 and the half
    // width 0.41 radians. The floor of 0.05 avoids dividing by zero at the pole.
    const double cosLat = std::max(0.05, std::cos(std::min(M_PI / 2, std::abs(lat0) + reach)));
    const double lonReach = std::min(M_PI, reach / cosLat);
    const int xs = int((lon0 - lonReach + M_PI) / (2 * M_PI) * w) - 1;
    const int xe = int((lon0 + lonReach + M_PI) / (2 * M_PI) * w) + 1;
    for (int y = y0; y <= y1; ++y) {
        const double lat = M_PI / 2 - (y + 0.5) / h * M_PI;
        auto *row = reinterpret_cast<QRgb *>(map.scanLine(y));
        for (int xx = xs; xx <= xe; ++xx) {
            // Columns may run past either side of the map and wrap round: on a map 360 wide,
            // column -3 is column 357.
            const int x = ((xx % w) + w) % w;
            const double lon = (xx + 0.5) / w * 2 * M_PI - M_PI;
            const Vec p = fromLonLat(lon, lat);
            const double dot = qBound(-1.0, p.x * c.x + p.y * c.y + p.z * c.z, 1.0);
            const double d = std::acos(dot) / radius;
            if (d > (rays ? 4.0 : 1.5))
                continue;
            double albedo = 0, slope = 0;
            profile(d, &albedo, &slope);
            // Cosine of the direction from the centre, 1 due east and -1 due west; the lower limit
            // avoids dividing by zero at the centre itself.
            const double eastness = (p.x * east.x + p.y * east.y) / std::max(1e-6, std::sin(d * radius));
            double change = style.depth * albedo * 0.5 + style.relief * slope * eastness * 0.35;
            if (rays && d > 1.0) {
                const double angle = std::atan2(p.z - c.z, (p.x - c.x) * east.x + (p.y - c.y) * east.y);
                // Gives fourteen narrow spokes, turned by the longitude so that craters differ;
                // they fade to nothing at distance 4, where the loop stops.
                const double spoke = std::pow(std::abs(std::sin(angle * 7.0 + lonDeg)), 12.0);
                change += 0.35 * spoke * (1.0 - (d - 1.0) / 3.0);
            }
            const QRgb px = row[x];
            const double f = 1.0 + change;
            row[x] = qRgb(clampByte(qRed(px) * f), clampByte(qGreen(px) * f), clampByte(qBlue(px) * f));
        }
    }
}

void CraterField::stamp(QImage &map, const Style &style, Rng &rng)
{
    for (int i = 0; i < style.count; ++i) {
        // Small craters are far more common than big ones.
        const double t = std::pow(rng.uniform(), 3.0);
        const double radius = style.minRadius + (style.maxRadius - style.minRadius) * t;
        const double lon = rng.range(-180, 180);
        // The arcsine spreads craters evenly over the sphere's area; an even draw of latitude
        // would crowd them at the poles.
        const double lat = qRadiansToDegrees(std::asin(rng.range(-1, 1)));
        // The draw comes before the size test, so each crater uses up the same draws and a
        // clearing doesn't move the others.
        const bool rays = rng.uniform() < style.rayChance && radius < style.maxRadius * 0.5;
        const bool inClearing = std::any_of(style.clearings.cbegin(), style.clearings.cend(), [&](const Clearing &c) {
            const double a = qDegreesToRadians(lat), b = qDegreesToRadians(c.latDeg);
            const double d = std::acos(std::clamp(std::sin(a) * std::sin(b) + std::cos(a) * std::cos(b)
                                                      * std::cos(qDegreesToRadians(lon - c.lonDeg)), -1.0, 1.0));
            return d < c.radius + radius * 1.3;
        });
        if (!inClearing)
            stampOne(map, lon, lat, radius, style, rays);
    }
}
