#include "earthrotationscreen.h"

#include "base/clock.h"
#include "base/messages.h"
#include "globe3d/globecanvas.h"

namespace {
const QString Canvas = QStringLiteral("RM");
const QString ReverseButton = QStringLiteral("cmdRoteren");
const QString GlobeTimer = QStringLiteral("Timer1");
const QVector3D Eastward(0, -1, 0);
const QVector3D Westward(0, 1, 0);

// sin 5 and cos 5 degrees as 32-bit floats.
constexpr float Sine5 = 0.0871557f;
constexpr float Cosine5 = 0.9961947f;
} // namespace

EarthRotationScreen::EarthRotationScreen(const ScreenDefinition &definition, ScreenContext &context)
    : Screen(definition, context)
{
    const ControlDefinition *canvas = definition.control(Canvas);
    if (!canvas || !control(Canvas))
        throw DefinitionError(definition.file, QStringLiteral("controls.") + Canvas, QStringLiteral("this screen needs its 3D canvas"));
    languageChanged();

    m_globe = std::make_unique<GlobePlace>(*control(Canvas), *canvas);
    m_pause = new AnimationPause(*this, context.clock, {GlobeTimer});
    connect(&m_globe->canvas(), &GlobeCanvas::keyEvent, this, &EarthRotationScreen::canvasKey);
}

EarthRotationScreen::~EarthRotationScreen() = default;

void EarthRotationScreen::languageChanged()
{
    const DefinitionFields texts = definition().fields().child(QStringLiteral("earthRotation"));
    m_messageTitle = texts.requiredString(QStringLiteral("title"));
    m_westwardMessage = texts.requiredString(QStringLiteral("westward"));
    m_eastwardMessage = texts.requiredString(QStringLiteral("eastward"));
}

void EarthRotationScreen::loadStep()
{
    Screen::loadStep();
    m_globe->build(m_context.paths, m_context.messages);
    m_globe->scene().setTurning(Eastward);
    m_eastward = true;
    if (ClockTimer *globeTimer = timer(GlobeTimer))
        globeTimer->setInterval(GlobePlace::frameInterval(*this));
    // This globe takes the arrow keys: it is a stop of Tab, and has the focus first, so that
    // the keys work at once.
    m_globe->canvas().setFocusPolicy(Qt::StrongFocus);
    m_globe->canvas().setFocus();
}

void EarthRotationScreen::timerTicked(const QString &name)
{
    if (m_pause->holds(name))
        return;
    if (name == GlobeTimer)
        m_globe->canvas().updateScene();
    else
        Screen::timerTicked(name);
}

void EarthRotationScreen::clicked(const QString &name)
{
    if (name == ReverseButton)
        reverse();
    else
        Screen::clicked(name);
}

void EarthRotationScreen::reverse()
{
    // The message tells the direction the globe takes once it is closed.
    m_context.messages.show(Messages::Icon::Information, m_messageTitle, m_eastward ? m_westwardMessage : m_eastwardMessage);
    if (isClosed())
        return;
    m_globe->scene().setTurning(m_eastward ? Westward : Eastward);
    m_eastward = !m_eastward;
    // The keyboard stays on the button that showed the message, where it was.
    if (QWidget *button = control(ReverseButton))
        button->setFocus(Qt::OtherFocusReason);
}

void EarthRotationScreen::canvasKey(int keyCode)
{
    Frame3D *globe = m_globe->scene().globe();
    if (!globe)
        return;
    switch (keyCode) {
    case 37:
        globe->setOrientationRelativeToSelf({-Sine5, 0, Cosine5}, {0, 1, 0});
        break;
    case 39:
        globe->setOrientationRelativeToSelf({Sine5, 0, Cosine5}, {0, 1, 0});
        break;
    case 38:
        globe->setOrientationRelativeToSelf({0, -Sine5, Cosine5}, {0, Cosine5, 0});
        break;
    case 40:
        globe->setOrientationRelativeToSelf({0, Sine5, Cosine5}, {0, Cosine5, 0});
        break;
    default:
        break;
    }
}
