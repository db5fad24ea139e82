#include "glossaryhelpscreen.h"

void GlossaryHelpScreen::loadStep()
{
    Screen::loadStep();
    if (QWidget *close = control(QStringLiteral("cmdEinde")))
        close->setFocus();
}
