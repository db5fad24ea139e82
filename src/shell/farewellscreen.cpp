#include "farewellscreen.h"

#include "clock.h"
#include "controls/textlabel.h"
#include "general.h"

#include <QRegularExpression>

namespace {
const QString Sentences = QStringLiteral("Label1");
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
    // The name label is left alone: the menu has set it before the screen is shown.
    if (auto *label = controlAs<TextLabel>(Sentences))
        label->setText(sentenceLines(label->text()));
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
