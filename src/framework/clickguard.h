#pragma once

#include <QObject>

// Lets a screen ignore the mouse for a double-click's time after it has been shown. Children
// double-click, and the continue and back pictures sit at the same place on one page after
// another: without the guard the second click of a double-click would land on the next
// page's button and skip a page. Keys are not held back. Installed on the application, it
// sees every press, on whatever widget of a screen it lands.
class ClickGuard : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};
