#include "introductionscreen.h"

#include "framework/sharedstate.h"

void IntroductionScreen::loadStep()
{
    Screen::loadStep();
    const SharedState state(m_context.navigator);
    const auto reveal = [this](const QString &name) {
        if (QWidget *button = control(name)) {
            button->setVisible(true);
            button->setEnabled(true);
        }
    };
    // At the primary level the introduction is the body's last page: its quiz starts here.
    if (state.schoolLevel() == 1) {
        reveal(QStringLiteral("imgVerder"));
        reveal(QStringLiteral("cmdTest"));
    }
    if (state.schoolLevel() == 2)
        reveal(QStringLiteral("imgVerder2"));
}
