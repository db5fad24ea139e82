/*
 * Gives a window or page's place to assistive technology in display pixels.
 */
#include "pageaccessible.h"

#include "displayrect.h"

PageAccessible::PageAccessible(QWidget *widget, QAccessible::Role role) : QAccessibleWidget(widget, role) {}

QRect PageAccessible::rect() const
{
    return Accessibility::onDisplay(widget());
}
