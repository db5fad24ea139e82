#pragma once

// Where a size comparison picture draws its two bodies. The generator draws them here and
// the tests check against it that the fact sheets' lines end on the body their label names.

#include "bodytable.h"

#include <QHash>
#include <QPointF>
#include <QSizeF>
#include <QString>
#include <algorithm>

namespace ComparisonLayout {

// Equatorial radius in kilometres of the bodies the program shows (0: unknown).
inline double radiusKm(const QString &body)
{
    return BodyTable::radiusKm(body);
}

struct Disc
{
    QPointF centre;
    double radius = 0;
};

struct Placement
{
    Disc earth;
    Disc other;
};

// The larger body on the right, the smaller on the left, at their true relative size and
// apart, so that the two can be compared.
inline Placement place(const QString &body, QSizeF size)
{
    const double w = size.width(), h = size.height();
    const double earth = radiusKm(QStringLiteral("earth")), other = radiusKm(body);
    const double ratio = std::min(other, earth) / std::max(other, earth);
    Disc big;
    if (body == QLatin1String("sun")) {
        // The Sun is too big to show whole: its edge fills the right of the picture.
        big.radius = h * 2.6;
        big.centre = QPointF(w * 0.62 + big.radius, h * 0.5);
    } else if (body == QLatin1String("saturn")) {
        // The globe at its true size; its rings reach 2.3 times as far, clear of the Earth.
        big.radius = w * 0.15;
        big.centre = QPointF(w * 0.62, h * 0.5);
    } else {
        // Both whole and side by side, a gap between them and at either edge.
        big.radius = std::min({h * 0.44, w * 0.3, w * 0.41 / (1 + ratio)});
        big.centre = QPointF(w - big.radius - w * 0.06, h * 0.5);
    }
    Disc small;
    small.radius = std::max(1.5, big.radius * ratio);
    small.centre = QPointF(std::max(small.radius + w * 0.06, std::min(w * 0.2, big.centre.x() - big.radius - small.radius - w * 0.06)),
                           h * 0.5);
    return other > earth ? Placement{small, big} : Placement{big, small};
}

// The close view of Neptune's Great Dark Spot: the storm in the middle of the view, as wide
// as the Earth, and (withEarth) the whole Earth beside it at the same scale, the two
// spread evenly across the picture.
struct DarkSpot
{
    QPointF spot;       // the storm's centre, also the centre of the view
    double halfWidth;   // half the storm's width (its height is half its width)
    double planetRadius;
    Disc earth;         // radius 0 without the Earth
};
inline DarkSpot darkSpot(QSizeF size, bool withEarth)
{
    const double w = size.width(), h = size.height();
    DarkSpot d;
    d.planetRadius = std::min(w, h) * (withEarth ? 1.2 : 1.3);
    const double er = d.planetRadius * radiusKm(QStringLiteral("earth")) / radiusKm(QStringLiteral("neptune"));
    d.halfWidth = er;
    if (!withEarth) {
        d.spot = QPointF(w / 2, h / 2);
        return d;
    }
    const double margin = (w - 4 * er) / 3;
    d.spot = QPointF(margin + er, h / 2);
    d.earth = {QPointF(w - margin - er, h / 2), er};
    return d;
}

} // namespace ComparisonLayout
