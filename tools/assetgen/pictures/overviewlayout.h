#pragma once

// Where the body chooser's overview draws the Sun's neighbours and how big: under each
// hot spot of the chooser page, at sizes from the body table on a shrunk scale that keeps
// their order (the picture carries its "niet op schaal" mark). The tests measure the
// drawing against it.

#include "bodytable.h"

#include <QList>
#include <QPointF>
#include <QRectF>
#include <QSize>
#include <QString>
#include <cmath>

namespace OverviewLayout {

inline const double areaWidth = 12015, areaHeight = 8385;

// The chooser's hot spots in twips (left, top, width, height) on its area, Sun first.
inline QList<QRectF> hotSpots()
{
    return {QRectF(0, 2520, 1095, 3495),   QRectF(1200, 4200, 495, 495),   QRectF(1800, 3840, 735, 855),
            QRectF(2520, 3840, 735, 855),  QRectF(3480, 3840, 495, 615),   QRectF(4080, 3240, 1335, 1455),
            QRectF(5400, 3360, 1335, 1215), QRectF(7200, 3360, 855, 855),  QRectF(9240, 3240, 735, 855),
            QRectF(10800, 3120, 375, 375)};
}

// The planets' map ids in the order of the hot spots after the Sun's.
inline QStringList bodies()
{
    return {QStringLiteral("mercurygrey"), QStringLiteral("venus"),   QStringLiteral("earth"),
            QStringLiteral("mars"),        QStringLiteral("jupiter"), QStringLiteral("saturn"),
            QStringLiteral("uranus"),      QStringLiteral("neptune"), QStringLiteral("pluto")};
}

inline QRectF spotOnPicture(int index, QSize size)
{
    const QRectF t = hotSpots().at(index);
    const double sx = size.width() / areaWidth, sy = size.height() / areaHeight;
    return QRectF(t.x() * sx, t.y() * sy, t.width() * sx, t.height() * sy);
}

// Pixels per unit of the shrunk scale: Saturn's rings, the widest thing drawn, just fill
// its hot spot's width.
inline double pixelsPerUnit(QSize size)
{
    const double ringRadius = spotOnPicture(6, size).width() / 2 * 0.96;
    return ringRadius / BodyTable::look(QStringLiteral("saturn")).ringOuter
        / std::pow(BodyTable::radiusKm(QStringLiteral("saturn")), 0.35);
}

// The globe radius (without rings) a body is drawn at.
inline double radius(const QString &body, QSize size)
{
    return BodyTable::shrunkRadius(body, pixelsPerUnit(size));
}

// Planet i (0 Mercury ... 8 Pluto): the Earth sits low left in its hot spot to leave room
// for the Moon at the top right.
inline QPointF centre(int i, QSize size)
{
    const QRectF spot = spotOnPicture(i + 1, size);
    return i == 2 ? spot.center() + QPointF(-spot.width() * 0.04, spot.height() * 0.05) : spot.center();
}

inline QPointF moonCentre(QSize size)
{
    const QRectF spot = spotOnPicture(3, size);
    return spot.center() + QPointF(spot.width() * 0.30, -spot.height() * 0.28);
}

} // namespace OverviewLayout
