#pragma once

#include <QList>
#include <QPointF>
#include <QRectF>

class RecipeBook;

// The body chooser's overview of the Sun and the nine planets ("overview"), every body
// drawn under its hot spot, and the three small menu pictures ("menupicture",
// subject=planets|eclipse|telescope).
class Overview
{
public:
    static void addTo(RecipeBook &book);

    // The chooser's hot spots in twips (left, top, width, height) on its 12015 x 8385 area,
    // Sun first, Pluto last.
    static QList<QRectF> hotSpots();
};
