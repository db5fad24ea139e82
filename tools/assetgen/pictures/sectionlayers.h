#pragma once

// Where a cut-away picture shows each named part of a body. The generator paints the
// layers from this table and the tests check against it that every connector line on the
// pages ends in the part its label names, so the two can never drift apart.

#include <QList>
#include <QPointF>
#include <QString>
#include <QtMath>
#include <cmath>

namespace SectionLayers {

// The wedge cut out of the globe, in degrees counter-clockwise from the right.
constexpr double defaultFrom = -35;
constexpr double defaultSpan = 115;
constexpr double defaultRadius = 0.42; // the body's radius as a share of the picture's smaller side

struct Part
{
    enum class Seen {
        CutFace, // a layer, seen only on the cut face of the wedge
        Surface, // the uncut outside of the globe
        Around   // a shell around the body, seen at every angle
    };
    QString name;
    double inner; // radii as shares of the body's radius
    double outer;
    Seen seen = Seen::CutFace;
};

// The layers from the centre out, then the parts seen outside the cut. Bodies drawn by
// the same map share the table of the body they show ("mercurygrey" is Mercury).
inline QList<Part> partsOf(const QString &body)
{
    using S = Part::Seen;
    if (body == QLatin1String("earth"))
        return {{"binnenkern", 0, 0.20}, {"buitenkern", 0.20, 0.55}, {"mantel", 0.55, 0.93}, {"korst", 0.93, 1.0}};
    if (body == QLatin1String("mars"))
        return {{"kern", 0, 0.50}, {"mantel", 0.50, 0.92}, {"korst", 0.92, 1.0}};
    if (body == QLatin1String("moon"))
        return {{"kern", 0, 0.22}, {"mantel", 0.22, 0.92}, {"korst", 0.92, 1.0}};
    if (body == QLatin1String("mercury") || body == QLatin1String("mercurygrey"))
        return {{"kern", 0, 0.83}, {"mantel", 0.83, 0.96}, {"korst", 0.96, 1.0}};
    if (body == QLatin1String("venus"))
        return {{"kern", 0, 0.52}, {"mantel", 0.52, 0.93}, {"korst", 0.93, 1.0}};
    if (body == QLatin1String("jupiter"))
        return {{"kern", 0, 0.16}, {"metallische waterstof", 0.16, 0.78}, {"vloeibare waterstof", 0.78, 0.90},
                {"atmosfeer", 0.90, 1.0}};
    if (body == QLatin1String("saturn"))
        return {{"kern", 0, 0.22}, {"metallische waterstof", 0.22, 0.60}, {"vloeibare waterstof", 0.60, 0.90},
                {"atmosfeer", 0.90, 1.0}};
    if (body == QLatin1String("uranus") || body == QLatin1String("neptune"))
        return {{"kern", 0, 0.28}, {"mantel", 0.28, 0.76}, {"atmosfeer", 0.76, 1.0}};
    if (body == QLatin1String("pluto"))
        return {{"kern", 0, 0.55}, {"mantel", 0.55, 0.82}, {"korst", 0.82, 1.0}};
    // The Sun: the layers inside, the visible surface, the thin red chromosphere drawn
    // just outside it and the corona's glow.
    return {{"kern", 0, 0.25},
            {"stralingszone", 0.25, 0.70},
            {"convectiezone", 0.70, 1.0},
            {"fotosfeer", 0, 1.0, S::Surface},
            {"chromosfeer", 1.0, 1.03, S::Around},
            {"corona", 1.06, 1.6, S::Around}};
}

// The height of the drawn globe against its width: the giants spin fast and are flattened
// at the poles (seen from just above the equator, as the cut-away pictures show them). The
// wedge and its layers are squeezed the same way so that they stay inside the globe.
inline double squash(const QString &body)
{
    if (body == QLatin1String("saturn"))
        return 0.905;
    if (body == QLatin1String("jupiter"))
        return 0.93;
    return 1.0;
}

// A point of a squeezed picture moved to where it lies on the round drawing contains() knows.
inline QPointF unsquashed(QPointF point, QPointF centre, double squash)
{
    return QPointF(point.x(), centre.y() + (point.y() - centre.y()) / squash);
}

// Whether a point of a picture lies in a part. centre and radius in the picture's pixels;
// a margin (share of the radius) keeps points off the part's very edges.
inline bool contains(const Part &part, QPointF point, QPointF centre, double radius, double from = defaultFrom,
                     double span = defaultSpan, double margin = 0.01)
{
    const QPointF d = point - centre;
    const double distance = std::hypot(d.x(), d.y()) / radius;
    double angle = qRadiansToDegrees(std::atan2(-d.y(), d.x())) - from;
    angle = std::fmod(angle + 720.0, 360.0);
    const bool onCutFace = angle > 1 && angle < span - 1;
    const bool inShell = distance > part.inner + (part.inner > 0 ? margin : 0) && distance < part.outer - margin;
    switch (part.seen) {
    case Part::Seen::CutFace:
        return onCutFace && inShell;
    case Part::Seen::Surface:
        return !onCutFace && inShell;
    case Part::Seen::Around:
        return distance > part.inner && distance < part.outer;
    }
    return false;
}

} // namespace SectionLayers
