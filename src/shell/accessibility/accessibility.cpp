#include "accessibility.h"

#include "buttonaccessible.h"
#include "pageaccessible.h"
#include "shell/controls/pointertarget.h"
#include "shell/controls/pointertargetaccessible.h"
#include "shell/screen.h"
#include "shell/stage.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QScreen>
#include <QWidget>

namespace {

QAccessibleInterface *accessibleFactory(const QString &, QObject *object)
{
    if (auto *target = qobject_cast<PointerTarget *>(object))
        return new PointerTargetAccessible(target);
    if (auto *button = qobject_cast<QAbstractButton *>(object))
        return new ButtonAccessible(button);
    if (auto *stage = qobject_cast<Stage *>(object))
        return new PageAccessible(stage, QAccessible::Window);
    if (auto *screen = qobject_cast<Screen *>(object))
        return new PageAccessible(screen, screen->isWindow() ? QAccessible::Window : QAccessible::Pane);
    return nullptr;
}

} // namespace

void Accessibility::install()
{
    static const bool installed = [] {
        QAccessible::installFactory(accessibleFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

QRect Accessibility::onDisplay(const QWidget *widget)
{
    const QRect logical(widget->mapToGlobal(QPoint(0, 0)), widget->size());
    const QScreen *display = widget->screen();
    if (!display)
        return logical;
    // Qt keeps each display's corner where it is and scales everything beyond it.
    const qreal scale = widget->devicePixelRatioF();
    const QPoint corner = display->geometry().topLeft();
    const QPointF topLeft = QPointF(logical.topLeft() - corner) * scale + corner;
    return QRectF(topLeft, QSizeF(logical.size()) * scale).toAlignedRect();
}
