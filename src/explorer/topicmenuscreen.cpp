#include "topicmenuscreen.h"

#include "controls/textlabel.h"

#include <QRegularExpression>

namespace {
const QString Photo = QStringLiteral("imgPlaneet");
}

TopicMenuScreen::TopicMenuScreen(const ScreenDefinition &definition, ScreenContext &context) : Screen(definition, context)
{
    const DefinitionFields screen(definition.json, definition.file, QString());
    if (!screen.has(QStringLiteral("highlight")))
        screen.fail(QStringLiteral("highlight"), QStringLiteral("is missing"));
    m_highlight = screen.colour(QStringLiteral("highlight"));

    static const QRegularExpression topicName(QStringLiteral("^lbl0[1-9]$"));
    for (const ControlDefinition &control : definition.controls)
        if (topicName.match(control.name).hasMatch())
            if (auto *label = controlAs<TextLabel>(control.name)) {
                m_topics << control.name;
                m_plainColours.insert(control.name, label->color());
            }
    m_topics.sort();
}

void TopicMenuScreen::pointerMoved(const QString &control, QPoint position)
{
    // The chrome panel lets the pointer through to what lies beneath; it still keeps the highlight.
    const QString under = controlAt(screenPosition(control, position));
    if (m_topics.contains(under))
        pointAt(under);
    else if (under == Photo || under.isEmpty())
        restoreColours();
    // Moves over the title or the chrome row keep the highlighted topic.
}

void TopicMenuScreen::pointAt(const QString &topic)
{
    if (!m_topics.contains(topic))
        return;
    restoreColours();
    controlAs<TextLabel>(topic)->setColor(m_highlight);
}

void TopicMenuScreen::restoreColours()
{
    for (const QString &topic : std::as_const(m_topics))
        controlAs<TextLabel>(topic)->setColor(m_plainColours.value(topic));
}
