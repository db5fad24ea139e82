/*
 * Keeps a page's text and caret and tells assistive technology when either changes. Taking the
 * focus pulls fresh text from the source, if one is set, through setText. Unchanged text or an
 * unmoved caret sends no event.
 */
#include "pagetextview.h"

#include <QAccessible>
#include <algorithm>

PageTextView::PageTextView(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("pageText"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

void PageTextView::setText(const QString &text)
{
    if (text == m_text)
        return;
    const QString old = m_text;
    m_text = text;
    // Text and caret are both renewed before the event goes out, so a listener that asks back gets
    // the new state.
    m_cursor = 0;
    QAccessibleTextUpdateEvent event(this, 0, old, m_text);
    QAccessible::updateAccessibility(&event);
}

void PageTextView::focusInEvent(QFocusEvent *event)
{
    if (m_source)
        setText(m_source());
    QWidget::focusInEvent(event);
}

void PageTextView::setCursorPosition(int position)
{
    position = std::clamp(position, 0, int(m_text.size()));
    if (position == m_cursor)
        return;
    m_cursor = position;
    QAccessibleTextCursorEvent event(this, position);
    QAccessible::updateAccessibility(&event);
}
