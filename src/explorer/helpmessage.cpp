#include "helpmessage.h"

#include "base/messages.h"
#include "base/screendefinition.h"

#include <QJsonArray>

HelpMessage::HelpMessage(const ScreenDefinition &definition)
{
    const DefinitionFields screen(definition.json, definition.file, QString());
    if (!screen.has(QStringLiteral("help")))
        return;
    const DefinitionFields help = screen.child(QStringLiteral("help"));
    m_title = help.string(QStringLiteral("title"));
    QStringList lines;
    for (const QJsonValue &line : help.array(QStringLiteral("lines"))) {
        if (!line.isString())
            help.fail(QStringLiteral("lines"), QStringLiteral("must be a list of texts"));
        lines << line.toString();
    }
    if (lines.isEmpty())
        help.fail(QStringLiteral("lines"), QStringLiteral("a help box needs at least one line"));
    m_text = Messages::joinLines(lines);
}

void HelpMessage::show(Messages &messages) const
{
    if (!isEmpty())
        messages.show(Messages::Icon::Information, m_title, m_text);
}
