#include "buttonaccessible.h"

#include "displayrect.h"
#include "spokenform.h"

#include <QAbstractButton>
#include <QRadioButton>

ButtonAccessible::ButtonAccessible(QAbstractButton *button) : QAccessibleWidget(button) {}

QAbstractButton *ButtonAccessible::button() const
{
    return static_cast<QAbstractButton *>(widget());
}

QString ButtonAccessible::text(QAccessible::Text kind) const
{
    if (kind == QAccessible::Name) {
        QString text = button()->accessibleName().isEmpty() ? button()->text().remove(QLatin1Char('&')) : button()->accessibleName();
        return Accessibility::spoken(text.simplified());
    }
    // The tool tip is no second description of a button named after where it leads.
    if (kind == QAccessible::Description)
        return Accessibility::spoken(button()->accessibleDescription());
    return QAccessibleWidget::text(kind);
}

QAccessible::Role ButtonAccessible::role() const
{
    if (qobject_cast<QRadioButton *>(button()))
        return QAccessible::RadioButton;
    // A button that stays pressed is a check box, whose state screen readers say.
    return button()->isCheckable() ? QAccessible::CheckBox : QAccessible::Button;
}

QAccessible::State ButtonAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.checkable = button()->isCheckable();
    state.checked = button()->isChecked();
    state.pressed = button()->isDown();
    return state;
}

QRect ButtonAccessible::rect() const
{
    return Accessibility::onDisplay(widget());
}

QStringList ButtonAccessible::actionNames() const
{
    QStringList names = QAccessibleWidget::actionNames();
    if (button()->isEnabled())
        names.prepend(button()->isCheckable() ? toggleAction() : pressAction());
    return names;
}

void ButtonAccessible::doAction(const QString &action)
{
    if (!button()->isEnabled())
        return;
    // Toggling through the bus is a click, as a key or the mouse would give, so that the
    // program stores the choice the same way.
    if (action == pressAction() || action == toggleAction())
        button()->click();
    else
        QAccessibleWidget::doAction(action);
}
