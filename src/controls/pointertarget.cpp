/*
 * Turns raw mouse, keyboard and focus events into two signals, clicked and pointerMoved, so that
 * whoever listens need not know which device was used. The clickable flag decides whether keys and
 * keyboard focus count, while mouse clicks are reported without it. The names and states set here
 * are read back by the accessible interface that the factory makes for each target.
 */
#include "pointertarget.h"

#include "pointertargetaccessible.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>

namespace {

QAccessibleInterface *accessibleFactory(const QString &, QObject *object)
{
    // Null for other objects leaves them to Qt's other factories.
    if (auto *target = qobject_cast<PointerTarget *>(object))
        return new PointerTargetAccessible(target);
    return nullptr;
}

} // namespace

PointerTarget::PointerTarget(QWidget *parent) : QWidget(parent)
{
    // A function-local static runs its initialiser once, at the first target built, so the factory
    // is in place before a screen reader can ask about one.
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(accessibleFactory);
        return true;
    }();
    Q_UNUSED(factoryInstalled);
    // Without tracking, moves would arrive only while a button is held.
    setMouseTracking(true);
    setAttribute(Qt::WA_NoSystemBackground);
}

void PointerTarget::setClickable(bool clickable)
{
    m_clickable = clickable;
    // Tab focus only: a click with the mouse leaves the keyboard's place where it was.
    setFocusPolicy(clickable ? Qt::TabFocus : Qt::NoFocus);
}

QString PointerTarget::spokenName() const
{
    if (!accessibleName().isEmpty())
        return accessibleName();
    if (!toolTip().isEmpty())
        return toolTip();
    if (!visibleText().isEmpty())
        return visibleText();
    return accessibleDescription();
}

void PointerTarget::setHeading(bool heading)
{
    m_heading = heading;
    // The keyboard's place on a new page: reached by the program, not by Tab.
    if (heading && focusPolicy() == Qt::NoFocus)
        setFocusPolicy(Qt::ClickFocus);
}

void PointerTarget::setSwitchedOn(std::optional<bool> on)
{
    if (m_switchedOn == on)
        return;
    // Stored before the event goes out, since a listener may read the state at once. The checked
    // bit below says which state changed, not its new value.
    m_switchedOn = on;
    QAccessible::State changed;
    changed.checked = true;
    QAccessibleStateChangeEvent event(this, changed);
    QAccessible::updateAccessibility(&event);
}

void PointerTarget::mousePressEvent(QMouseEvent *event)
{
    m_pressed = event->button() == Qt::LeftButton;
}

void PointerTarget::mouseReleaseEvent(QMouseEvent *event)
{
    // A press of another button in between clears m_pressed, so the left release then makes no
    // click.
    const bool click = m_pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    m_pressed = false;
    if (click)
        emit clicked();
}

void PointerTarget::mouseMoveEvent(QMouseEvent *event)
{
    emit pointerMoved(event->position().toPoint());
}

void PointerTarget::keyPressEvent(QKeyEvent *event)
{
    const bool press = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Space;
    if (!m_clickable || !press || event->modifiers() & ~Qt::KeypadModifier) {
        QWidget::keyPressEvent(event);
        return;
    }
    // A held key clicks once; its repeats are still accepted, so they don't reach the parent.
    if (!event->isAutoRepeat())
        emit clicked();
    event->accept();
}

void PointerTarget::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    // Reaching a control with the keyboard is pointing at it; a click or the window's
    // activation is not (the pointer is where it is).
    const Qt::FocusReason reason = event->reason();
    // A plain setFocus() call gives OtherFocusReason, so focus set by the program counts as
    // pointing too.
    if (m_clickable && (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::OtherFocusReason
                        || reason == Qt::ShortcutFocusReason))
        emit pointerMoved(rect().center());
}
