#pragma once

#include <QColor>
#include <QString>

// How one body is to be shown: which map, seen from above which place, lit from where.
struct GlobeView {
    QString body = QStringLiteral("moon"); // map id, see MapLibrary
    double lon = 0;      // the place under the viewer, degrees
    double lat = 0;
    double rot = 0;      // turns the picture, degrees
    double phase = 0;    // angle between viewer and Sun seen from the body: 0 full, 90 half, 160 crescent
    double tilt = 180;   // where the light comes from in the picture: 0 right, 90 top, 180 left
    double ambient = 0.012;
    bool emissive = false;   // the Sun: it shines itself and darkens towards its edge
    bool clouds = false;     // Earth's clouds
    bool night = false;      // Earth's city lights on the night side
    int irregular = 0;       // a seed above 0 gives a lumpy outline (small moons)
    double elongation = 1.0; // width over height of a lumpy moon
    double contrast = 1.0;
    double saturation = 1.0;
    QColor tint;             // multiplies the colours when valid
    QColor halo;             // atmosphere glow around the edge when valid
    double haloWidth = 0.03; // as a share of the radius
};
