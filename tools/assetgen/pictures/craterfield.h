#pragma once

#include <QImage>
#include <QList>

class Rng;

// Stamps craters into an equirectangular map: dark floors, bright rims, rays for the
// young ones, and a baked low sun from the west so that the relief shows under any light.
class CraterField
{
public:
    // A round place (degrees, angular radius in radians) the random craters leave clear.
    struct Clearing {
        double lonDeg, latDeg, radius;
    };
    struct Style {
        int count = 300;
        double minRadius = 0.01;   // angular radius in radians
        double maxRadius = 0.12;
        double depth = 0.35;       // how much a floor darkens
        double relief = 0.5;       // strength of the baked shading
        double rayChance = 0.04;   // share of craters with bright rays
        QList<Clearing> clearings; // places a picture's label calls smooth
    };

    // Adds craters to a map (Format_RGB32) in place.
    static void stamp(QImage &map, const Style &style, Rng &rng);
    // One crater at the given place (degrees), for named features such as a huge basin.
    static void stampOne(QImage &map, double lonDeg, double latDeg, double radius,
                         const Style &style, bool rays = false);
};
