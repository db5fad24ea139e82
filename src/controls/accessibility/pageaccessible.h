#pragma once

#include <QAccessibleWidget>

// The program's window or one page in it: a window (frame) or a pane named after the page,
// placed in the display's pixels.
class PageAccessible : public QAccessibleWidget
{
public:
    PageAccessible(QWidget *widget, QAccessible::Role role);

    QRect rect() const override;
};
