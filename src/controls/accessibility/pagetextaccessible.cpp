/*
 * Answers assistive technology's queries about a page's text from the PageTextView it wraps. No
 * text or caret is kept here, so an answer reflects the view at that moment. Caret moves are
 * handed to the view, which clamps them and sends the event.
 */
#include "pagetextaccessible.h"

#include "displayrect.h"
#include "pagetextview.h"

PageTextAccessible::PageTextAccessible(PageTextView *view) : QAccessibleWidget(view, QAccessible::EditableText) {}

PageTextView *PageTextAccessible::view() const
{
    return static_cast<PageTextView *>(widget());
}

void *PageTextAccessible::interface_cast(QAccessible::InterfaceType type)
{
    // The text interface is a second base class at another address than the object itself, so the
    // cast must come before the pointer turns into void.
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface *>(this);
    return QAccessibleWidget::interface_cast(type);
}

QAccessible::State PageTextAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.readOnly = true;
    state.multiLine = true;
    return state;
}

QRect PageTextAccessible::rect() const
{
    return Accessibility::onDisplay(widget());
}

QString PageTextAccessible::text(QAccessible::Text kind) const
{
    if (kind == QAccessible::Value)
        return view()->text();
    return QAccessibleWidget::text(kind);
}

void PageTextAccessible::selection(int, int *startOffset, int *endOffset) const
{
    *startOffset = *endOffset = 0;
}

int PageTextAccessible::cursorPosition() const
{
    return view()->cursorPosition();
}

void PageTextAccessible::setCursorPosition(int position)
{
    view()->setCursorPosition(position);
}

QString PageTextAccessible::text(int startOffset, int endOffset) const
{
    // The offsets are a start and an end while mid wants a length: text(3, 8) takes 5 characters
    // from 3.
    return view()->text().mid(startOffset, endOffset - startOffset);
}

int PageTextAccessible::characterCount() const
{
    return int(view()->text().size());
}

QRect PageTextAccessible::characterRect(int) const
{
    // The text is not drawn as one: every character lies on the page.
    return rect();
}

int PageTextAccessible::offsetAtPoint(const QPoint &) const
{
    // No character has a place of its own, so no point leads to an offset.
    return -1;
}

QString PageTextAccessible::attributes(int offset, int *startOffset, int *endOffset) const
{
    *startOffset = *endOffset = offset;
    return {};
}
