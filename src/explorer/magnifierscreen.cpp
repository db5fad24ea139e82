#include "magnifierscreen.h"

#include "base/clock.h"
#include "lensview.h"
#include "screencapture.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace {
const QString Photo = QStringLiteral("imgForm");
const QString LensBox = QStringLiteral("picVergroot");
const QString LensTimer = QStringLiteral("tmrBeeld");
const QString ShowingBox = QStringLiteral("txtTonen");
const QStringList SwitchOffAreas = {QStringLiteral("img01"), QStringLiteral("img02"), QStringLiteral("img03")};
// An arrow key moves the lens by this share of the photo's side.
constexpr int KeySteps = 20;
} // namespace

MagnifierScreen::MagnifierScreen(const ScreenDefinition &definition, ScreenContext &context)
    : Screen(definition, context), m_pointer(std::make_unique<PointerSource>()), m_help(definition)
{
    QWidget *box = control(LensBox);
    if (!box || !timer(LensTimer) || !control(Photo))
        throw DefinitionError(definition.file, QStringLiteral("controls"),
                              QStringLiteral("a magnifier needs the photo imgForm, the lens picVergroot and the timer tmrBeeld"));
    m_pause = new AnimationPause(*this, context.clock, {LensTimer});
    m_lensView = new LensView(box);
    m_lensView->setInsideSize(MagnifierLens::Side);
    box->resize(m_lensView->size());
}

MagnifierScreen::~MagnifierScreen() = default;

void MagnifierScreen::setPointerSource(std::unique_ptr<PointerSource> source)
{
    m_pointer = std::move(source);
}

void MagnifierScreen::loadStep()
{
    Screen::loadStep();
    m_lensView->show();
    // The keyboard reaches the photo with Tab; the arrow keys then move the lens.
    if (QWidget *photo = control(Photo)) {
        photo->setFocusPolicy(Qt::TabFocus);
        photo->installEventFilter(this);
    }
}

bool MagnifierScreen::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == control(Photo) && event->type() == QEvent::KeyPress) {
        const auto *press = static_cast<QKeyEvent *>(event);
        if (press->modifiers() == Qt::NoModifier || press->modifiers() == Qt::KeypadModifier)
            if (moveByKey(press->key()))
                return true;
    }
    return Screen::eventFilter(watched, event);
}

bool MagnifierScreen::moveByKey(int key)
{
    QWidget *photo = control(Photo);
    const QPoint step(qMax(1, photo->width() / KeySteps), qMax(1, photo->height() / KeySteps));
    QPoint move;
    switch (key) {
    case Qt::Key_Left: move = QPoint(-step.x(), 0); break;
    case Qt::Key_Right: move = QPoint(step.x(), 0); break;
    case Qt::Key_Up: move = QPoint(0, -step.y()); break;
    case Qt::Key_Down: move = QPoint(0, step.y()); break;
    default: return false;
    }
    // The first key starts in the middle of the photo; the lens stays on the photo.
    const QPoint from = m_keyPlace.value_or(photo->rect().center() - move);
    m_keyPlace = QPoint(qBound(0, from.x() + move.x(), photo->width() - 1), qBound(0, from.y() + move.y(), photo->height() - 1));
    setShowing(true);
    if (!timer(LensTimer)->isEnabled())
        timer(LensTimer)->setEnabled(true);
    return true;
}

QPoint MagnifierScreen::lensPlace() const
{
    return m_keyPlace ? control(Photo)->mapToGlobal(*m_keyPlace) : m_pointer->position();
}

void MagnifierScreen::pointerMoved(const QString &control, QPoint)
{
    // The mouse takes the lens back from the keys.
    m_keyPlace.reset();
    if (control == Photo) {
        setShowing(true);
        // Switching on a timer that already runs would start its countdown afresh at every
        // move, and a pointer that keeps moving would never see the lens follow.
        if (!timer(LensTimer)->isEnabled())
            timer(LensTimer)->setEnabled(true);
    } else if (SwitchOffAreas.contains(control)) {
        setShowing(false);
        timer(LensTimer)->setEnabled(false);
        m_lensView->clear();
    }
}

void MagnifierScreen::setShowing(bool showing)
{
    showing ? m_lens.pointerOverPhoto() : m_lens.pointerOverSwitchOff();
    if (auto *box = controlAs<QLineEdit>(ShowingBox))
        box->setText(showing ? QStringLiteral("1") : QStringLiteral("0"));
}

void MagnifierScreen::timerTicked(const QString &name)
{
    if (m_pause->holds(name))
        return;
    if (name != LensTimer) {
        Screen::timerTicked(name);
        return;
    }
    const QPoint pointer = lensPlace();
    switch (m_lens.tick(pointer)) {
    case MagnifierLens::Action::Paint:
        paintLens(pointer);
        break;
    case MagnifierLens::Action::Blank:
        m_lensView->clear();
        break;
    case MagnifierLens::Action::None:
        break;
    }
}

void MagnifierScreen::paintLens(QPoint pointer)
{
    m_lensView->setPicture(ScreenCapture::copy(*this, m_lens.sourceRect(pointer)));
}

void MagnifierScreen::help()
{
    m_help.show(m_context.messages);
}
