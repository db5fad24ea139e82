#pragma once

// Where Pluto's bright heart lies on its map: the generator paints the plain of ice inside
// this curve and the tests check the rendered globes against it.

#include <cmath>

namespace PlutoHeart {

constexpr double kLon = 178;  // the heart's centre, degrees east
constexpr double kLat = 14;   // degrees north
constexpr double kSize = 29;  // degrees of arc for one unit of the curve

// The place (degrees) in the curve's own units: u to the east, v to the north.
inline void toCurve(double lonDeg, double latDeg, double *u, double *v)
{
    *u = std::remainder(lonDeg - kLon, 360.0) * std::cos(kLat * M_PI / 180) / kSize;
    *v = (latDeg - kLat) / kSize;
}

// The heart curve, point down: below zero inside, above zero outside. Its lobes reach
// about v = 1.2 on either side of a notch at v = 1, its point lies at v = -1.
inline double curve(double u, double v)
{
    return std::pow(u * u + v * v - 1, 3) - u * u * v * v * v;
}

} // namespace PlutoHeart
