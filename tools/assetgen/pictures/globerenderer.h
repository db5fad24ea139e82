#pragma once

#include "globeview.h"

#include <QImage>
#include <QPointF>
#include <QSize>

class MapLibrary;
class XPlanetRunner;

// Draws a body from its map: xplanet wraps the map around the sphere, this class adds the
// light (phases, terminator, the Sun's darkening edge), clouds, city lights, atmosphere
// and a smooth edge. The result has a transparent background.
class GlobeRenderer
{
public:
    GlobeRenderer(MapLibrary &maps, XPlanetRunner &xplanet);

    // radius: the equatorial radius in pixels.
    QImage render(const GlobeView &view, QSize canvas, QPointF centre, double radius, QString *error);

    // Saturn and its rings as xplanet lights them: ringRadius is the outer edge of the
    // rings in pixels (the planet's radius is about 0.44 of it); latitude of the viewer,
    // local time of the place under the viewer (12 full, 15 or 9 a shadow on the rings).
    QImage renderSaturn(QSize canvas, QPointF centre, double ringRadius, double latitude, double localTime,
                        double rot, QString *error);
    // The same with the globe's equatorial radius in pixels, for pictures that compare its
    // size with other bodies: the rings reach as far out as xplanet draws them.
    QImage renderSaturnGlobe(QSize canvas, QPointF centre, double globeRadius, double latitude, double localTime,
                             double rot, QString *error);

    // Flattening of the gas giants; 0 for the others.
    static double flattening(const QString &body);
    // The shape xplanet should use for a map id.
    static QString shapeBody(const QString &body);

private:
    QImage drawSaturn(QSize canvas, QPointF centre, double radiusPercent, double latitude, double localTime,
                      double rot, QString *error);

    MapLibrary &m_maps;
    XPlanetRunner &m_xplanet;
};
