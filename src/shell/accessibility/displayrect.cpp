#include "displayrect.h"

#include <QScreen>
#include <QWidget>

QRect Accessibility::onDisplay(const QWidget *widget)
{
    const QRect logical(widget->mapToGlobal(QPoint(0, 0)), widget->size());
    const QScreen *display = widget->screen();
    if (!display)
        return logical;
    // Qt keeps each display's corner where it is and scales everything beyond it.
    const qreal scale = widget->devicePixelRatioF();
    const QPoint corner = display->geometry().topLeft();
    const QPointF topLeft = QPointF(logical.topLeft() - corner) * scale + corner;
    return QRectF(topLeft, QSizeF(logical.size()) * scale).toAlignedRect();
}
