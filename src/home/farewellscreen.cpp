#include "farewellscreen.h"

#include "base/clock.h"
#include "controls/textlabel.h"
#include "framework/general.h"
#include "framework/sharedstate.h"

#include <QRegularExpression>

namespace {
const QString Sentences = QStringLiteral("Label1");
const QString Name = QStringLiteral("lblNaam");
const QString NameBox = QStringLiteral("txtNaam");
const QString LeaveTimer = QStringLiteral("Timer1");
}

QString FarewellScreen::sentenceLines(const QString &text)
{
    static const QRegularExpression blanks(QStringLiteral(" {2,}"));
    return QString(text).replace(blanks, QStringLiteral("\n"));
}

void FarewellScreen::loadStep()
{
    Screen::loadStep();
    // The child's name, however the child leaves: by the menu's door or by the window's close
    // button. The design caption is the word for a child without a name; only an empty box
    // counts as no name: blanks are a name.
    const std::optional<QString> name = SharedState(m_context.navigator).loadedField(NameBox);
    if (auto *label = controlAs<TextLabel>(Name); label && name && !name->isEmpty())
        label->setText(*name);
    if (auto *label = controlAs<TextLabel>(Sentences))
        label->setText(sentenceLines(label->text()));
}

void FarewellScreen::languageChanged()
{
    if (auto *label = controlAs<TextLabel>(Sentences))
        if (const ControlDefinition *definition = this->definition().control(Sentences))
            label->setText(sentenceLines(definition->json.value(QStringLiteral("text")).toString()));
}

void FarewellScreen::timerTicked(const QString &timer)
{
    if (timer != LeaveTimer) {
        Screen::timerTicked(timer);
        return;
    }
    this->timer(LeaveTimer)->setEnabled(false);
    Algemeen::SluitAlles(m_context.navigator);
}
