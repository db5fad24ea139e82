#pragma once

#include <QColor>
#include <QFont>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <cstdint>

class QImage;
class QPainter;

// Small drawing helpers shared by the diagrams and scenes.
class PainterKit
{
public:
    // The Sun's soft outer glow (a faint corona) behind a disc.
    static void sunGlow(QPainter &p, QPointF centre, double radius, double strength = 1.0);
    // Glowing loops of gas standing on the Sun's edge.
    static void prominences(QPainter &p, QPointF centre, double radius, int count, uint64_t seed);
    // The corona of a total eclipse: streamers and a pearly glow.
    static void corona(QPainter &p, QPointF centre, double radius, uint64_t seed, double strength = 1.0);
    // A ball lit from a direction (degrees: 0 right, 90 top), for simple diagrams.
    static void ball(QPainter &p, QPointF centre, double radius, const QColor &color, double lightDeg = 135,
                     double ambient = 0.25);
    // A straight arrow with a filled head.
    static void arrow(QPainter &p, QPointF from, QPointF to, const QColor &color, double width,
                      double head = 0);
    // Text in Liberation Sans (Arial's metrics), centred on a point unless align says otherwise;
    // returns the box it covers.
    static QRectF text(QPainter &p, const QString &text, QPointF at, double pixelSize, const QColor &color,
                     bool bold = false, Qt::Alignment align = Qt::AlignCenter);
    static QFont font(double pixelSize, bool bold = false);
    // A vertical colour gradient filling a rectangle.
    static void sky(QPainter &p, const QRectF &rect, const QColor &top, const QColor &bottom);
    // A dark blue-black night sky with faint random stars (for scenes, not star maps).
    static void nightSky(QImage &image, uint64_t seed, int count, const QColor &top, const QColor &bottom);
    // A bright round light with glow (the Sun seen from afar, a bright planet).
    static void glowDot(QPainter &p, QPointF centre, double radius, const QColor &color, double glow = 4.0);
};
