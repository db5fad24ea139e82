#include "glossaryhelpscreen.h"

GlossaryHelpScreen::GlossaryHelpScreen(const ScreenDefinition &definition, ScreenContext &context)
    : Screen(definition, context)
{
    setWindowModality(Qt::ApplicationModal);
}

void GlossaryHelpScreen::loadStep()
{
    Screen::loadStep();
    if (QWidget *close = control(QStringLiteral("cmdEinde")))
        close->setFocus();
}
