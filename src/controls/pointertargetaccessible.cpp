#include "pointertargetaccessible.h"

#include "controls/accessibility/displayrect.h"
#include "controls/accessibility/readwithpage.h"
#include "controls/accessibility/spokenform.h"
#include "pointertarget.h"

PointerTargetAccessible::PointerTargetAccessible(PointerTarget *target) : QAccessibleWidget(target) {}

PointerTarget *PointerTargetAccessible::target() const
{
    return static_cast<PointerTarget *>(widget());
}

QString PointerTargetAccessible::text(QAccessible::Text kind) const
{
    if (kind == QAccessible::Name)
        return Accessibility::spoken(target()->spokenName());
    // Only a description of its own: the tool tip is the name already, or says where the
    // button led before it was named after where it truly leads.
    if (kind == QAccessible::Description) {
        const QString description = target()->accessibleDescription();
        return description == target()->spokenName() ? QString() : Accessibility::spoken(description);
    }
    return QAccessibleWidget::text(kind);
}

QAccessible::Role PointerTargetAccessible::role() const
{
    const bool text = !target()->visibleText().isEmpty();
    // A switch (the music) is a check box, whose state and its changes screen readers say.
    if (target()->switchedOn())
        return QAccessible::CheckBox;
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
    // A decoration, or a text the page's text already reads, is not an object of its own.
    if ((target()->isDecorative() || ReadWithPage::isMarked(target())) && !target()->isClickable() && !target()->hasFocus())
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
