#pragma once

#include <QRect>

class QWidget;

// What the desktop's assistive technology (a screen reader, a magnifier, switch access)
// learns of the program's widgets, over the accessibility bus.
namespace Accessibility {

// Installs the program's own accessible interfaces (once; later calls do nothing): the
// window names the page in front, a page names its subject, pictures and labels say what
// they show, and buttons report where they are in the display's pixels.
void install();

// A widget's place on the display in the display's own pixels. Qt reports places in its
// scaled (logical) pixels, which at a display scale of 2 would send a magnifier to half
// the distance.
QRect onDisplay(const QWidget *widget);

} // namespace Accessibility
