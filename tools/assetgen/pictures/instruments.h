#pragma once

#include <QColor>
#include <QPointF>
#include <QRectF>

class QPainter;

// Drawings of the things a sky watcher uses and of the sky watcher: a small telescope on
// its tripod, binoculars, an observatory with its dome, and a child in a few poses.
class Instruments
{
public:
    // A refractor on a tripod, standing in the box, its tube raised by the given angle;
    // finderCovered puts a red cap on the small finder telescope, as when the Sun is projected.
    static void telescope(QPainter &p, const QRectF &box, double angleDeg = 35, const QColor &tube = QColor(235, 235, 240),
                          bool finderCovered = false);
    // Binoculars seen from the front and a little above, filling the box.
    static void binoculars(QPainter &p, const QRectF &box);
    // A white observatory building with its dome, the slit open towards the sky.
    static void observatory(QPainter &p, const QRectF &box, bool open = true);

    enum class Pose { LookingUp, Binoculars, Glasses, Pointing, HoldingCard };
    // A child seen from the side, facing right, feet at the given point. HoldingCard looks
    // down at the hands held out in front, where cardHand says.
    static void child(QPainter &p, QPointF feet, double height, Pose pose, const QColor &color = QColor(20, 24, 40));
    // Where the hands of a figure of that height holding a card meet, from its feet.
    static QPointF cardHand(QPointF feet, double height);
};
