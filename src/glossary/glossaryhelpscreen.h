#pragma once

#include "framework/screen.h"

// The glossary's help window: its text and a button that closes it and brings the
// glossary back as it was left, which has the keyboard focus when the window opens. While
// it is open nothing beneath it takes a click, so that it cannot be left behind.
class GlossaryHelpScreen : public Screen
{
    Q_OBJECT
public:
    GlossaryHelpScreen(const ScreenDefinition &definition, ScreenContext &context);

protected:
    void loadStep() override;
};
