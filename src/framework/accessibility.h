#pragma once

#include "controls/accessibility/displayrect.h"

// What the desktop's assistive technology (a screen reader, a magnifier, switch access)
// learns of the program's widgets, over the accessibility bus.
namespace Accessibility {

// Installs the program's own accessible interfaces for its window, its pages, its buttons,
// its text boxes and its lists (once; later calls do nothing): the window is a frame named
// after the page in front, a page a pane named after its subject, and all report their places in the
// display's pixels. Pictures and labels install their own (see PointerTarget).
void install();

} // namespace Accessibility
