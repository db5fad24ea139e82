/*
 * Keeps a run's values as text in named line edits on the menu screen, looking the box up at each
 * call so that no second copy can go stale.
 */
#include "sharedstate.h"

#include "navigator.h"
#include "screen.h"

#include <QLineEdit>
#include <QRegularExpression>

namespace {
const QString MenuScreen = QStringLiteral("frmMenu");
}

QString SharedState::field(const QString &textBox) const
{
    Screen *menu = m_navigator.sharedInstance(MenuScreen);
    auto *box = menu ? menu->controlAs<QLineEdit>(textBox) : nullptr;
    return box ? box->text() : QString();
}

std::optional<QString> SharedState::loadedField(const QString &textBox) const
{
    Screen *menu = m_navigator.loadedSharedInstance(MenuScreen);
    auto *box = menu ? menu->controlAs<QLineEdit>(textBox) : nullptr;
    // An empty box gives an empty string, not nullopt.
    return box ? std::optional<QString>(box->text()) : std::nullopt;
}

void SharedState::setField(const QString &textBox, const QString &value)
{
    Screen *menu = m_navigator.sharedInstance(MenuScreen);
    // Without a line edit of that name the value is dropped silently.
    if (auto *box = menu ? menu->controlAs<QLineEdit>(textBox) : nullptr)
        box->setText(value);
}

int SharedState::number(const QString &text)
{
    static const QRegularExpression leading(QStringLiteral("^\\s*([+-]?\\d+)"));
    const QRegularExpressionMatch match = leading.match(text);
    // "12abc" gives 12; a number too large for an int gives 0, as toInt fails.
    return match.hasMatch() ? match.captured(1).toInt() : 0;
}
