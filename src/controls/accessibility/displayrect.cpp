/*
 * Converts between Qt's logical places and the display's own pixels by scaling the distance from
 * the display's corner; fromDisplay reverses onDisplay, apart from rounding.
 */
#include "displayrect.h"

#include <QScreen>
#include <QWidget>

namespace {

// Qt keeps each display's corner where it is and scales everything beyond it.
QPoint displayCorner(const QWidget *widget)
{
    const QScreen *display = widget->screen();
    return display ? display->geometry().topLeft() : QPoint();
}

} // namespace

QRect Accessibility::onDisplay(const QWidget *widget)
{
    return onDisplay(widget, widget->rect());
}

QRect Accessibility::onDisplay(const QWidget *widget, QRect local)
{
    const qreal scale = widget->screen() ? widget->devicePixelRatioF() : 1.0;
    const QPoint corner = displayCorner(widget);
    // With the corner at (1920, 0) and a scale of 2, the logical point (2020, 50) becomes (2120,
    // 100).
    const QPointF topLeft = QPointF(widget->mapToGlobal(local.topLeft()) - corner) * scale + corner;
    // Rounded outwards, so that a scale such as 1.5 cuts off no edge.
    return QRectF(topLeft, QSizeF(local.size()) * scale).toAlignedRect();
}

QPoint Accessibility::fromDisplay(const QWidget *widget, QPoint point)
{
    const qreal scale = widget->screen() ? widget->devicePixelRatioF() : 1.0;
    const QPoint corner = displayCorner(widget);
    return widget->mapFromGlobal((QPointF(point - corner) / scale).toPoint() + corner);
}
