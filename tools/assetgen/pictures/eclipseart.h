#pragma once

#include <QImage>
#include <QPointF>

class AssetContext;
class QPainter;

// The pieces of every eclipse picture: the Sun with its glow, the Moon's dark disc, the
// corona and the diamond ring, and the Moon in the Earth's shadow.
class EclipseArt
{
public:
    // Share of the Sun's disc that the Moon covers, for discs of radius sunR and moonR
    // whose centres lie d apart.
    static double covered(double sunR, double moonR, double d);

    // The Sun partly covered by a dark Moon whose centre lies at moonOffset from the
    // Sun's centre (in pixels); the corona shows as the cover becomes total.
    static void solarEclipse(QPainter &p, AssetContext &ctx, QSize canvas, QPointF sunCentre, double sunR,
                             QPointF moonOffset, double moonR, bool showCorona);

    // The Moon lit by the Sun, with the Earth's shadow (a circle 2.7 times the Moon's size)
    // centred at shadowOffset from the Moon's centre: copper red in the core.
    static QImage shadowedMoon(AssetContext &ctx, QSize canvas, QPointF centre, double radius, QPointF shadowOffset);
};
