#include "accessibility.h"

#include "controls/accessibility/announcement.h"
#include "controls/accessibility/buttonaccessible.h"
#include "controls/accessibility/listaccessible.h"
#include "controls/accessibility/pageaccessible.h"
#include "controls/accessibility/pagetextaccessible.h"
#include "controls/accessibility/pagetextview.h"
#include "controls/accessibility/spokenform.h"
#include "controls/accessibility/textboxaccessible.h"
#include "controls/framebox.h"
#include "pagetext.h"
#include "screen.h"
#include "stage.h"

#include <QAbstractButton>
#include <QGuiApplication>
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QAccessible>
#include <QWidget>

namespace {

QAccessibleInterface *accessibleFactory(const QString &className, QObject *object)
{
    if (auto *text = qobject_cast<PageTextView *>(object))
        return new PageTextAccessible(text);
    if (auto *button = qobject_cast<QAbstractButton *>(object))
        return new ButtonAccessible(button);
    if (qobject_cast<QLineEdit *>(object) || qobject_cast<QPlainTextEdit *>(object))
        return new TextBoxAccessible(static_cast<QWidget *>(object));
    if (auto *list = qobject_cast<QListView *>(object))
        return new ListAccessible(list);
    if (auto *announcement = qobject_cast<Announcement *>(object))
        return new QAccessibleWidget(announcement, QAccessible::Notification);
    // A titled frame groups its options; it is named by its caption where a screen sets it.
    if (auto *frame = qobject_cast<FrameBox *>(object))
        return new PageAccessible(frame, QAccessible::Grouping);
    if (auto *stage = qobject_cast<Stage *>(object))
        return new PageAccessible(stage, QAccessible::Window);
    if (auto *screen = qobject_cast<Screen *>(object))
        return new PageAccessible(screen, screen->isWindow() ? QAccessible::Window : QAccessible::Pane);
    // Every other plain widget (a page's design area, a frame, a shape) as Qt would show it,
    // placed in the display's pixels.
    if (className == QLatin1String("QWidget") && object->isWidgetType())
        return new PageAccessible(static_cast<QWidget *>(object), QAccessible::Client);
    return nullptr;
}

bool s_listening = false;

// Events go to the desktop's bridge as Qt would send them, but a text box's caret is not
// reported while the box lacks the keyboard: a text set just before the focus moves there
// (the glossary's meaning) would reach a screen reader first, which would then take the
// caret for the focus and move there in silence. A list that takes the keyboard passes its focus on to its marked entry, as the desktop's
// own lists do: a screen reader then says the word under the keyboard, not only the list.
void sendUpdate(QAccessibleEvent *event)
{
    if (event->type() == QAccessible::TextCaretMoved)
        if (auto *widget = qobject_cast<QWidget *>(event->object()); widget && !widget->hasFocus())
            return;
    if (event->type() == QAccessible::Focus && event->child() < 0)
        if (auto *list = qobject_cast<QListView *>(event->object()); list && list->currentIndex().isValid())
            event->setChild(list->currentIndex().row());
    if (QPlatformIntegration *platform = QGuiApplicationPrivate::platformIntegration())
        if (QPlatformAccessibility *bridge = platform->accessibility())
            bridge->notifyAccessibilityUpdate(event);
}

} // namespace

bool Accessibility::isListening()
{
    return s_listening || QAccessible::isActive();
}

void Accessibility::setListening(bool listening)
{
    s_listening = listening;
}

void Accessibility::install()
{
    static const bool installed = [] {
        QAccessible::installFactory(accessibleFactory);
        Accessibility::setSpokenForm(&PageText::spokenForm);
        QAccessible::installUpdateHandler(sendUpdate);
        return true;
    }();
    Q_UNUSED(installed);
}
