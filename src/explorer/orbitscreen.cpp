#include "orbitscreen.h"

#include "base/assetpath.h"
#include "base/clock.h"
#include "base/pictureloader.h"
#include "base/units.h"
#include "controls/picturebox.h"
#include "controls/textlabel.h"
#include "globe3d/globecanvas.h"

namespace {
const QString FrameTimer = QStringLiteral("tmrRoteren");
const QString GlobeTimer = QStringLiteral("tmrRoteren2");
const QString FramePicture = QStringLiteral("imgRoteren");
const QString DayNumber = QStringLiteral("lblDagen");
const QString DayUnit = QStringLiteral("lblDagen2"); // the rotation-day figure on Venus's screen
// The day unit of the screens whose lblDagen2 is missing or is Venus's rotation-day figure.
const QString PlainDayUnit = QStringLiteral("Label1");
const QString YearNumber = QStringLiteral("lblJaren");
const QString YearUnit = QStringLiteral("lblJaren2");
const QString HourNumber = QStringLiteral("lblUren");
const QString Canvas = QStringLiteral("RM");

QString textOf(const Screen &screen, const QString &label, const QString &fallback)
{
    const auto *control = screen.controlAs<TextLabel>(label);
    return control ? control->text() : fallback;
}

OrbitCaptions captionsOf(const Screen &screen)
{
    OrbitCaptions captions;
    captions.days = textOf(screen, DayNumber, captions.days);
    captions.dayUnit = textOf(screen, DayUnit, captions.dayUnit);
    captions.years = textOf(screen, YearNumber, captions.years);
    captions.yearUnit = textOf(screen, YearUnit, captions.yearUnit);
    captions.hours = textOf(screen, HourNumber, captions.hours);
    captions.rotationDays = textOf(screen, DayUnit, captions.rotationDays);
    return captions;
}

} // namespace

OrbitCounting OrbitScreen::countingOf(const ScreenDefinition &definition)
{
    const DefinitionFields orbit = definition.fields().child(QStringLiteral("orbit"));
    orbit.requiredString(QStringLiteral("frames"));
    OrbitCounting counting;
    const QString kind = orbit.choice(QStringLiteral("count"), {"days", "hours"}, QString());
    if (kind == QLatin1String("days")) {
        counting.kind = OrbitCounting::Kind::Days;
        counting.dayStep = orbit.number(QStringLiteral("step"), 0);
        if (counting.dayStep <= 0)
            orbit.fail(QStringLiteral("step"), QStringLiteral("must be a number above 0"));
        counting.dayFormat = orbit.choice(QStringLiteral("format"), {"plain", "##"}, QStringLiteral("##")) == QLatin1String("plain")
                                 ? OrbitCounting::DayFormat::Plain
                                 : OrbitCounting::DayFormat::Rounded;
    } else {
        counting.kind = OrbitCounting::Kind::Hours;
        counting.hourStep = orbit.integer(QStringLiteral("hours"), 0);
        counting.dayAbove = orbit.integer(QStringLiteral("dayAbove"), 0);
        if (counting.hourStep <= 0 || counting.dayAbove <= 0)
            orbit.fail(QStringLiteral("hours"), QStringLiteral("hours and dayAbove must be whole numbers above 0"));
    }
    if (orbit.has(QStringLiteral("rotationDays"))) {
        const DefinitionFields rotation = orbit.child(QStringLiteral("rotationDays"));
        counting.rotationDayStep = rotation.number(QStringLiteral("step"), 0);
        counting.rotationDayLimit = rotation.number(QStringLiteral("above"), 0);
        counting.rotationDayRestart = rotation.number(QStringLiteral("restart"), 0);
    }
    return counting;
}

OrbitScreen::OrbitScreen(const ScreenDefinition &definition, ScreenContext &context)
    : Screen(definition, context),
      m_frames(definition.fields().child(QStringLiteral("orbit")).string(QStringLiteral("frames"))),
      m_counter(countingOf(definition), captionsOf(*this)),
      m_countsRotationDays(countingOf(definition).rotationDayStep.has_value()),
      m_dayUnit(!m_countsRotationDays && control(DayUnit) ? DayUnit : PlainDayUnit)
{
    const ControlDefinition *canvas = definition.control(Canvas);
    if (!canvas || !control(Canvas))
        throw DefinitionError(definition.file, QStringLiteral("controls.") + Canvas, QStringLiteral("an orbit screen needs its 3D canvas"));
    m_globe = std::make_unique<GlobePlace>(*control(Canvas), *canvas);
    m_pause = new AnimationPause(*this, context.clock, {FrameTimer, GlobeTimer});

    // Counters and units are sized to their text on one line as it changes ("dag" to
    // "dagen", "jaar" to "jaren"); the numbers grow to the left, so that they stay right
    // beside their units instead of running into them.
    for (const QString &name : {m_dayUnit, YearUnit})
        if (auto *label = controlAs<TextLabel>(name))
            label->setWordWrap(false);
    const QStringList numbers = {DayNumber, YearNumber, HourNumber, m_countsRotationDays ? DayUnit : QString()};
    for (const QString &name : numbers) {
        auto *label = controlAs<TextLabel>(name);
        if (!label)
            continue;
        const QRect box = Units::pixels(definition.control(name)->rect);
        m_numberRightEdges.insert(name, box.x() + box.width());
        label->setWordWrap(false);
        keepRightEdge(name);
    }
}

void OrbitScreen::keepRightEdge(const QString &name)
{
    auto *label = controlAs<TextLabel>(name);
    if (label && m_numberRightEdges.contains(name))
        label->move(m_numberRightEdges.value(name) - label->width(), label->y());
}

OrbitScreen::~OrbitScreen() = default;

void OrbitScreen::loadStep()
{
    Screen::loadStep(); // the photograph
    m_globe->build(m_context.paths, m_context.messages);
    if (ClockTimer *globeTimer = timer(GlobeTimer))
        globeTimer->setInterval(GlobePlace::frameInterval(*this));
}

void OrbitScreen::timerTicked(const QString &name)
{
    if (m_pause->holds(name))
        return;
    if (name == FrameTimer) {
        showNextFrame();
        m_counter.tick();
        showCaptions();
    } else if (name == GlobeTimer) {
        m_globe->canvas().updateScene();
    } else {
        Screen::timerTicked(name);
    }
}

void OrbitScreen::showNextFrame()
{
    auto *picture = controlAs<PictureBox>(FramePicture);
    if (!picture)
        return;
    // Each frame is read from its file when it is shown. A missing frame is reported once,
    // not at every tick.
    const QString path = m_context.paths.underProgram({m_frames, m_counter.nextFramePiece(), QStringLiteral(".gif")});
    QImage frame = PictureLoader::read(path, picture->size());
    if (frame.isNull() && !m_frameMissingReported) {
        m_frameMissingReported = true;
        frame = PictureLoader::load(path, m_context.messages, picture->size());
    }
    picture->setPicture(frame);
}

void OrbitScreen::showCaptions()
{
    const OrbitCaptions &captions = m_counter.captions();
    const auto write = [this](const QString &name, const QString &text) {
        if (auto *label = controlAs<TextLabel>(name); label && label->text() != text) {
            label->setText(text);
            keepRightEdge(name);
        }
    };
    write(DayNumber, captions.days);
    write(YearNumber, captions.years);
    write(YearUnit, captions.yearUnit);
    write(HourNumber, captions.hours);
    write(m_dayUnit, captions.dayUnit);
    if (m_countsRotationDays)
        write(DayUnit, captions.rotationDays);
}
