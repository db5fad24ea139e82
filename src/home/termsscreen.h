#pragma once

#include "framework/screen.h"

// The about-and-terms screen: the maker's logo, contact lines and the terms of use. Its
// one button, which has the keyboard focus, brings back the menu as the child left it.
class TermsScreen : public Screen
{
    Q_OBJECT
public:
    using Screen::Screen;

protected:
    void loadStep() override;
};
