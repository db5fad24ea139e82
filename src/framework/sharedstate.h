#pragma once

#include <QString>
#include <optional>

class Navigator;

// The shared state of a run lives in the text boxes of the one menu screen. Reading a
// field loads the menu when it is not loaded yet, as using any of its controls does.
class SharedState
{
public:
    explicit SharedState(Navigator &navigator) : m_navigator(navigator) {}

    QString field(const QString &textBox) const;
    void setField(const QString &textBox, const QString &value);
    // A field's text when the menu is loaded, without loading it (and starting its music).
    std::optional<QString> loadedField(const QString &textBox) const;

    // The school level as a number: 1 primary, 2 secondary.
    int schoolLevel() const { return number(field(QStringLiteral("txtOnderwijs"))); }

    // The leading number of a text, 0 when it starts with none (" 2" gives 2, "x" gives 0).
    static int number(const QString &text);

private:
    Navigator &m_navigator;
};
