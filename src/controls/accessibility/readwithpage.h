#pragma once

#include <QVariant>
#include <QWidget>

// Widgets whose text or description the page's text reads (see PageTextView): screen
// readers skip them as objects of their own, so that nothing is heard twice.
namespace ReadWithPage {

inline constexpr char Property[] = "korvalindeReadWithPage";

inline void mark(QWidget *widget, bool read)
{
    widget->setProperty(Property, read ? QVariant(true) : QVariant());
}

inline bool isMarked(const QWidget *widget)
{
    return widget->property(Property).toBool();
}

} // namespace ReadWithPage
