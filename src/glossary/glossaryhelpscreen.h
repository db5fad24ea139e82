#pragma once

#include "shell/screen.h"

// The glossary's help window: its text and a button that closes it and brings the
// glossary back as it was left, which has the keyboard focus when the window opens.
class GlossaryHelpScreen : public Screen
{
    Q_OBJECT
public:
    using Screen::Screen;

protected:
    void loadStep() override;
};
