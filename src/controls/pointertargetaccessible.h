#pragma once

#include <QAccessibleWidget>

class PointerTarget;

// What screen readers learn of a picture or label: its name (a picture's is its description),
// its role (a title line is a heading), for a clickable one the press action, which clicks it,
// and its place in the display's pixels. A decorative picture is reported as not showing.
class PointerTargetAccessible : public QAccessibleWidget
{
public:
    explicit PointerTargetAccessible(PointerTarget *target);

    QString text(QAccessible::Text kind) const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    QRect rect() const override;
    QStringList actionNames() const override;
    void doAction(const QString &action) override;

private:
    PointerTarget *target() const;
};
