#pragma once

#include <QPixmap>
#include <QRect>

class QWidget;

// Copies what the program itself draws in a rectangle of global coordinates (layout pixels),
// at the display's own resolution, by rendering the page again: never from the display,
// whose contents a desktop may hide from the program (XWayland hands out a black but valid
// picture) or cover with another window. Whatever lies beyond the page's edge is black.
class ScreenCapture
{
public:
    static QPixmap copy(const QWidget &page, const QRect &globalRect);
};
