#include "pointertargetaccessible.h"

#include "controls/accessibility/displayrect.h"
#include "pointertarget.h"

PointerTargetAccessible::PointerTargetAccessible(PointerTarget *target) : QAccessibleWidget(target) {}

PointerTarget *PointerTargetAccessible::target() const
{
    return static_cast<PointerTarget *>(widget());
}

QString PointerTargetAccessible::text(QAccessible::Text kind) const
{
    if (kind == QAccessible::Name)
        return target()->spokenName();
    return QAccessibleWidget::text(kind);
}

QAccessible::Role PointerTargetAccessible::role() const
{
    const bool text = !target()->visibleText().isEmpty();
    if (target()->isHeading())
        return QAccessible::Heading;
    if (!target()->isClickable())
        return text ? QAccessible::StaticText : QAccessible::Graphic;
    // A line of text that leads somewhere reads as a link; a picture or a hot spot as a button.
    return text ? QAccessible::Link : QAccessible::Button;
}

QStringList PointerTargetAccessible::actionNames() const
{
    QStringList names = QAccessibleWidget::actionNames();
    if (target()->isClickable())
        names.prepend(pressAction());
    return names;
}

void PointerTargetAccessible::doAction(const QString &action)
{
    if (action == pressAction() && target()->isClickable())
        emit target()->clicked();
    else
        QAccessibleWidget::doAction(action);
}

QAccessible::State PointerTargetAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    if (target()->isDecorative() && !target()->isClickable())
        state.invisible = true;
    if (const std::optional<bool> on = target()->switchedOn()) {
        state.checkable = true;
        state.checked = *on;
    }
    return state;
}

QRect PointerTargetAccessible::rect() const
{
    return Accessibility::onDisplay(widget());
}
