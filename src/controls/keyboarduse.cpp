/*
 * Watches the application's events and keeps one flag: moving keys switch it on, mouse and touch
 * presses switch it off. Events are only observed and go on to their receivers. Listeners hear of
 * a change through activeChanged.
 */
#include "keyboarduse.h"

#include <QCoreApplication>
#include <QKeyEvent>

KeyboardUse &KeyboardUse::instance()
{
    static KeyboardUse *one = nullptr;
    if (!one) {
        one = new KeyboardUse(QCoreApplication::instance());
        // The application owns the instance and deletes it; clearing the pointer lets a later call
        // make a new one instead of using the dead one.
        QObject::connect(one, &QObject::destroyed, [] { one = nullptr; });
    }
    return *one;
}

KeyboardUse::KeyboardUse(QObject *parent) : QObject(parent)
{
    if (parent)
        parent->installEventFilter(this);
}

bool KeyboardUse::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
        switch (static_cast<QKeyEvent *>(event)->key()) {
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_Up:
        case Qt::Key_Down:
            setActive(true);
            break;
        default:
            break;
        }
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::TouchBegin:
        setActive(false);
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void KeyboardUse::setActive(bool active)
{
    // The filter can see one key press several times on its way through the program; the signal is
    // sent for the first only.
    if (m_active == active)
        return;
    // Set before the signal, because FocusFrame reads active() while handling it.
    m_active = active;
    emit activeChanged(active);
}
