#include "helpmessage.h"

#include "base/messages.h"
#include "base/screendefinition.h"
#include "framework/accessibility.h"

#include <QJsonArray>

namespace {
QString joinedLines(const DefinitionFields &help, const QString &field)
{
    QStringList lines;
    for (const QJsonValue &line : help.array(field)) {
        if (!line.isString())
            help.fail(field, QStringLiteral("must be a list of texts"));
        lines << line.toString();
    }
    if (lines.isEmpty())
        help.fail(field, QStringLiteral("a help box needs at least one line"));
    return Messages::joinLines(lines);
}
} // namespace

HelpMessage::HelpMessage(const ScreenDefinition &definition)
{
    const DefinitionFields screen(definition.json, definition.file, QString());
    if (!screen.has(QStringLiteral("help")))
        return;
    const DefinitionFields help = screen.child(QStringLiteral("help"));
    m_title = help.string(QStringLiteral("title"));
    m_text = joinedLines(help, QStringLiteral("lines"));
    if (help.has(QStringLiteral("keyboardLines")))
        m_keyboardText = joinedLines(help, QStringLiteral("keyboardLines"));
}

void HelpMessage::show(Messages &messages) const
{
    if (!isEmpty())
        messages.show(Messages::Icon::Information, m_title, text());
}

QString HelpMessage::text() const
{
    return Accessibility::isListening() && !m_keyboardText.isEmpty() ? m_keyboardText : m_text;
}
