#include "magnifierscreen.h"

#include "base/clock.h"
#include "lensview.h"
#include "screencapture.h"

#include <QLineEdit>

namespace {
const QString Photo = QStringLiteral("imgForm");
const QString LensBox = QStringLiteral("picVergroot");
const QString LensTimer = QStringLiteral("tmrBeeld");
const QString ShowingBox = QStringLiteral("txtTonen");
const QStringList SwitchOffAreas = {QStringLiteral("img01"), QStringLiteral("img02"), QStringLiteral("img03")};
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
}

void MagnifierScreen::pointerMoved(const QString &control, QPoint)
{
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
    const QPoint pointer = m_pointer->position();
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
