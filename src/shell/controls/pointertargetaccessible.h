#pragma once

#include <QAccessibleWidget>

class PointerTarget;

// What screen readers learn of a picture or label: its name and role, and for a clickable
// one the press action, which clicks it.
class PointerTargetAccessible : public QAccessibleWidget
{
public:
    explicit PointerTargetAccessible(PointerTarget *target);

    QString text(QAccessible::Text kind) const override;
    QAccessible::Role role() const override;
    QStringList actionNames() const override;
    void doAction(const QString &action) override;

private:
    PointerTarget *target() const;
};
