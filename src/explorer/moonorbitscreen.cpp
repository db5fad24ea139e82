#include "moonorbitscreen.h"

#include <QJsonObject>

#include "base/units.h"
#include "controls/picturebox.h"

#include <QPushButton>

namespace {
const QString Earth = QStringLiteral("Aarde");
const QString Moon = QStringLiteral("Maan");
const QString Pointer = QStringLiteral("Pointer");
const QString Orbit = QStringLiteral("shpOmloop");
const QString OrbitButton = QStringLiteral("cmdOmloop");
const QString MoonTimer = QStringLiteral("Timer1");

QRect rectOf(const ScreenDefinition &definition, const QString &name)
{
    const ControlDefinition *control = definition.control(name);
    if (!control)
        throw DefinitionError(definition.file, QStringLiteral("controls.") + name, QStringLiteral("the Moon's path needs this control"));
    return control->rect;
}

} // namespace

MoonOrbitScreen::MoonOrbitScreen(const ScreenDefinition &definition, ScreenContext &context)
    : Screen(definition, context), m_path(rectOf(definition, Earth), rectOf(definition, Pointer)),
      m_moonPlace(rectOf(definition, Moon).topLeft())
{
    const DefinitionFields settings = definition.fields().child(QStringLiteral("moonOrbit"));
    m_pause = new AnimationPause(*this, context.clock, {MoonTimer});
    m_hideCaption = settings.requiredString(QStringLiteral("hideCaption"));
    if (const auto *button = controlAs<QPushButton>(OrbitButton))
        m_showCaption = button->text();
}

void MoonOrbitScreen::languageChanged()
{
    // The button says either caption; the one it shows now follows the language too.
    auto *button = controlAs<QPushButton>(OrbitButton);
    const ControlDefinition *definition = this->definition().control(OrbitButton);
    if (!button || !definition)
        return;
    const bool hiding = button->text() == m_hideCaption;
    m_showCaption = definition->json.value(QStringLiteral("text")).toString();
    m_hideCaption = this->definition().json.value(QStringLiteral("moonOrbit")).toObject().value(QStringLiteral("hideCaption")).toString(m_hideCaption);
    button->setText(hiding ? m_hideCaption : m_showCaption);
}

void MoonOrbitScreen::rotatiePlaneet1()
{
    m_moonPlace = m_path.place();
    if (auto *moon = controlAs<PictureBox>(Moon)) {
        moon->move(Units::pixels(m_moonPlace));
        // The Moon turns once on its way round, so one face always looks at the Earth.
        moon->setRotation(m_path.turn());
    }
}

void MoonOrbitScreen::timerTicked(const QString &name)
{
    if (m_pause->holds(name))
        return;
    if (name != MoonTimer) {
        Screen::timerTicked(name);
        return;
    }
    m_path.step();
    rotatiePlaneet1();
}

void MoonOrbitScreen::clicked(const QString &name)
{
    if (name != OrbitButton) {
        Screen::clicked(name);
        return;
    }
    QWidget *orbit = control(Orbit);
    auto *button = controlAs<QPushButton>(OrbitButton);
    if (!orbit || !button)
        return;
    const bool wasVisible = !orbit->isHidden();
    orbit->setVisible(!wasVisible);
    button->setText(wasVisible ? m_showCaption : m_hideCaption);
}
