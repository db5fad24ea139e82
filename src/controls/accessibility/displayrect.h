#pragma once

#include <QPoint>
#include <QRect>

class QWidget;

namespace Accessibility {

// A widget's place on the display in the display's own pixels. Qt reports places in its
// scaled (logical) pixels, which at a display scale of 2 would send a magnifier that follows
// the focus to half the distance.
QRect onDisplay(const QWidget *widget);
// A rectangle in the widget's own coordinates, on the display in the display's pixels.
QRect onDisplay(const QWidget *widget, QRect local);
// A point on the display, in the display's pixels, in the widget's own coordinates.
QPoint fromDisplay(const QWidget *widget, QPoint point);

} // namespace Accessibility
