#pragma once

#include "framework/screen.h"

// A body's introduction screen: its one way onward depends on the school level,
// back to the chooser at the primary level, on to the topic menu at the secondary level.
class IntroductionScreen : public Screen
{
    Q_OBJECT
public:
    using Screen::Screen;

protected:
    void loadStep() override;
};
