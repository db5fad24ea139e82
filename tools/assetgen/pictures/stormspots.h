#pragma once

// Storms painted on a planet's globe where its map shows none: dark spots and bright
// clouds, given in a picture's settings as
//   storms=dark@LON,LAT,WIDTH,HEIGHT;bright@LON,LAT,WIDTH,HEIGHT...
// (degrees; WIDTH along the latitude circle, HEIGHT north to south). The generator paints
// them and the tests look for them at the same places.

#include <QList>
#include <QString>
#include <QStringList>
#include <cmath>

namespace StormSpots {

struct Storm
{
    bool dark = true;
    double lon = 0, lat = 0; // degrees
    double width = 10, height = 5;

    // How much of the storm covers a place (degrees): 1 in its middle, 0 outside, with a
    // soft edge.
    double cover(double placeLon, double placeLat) const
    {
        const double dx = std::remainder(placeLon - lon, 360.0) * std::cos(lat * M_PI / 180) / (width / 2);
        const double dy = (placeLat - lat) / (height / 2);
        const double e = dx * dx + dy * dy;
        return e >= 1 ? 0 : (e <= 0.15 ? 1 : std::pow((1 - e) / 0.85, 1.5));
    }
};

inline QList<Storm> parse(const QString &text)
{
    QList<Storm> storms;
    for (const QString &item : text.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QString kind = item.section(QLatin1Char('@'), 0, 0);
        const QStringList values = item.section(QLatin1Char('@'), 1).split(QLatin1Char(','));
        if ((kind != QLatin1String("dark") && kind != QLatin1String("bright")) || values.size() != 4)
            continue;
        storms.append({kind == QLatin1String("dark"), values[0].toDouble(), values[1].toDouble(), values[2].toDouble(),
                       values[3].toDouble()});
    }
    return storms;
}

} // namespace StormSpots
