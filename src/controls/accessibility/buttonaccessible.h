#pragma once

#include <QAccessibleWidget>

class QAbstractButton;

// A push button or an option button as assistive technology sees it: its name (the
// accessible name, else its text), whether it is checked, the press or toggle action, and
// its place in the display's pixels.
class ButtonAccessible : public QAccessibleWidget
{
public:
    explicit ButtonAccessible(QAbstractButton *button);

    QString text(QAccessible::Text kind) const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    QRect rect() const override;
    QStringList actionNames() const override;
    void doAction(const QString &action) override;

private:
    QAbstractButton *button() const;
};
