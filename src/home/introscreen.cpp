#include "introscreen.h"

#include "base/assetpath.h"
#include "base/clock.h"
#include "controls/picturebox.h"
#include "framework/sharedstate.h"

#include <QLineEdit>

namespace {
const QString FrameTimer = QStringLiteral("tmrAnimGif");
const QString LeaveTimer = QStringLiteral("Timer1");
}

IntroScreen::IntroScreen(const ScreenDefinition &definition, ScreenContext &context)
    : Screen(definition, context),
      m_frames(std::make_unique<PictureArray>(controlAs<PictureBox>(QStringLiteral("imgAnimGif(0)")))),
      m_loader(context.messages)
{
}

IntroScreen::~IntroScreen() = default;

void IntroScreen::setElementsVisible(bool visible)
{
    for (int i = 1; i < m_frames->count(); ++i)
        m_frames->element(i)->setVisible(visible);
}

void IntroScreen::loadStep()
{
    m_currentFrame = 0;
    setElementsVisible(false);

    // One separator before the folder name, also when the program lies in the root folder.
    const QString folder = m_context.paths.programFolder();
    const QString folderPiece = folder.endsWith(QLatin1Char('/')) ? QStringLiteral("Beeld2\\") : QStringLiteral("\\Beeld2\\");
    auto *pathBox = controlAs<QLineEdit>(QStringLiteral("txtAnimGif"));
    pathBox->setText(AssetPaths::join(folder, {folderPiece, QStringLiteral("sterren01.gif")}));

    ClockTimer *frameTimer = timer(FrameTimer);
    frameTimer->setEnabled(false);
    if (m_loader.load(pathBox->text(), *m_frames)) {
        m_currentFrame = 0;
        frameTimer->setInterval(SharedState::number(m_frames->tag(0)));
        frameTimer->setEnabled(true);
    }
    if (!m_frames->isAlive())
        return;
    m_currentFrame = 0;
    setElementsVisible(true);

    if (m_leaveWhenLoaded)
        Screen::timerTicked(LeaveTimer);
}

void IntroScreen::timerTicked(const QString &name)
{
    if (name == FrameTimer) {
        showNextFrame();
        return;
    }
    if (name == LeaveTimer && m_loader.isLoading()) {
        // The frames are still being split: stop that first, and leave once it has returned.
        timer(LeaveTimer)->setEnabled(false);
        m_leaveWhenLoaded = true;
        m_loader.stop();
        return;
    }
    Screen::timerTicked(name);
}

void IntroScreen::showNextFrame()
{
    const int last = m_loader.lastFrame();
    if (m_currentFrame < last) {
        m_frames->element(m_currentFrame)->setVisible(false);
        ++m_currentFrame;
    } else {
        m_currentFrame = 0;
        setElementsVisible(false);
    }
    if (PictureBox *element = m_frames->element(m_currentFrame))
        element->setVisible(true);
    timer(FrameTimer)->setInterval(SharedState::number(m_frames->tag(m_currentFrame)));
}
