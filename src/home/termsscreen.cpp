#include "termsscreen.h"

void TermsScreen::loadStep()
{
    Screen::loadStep();
    if (QWidget *agree = control(QStringLiteral("cmdSluit")))
        agree->setFocus();
}
