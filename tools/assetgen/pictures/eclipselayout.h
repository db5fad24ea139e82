#pragma once

// Where the eclipse diagrams draw the Sun, the Moon and the Earth in line. The generator
// draws them here and the tests check against it that the eclipse pages' lines end on
// the body their label names.

#include <QList>
#include <QPair>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <QSizeF>
#include <QString>

namespace EclipseLayout {

struct Disc
{
    QPointF centre;
    double radius = 0;
};

struct Bodies
{
    Disc sun;
    Disc moon;
    Disc earth;
};

// The three bodies across a band: "lunar" puts the Earth between the Sun and the Moon;
// the other kinds put the Moon between the Sun and the Earth.
inline Bodies place(const QString &kind, QSizeF band)
{
    const double w = band.width(), h = band.height();
    Bodies bodies;
    bodies.sun = {QPointF(-w * 0.02, h * 0.5), h * 0.42};
    if (kind == QLatin1String("lunar")) {
        bodies.earth = {QPointF(w * 0.52, h * 0.5), h * 0.16};
        bodies.moon = {QPointF(w * 0.88, h * 0.5), h * 0.05};
    } else {
        bodies.moon = {QPointF(w * (kind == QLatin1String("sizes") ? 0.64 : 0.58), h * 0.5), h * 0.05};
        bodies.earth = {QPointF(w * 0.87, h * 0.5), h * 0.2};
    }
    return bodies;
}

// The shadows a body casts in a line-up: the core shadow (umbra), where the Sun is hidden
// whole, drawn darkest, inside the half shadow (penumbra), where part of it still shines.
struct Shadows
{
    QPolygonF umbra;
    QPolygonF penumbra;
    QPointF tip; // where the core shadow lands on the Earth
};

// The Earth's shadows in a lunar line-up: the core narrows behind the Earth, the half
// shadow widens; the Moon stands in the core.
inline Shadows earthShadows(const Bodies &bodies, QSizeF band)
{
    const double w = band.width(), h = band.height(), r = bodies.earth.radius;
    const QPointF top = bodies.earth.centre + QPointF(0, -r), bottom = bodies.earth.centre + QPointF(0, r);
    Shadows shadows;
    shadows.tip = QPointF(w, h * 0.5);
    shadows.umbra << top << QPointF(w, h * 0.5 - r * 0.55) << QPointF(w, h * 0.5 + r * 0.55) << bottom;
    shadows.penumbra << top << QPointF(w, h * 0.5 - r * 1.35) << QPointF(w, h * 0.5 + r * 1.35) << bottom;
    return shadows;
}

// The Moon's shadows when it stands between the Sun and the Earth: the core narrows from
// the Moon's edges to a point on the Earth's near side; the half shadow widens to the Earth.
inline Shadows moonShadows(const Bodies &bodies, QSizeF band)
{
    const double h = band.height();
    const QPointF moonTop = bodies.moon.centre + QPointF(0, -bodies.moon.radius);
    const QPointF moonBottom = bodies.moon.centre + QPointF(0, bodies.moon.radius);
    Shadows shadows;
    shadows.tip = QPointF(bodies.earth.centre.x() - bodies.earth.radius * 0.98, h * 0.5);
    shadows.umbra << moonTop << shadows.tip + QPointF(0, -1) << shadows.tip + QPointF(0, 1) << moonBottom;
    shadows.penumbra << moonTop << QPointF(shadows.tip.x(), h * 0.5 - h * 0.18) << QPointF(shadows.tip.x(), h * 0.5 + h * 0.18)
                     << moonBottom;
    return shadows;
}

// The Sun in the frames of the eclipse seen from the ground: the Moon crosses it.
inline Disc frameSun(QSizeF size)
{
    return {QPointF(size.width() * 0.5, size.height() * 0.42), size.width() * 0.2};
}

// Why the Moon turns red: the Sun's edge at the left, a gap, the Earth with its rim of
// air, and the Moon in the Earth's shadow at the right.
inline Bodies why(QSizeF size)
{
    const double w = size.width(), h = size.height();
    Bodies bodies;
    bodies.sun = {QPointF(-w * 0.12, h * 0.5), h * 0.3};
    bodies.earth = {QPointF(w * 0.5, h * 0.5), h * 0.17};
    bodies.moon = {QPointF(w * 0.87, h * 0.5), h * 0.065};
    return bodies;
}

// The rim of air around the Earth in that picture, as a share of the Earth's radius.
constexpr double airRim = 1.05;

// Where the Moon stands from the Sun's centre at a stage of a solar eclipse seen from the
// ground, in the Sun's radii (x right, y down).
inline QPointF stageOffset(const QString &stage)
{
    if (stage == QLatin1String("first"))
        return {1.55, -0.35};
    if (stage == QLatin1String("partial"))
        return {0.85, -0.35};
    if (stage == QLatin1String("crescent"))
        return {0.32, -0.12};
    if (stage == QLatin1String("diamond"))
        return {0.115, -0.05};
    if (stage == QLatin1String("last"))
        return {-1.2, 0.3};
    return {0, 0};
}

// The Moon is a little larger than the Sun in these pictures, so that it covers it whole.
constexpr double stageMoonScale = 1.04;

// The Sun of a stage picture: in the middle, its radius a share of the picture's width
// ("r" in the catalogue; small pictures of a whole series keep the Moon inside).
inline Disc stageSun(QSizeF size, double share = 0.26)
{
    return {QPointF(size.width() / 2.0, size.height() / 2.0), size.width() * share};
}

// The rows of a picture of the given kind, top to bottom: "both" compares a solar
// eclipse above with a lunar eclipse below.
inline QList<QPair<QString, QRectF>> rows(const QString &kind, QSizeF size)
{
    if (kind == QLatin1String("both")) {
        const double half = double(int(size.height()) / 2);
        return {{QStringLiteral("shadow"), QRectF(0, 0, size.width(), half)},
                {QStringLiteral("lunar"), QRectF(0, half, size.width(), half)}};
    }
    return {{kind, QRectF(QPointF(0, 0), size)}};
}

} // namespace EclipseLayout
