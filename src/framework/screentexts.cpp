// The screen's change of language: the texts of the new definition on the controls built
// from the old one, without building anything anew, so that every open screen keeps its state.

#include "screen.h"

#include "base/assetpath.h"
#include "base/contentstore.h"
#include "base/units.h"
#include "controls/framebox.h"
#include "controls/pointertarget.h"
#include "controls/textlabel.h"
#include "pagetext.h"
#include "navigator.h"
#include "readaloud.h"
#include "stage.h"

#include <QAbstractButton>
#include <QEvent>
#include <QFileInfo>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace {

QString field(const ControlDefinition &control, const char *name)
{
    return control.json.value(QLatin1String(name)).toString();
}

// The name screen readers hear for a control, as the controls are built.
QString builtName(const ControlDefinition &control)
{
    const QString spoken = field(control, "spokenName");
    return spoken.isEmpty() ? field(control, "tooltip") : spoken;
}

// The text the control shows, as far as it is one of the definition's; empty for no text.
std::optional<QString> shownText(QWidget *widget)
{
    if (auto *label = qobject_cast<TextLabel *>(widget))
        return label->text();
    if (auto *button = qobject_cast<QAbstractButton *>(widget))
        return button->text();
    if (auto *frame = qobject_cast<FrameBox *>(widget))
        return frame->caption();
    // The run's state lives in text boxes that the child types in: only read-only ones show a text of the page.
    if (auto *line = qobject_cast<QLineEdit *>(widget); line && line->isReadOnly())
        return line->text();
    if (auto *box = qobject_cast<QPlainTextEdit *>(widget); box && box->isReadOnly())
        return box->toPlainText();
    return std::nullopt;
}

void showText(QWidget *widget, const ControlDefinition &control, const QString &text)
{
    if (auto *label = qobject_cast<TextLabel *>(widget)) {
        // A label sized to its text is sized again from its box, as when it was built: from
        // the size the old text gave it, a longer text would wrap early.
        if (label->autoSize())
            label->setGeometry(Units::pixels(control.rect));
        label->setText(text);
    }
    else if (auto *button = qobject_cast<QAbstractButton *>(widget))
        button->setText(text);
    else if (auto *frame = qobject_cast<FrameBox *>(widget))
        frame->setCaption(text);
    else if (auto *line = qobject_cast<QLineEdit *>(widget))
        line->setText(text);
    else if (auto *box = qobject_cast<QPlainTextEdit *>(widget))
        box->setPlainText(QString(text).replace(QLatin1String("\r\n"), QLatin1String("\n")));
}

} // namespace

void Screen::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        applyLanguage();
}

void Screen::applyLanguage()
{
    // Every translator that is swapped sends its own event: the texts change once.
    const Language language = m_context.content.language();
    if (language == m_language || m_closed)
        return;
    const ScreenDefinition *before = m_definition;
    try {
        m_definition = &m_context.content.screen(before->name);
    } catch (const DefinitionError &) {
        return; // the Dutch definition was read; a translated one is the same but for its texts
    }
    const Language previous = m_language;
    m_language = language;
    const HandlerScope scope(*this);
    applyTexts(*before);
    // The read-aloud button says in the new language whether it can read.
    if (m_context.reader)
        for (const ControlDefinition &control : m_definition->controls)
            if (field(control, "action") == QLatin1String("read"))
                if (QWidget *button = m_controls.value(control.name))
                    m_context.reader->prepareButton(button);
    reloadLocalisedPictures(*before, previous);
    setWindowTitle(shownCaption(m_definition->caption));
    setAccessibleName(PageText::spokenNameOf(*m_definition));
    try {
        languageChanged();
    } catch (const DefinitionError &) {
        // A translation that a kind cannot use leaves that kind's own texts as they were.
    }
    if (m_returnTo)
        setReturnTo(m_returnTo, m_returnName);
    updateFocusOrder();
    Stage &stage = m_context.navigator.stage();
    if (stage.front() == this)
        stage.followFront();
}

void Screen::applyTexts(const ScreenDefinition &before)
{
    for (const ControlDefinition &control : m_definition->controls) {
        QWidget *widget = m_controls.value(control.name);
        const ControlDefinition *old = before.control(control.name);
        if (!widget || !old)
            continue;
        // A text that the screen's kind has changed since the page was built is the kind's
        // to redo; one it left as the definition gave it follows the language.
        const QString text = field(control, "text");
        if (const std::optional<QString> shown = shownText(widget); shown && text != field(*old, "text") && *shown == field(*old, "text"))
            showText(widget, control, text);
        if (const QString tip = field(control, "tooltip"); tip != field(*old, "tooltip") && widget->toolTip() == field(*old, "tooltip"))
            widget->setToolTip(tip);
        // What a picture or a globe shows, also where a kind made it the name of a widget of its own.
        if (const QString description = field(control, "description"), was = field(*old, "description");
            !was.isEmpty() && description != was) {
            QList<QWidget *> described = widget->findChildren<QWidget *>();
            described.prepend(widget);
            for (QWidget *each : std::as_const(described)) {
                if (each->accessibleDescription() == was)
                    each->setAccessibleDescription(description);
                if (each->accessibleName() == was)
                    each->setAccessibleName(description);
            }
        }
        if (const QString name = builtName(control); !name.isEmpty()) {
            widget->setAccessibleName(name);
            nameAfterTarget(control.name, widget);
        } else if (auto *target = qobject_cast<PointerTarget *>(widget); target && target->isClickable()
                   && builtName(*old).isEmpty() && text.isEmpty()) {
            // A hot spot named after the screen it leads to.
            target->setAccessibleName(QString());
            makeClickable(control.name);
        }
    }
}

void Screen::reloadLocalisedPictures(const ScreenDefinition &before, Language previous)
{
    // Only a picture that has a version of its own in either language is read again.
    const QString root = m_context.paths.programFolder();
    for (const ControlDefinition &control : m_definition->controls) {
        const QString file = field(control, "file");
        if (file.isEmpty() || !before.control(control.name))
            continue;
        const bool current = field(control, "root") == QLatin1String("current");
        const QString folder = current ? AssetPaths::currentDirectory() : root;
        const QString dutch = AssetPaths::join(folder, {file});
        if (AssetPaths::localised(folder, {file}, previous) != dutch || AssetPaths::localised(folder, {file}, m_language) != dutch)
            loadPictureOf(control.name);
    }
}
