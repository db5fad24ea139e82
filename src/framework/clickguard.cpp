#include "clickguard.h"

#include "screen.h"

#include <QEvent>

bool ClickGuard::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick) {
        // A press goes to the deepest widget under the pointer: the screen is an ancestor.
        for (QObject *object = watched; object; object = object->parent())
            if (auto *screen = qobject_cast<Screen *>(object))
                return !screen->takesClicks();
    }
    return QObject::eventFilter(watched, event);
}
