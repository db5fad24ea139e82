#pragma once

#include <QPixmap>
#include <QRect>

class QWidget;

// Copies what the display shows in a rectangle of global coordinates (layout pixels),
// at the display's own resolution. Where the platform cannot capture the display, the
// program's own window is rendered instead. Whatever lies beyond the display's edge is black.
class ScreenCapture
{
public:
    static QPixmap copy(const QWidget &window, const QRect &globalRect);
};
