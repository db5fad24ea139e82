#include "accessibility.h"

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
        return true;
    }();
    Q_UNUSED(installed);
}
