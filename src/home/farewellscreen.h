#pragma once

#include "framework/screen.h"

// The farewell: thanks the child by name (the menu sets it before showing the screen) and,
// on the first tick of its timer, closes every screen, which ends the program.
class FarewellScreen : public Screen
{
    Q_OBJECT
public:
    using Screen::Screen;

    // The text with every run of two or more blanks turned into a line break, so that each
    // sentence the blanks set apart stands on its own line.
    static QString sentenceLines(const QString &text);

protected:
    void loadStep() override;
    void timerTicked(const QString &timer) override;
    void languageChanged() override;
};
