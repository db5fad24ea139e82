#include "eclipsedemoscreen.h"

#include "base/assetpath.h"
#include "base/clock.h"
#include "base/messages.h"
#include "controls/accessibility/announcement.h"
#include "controls/picturebox.h"
#include "framework/filmplayer.h"
#include "framework/screencontext.h"
#include "videofilmplayer.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>

namespace {
const QString AnimationButton = QStringLiteral("cmdTonen");
const QString AnimationTimer = QStringLiteral("tmrRoteren");
const QString AnimationPicture = QStringLiteral("imgPlaneet");
const QString FilmButton = QStringLiteral("cmdTonen2");
const QString FilmBox = QStringLiteral("MediaPlayer3");
const QString FilmWatch = QStringLiteral("Timer1");
// How often the film's caption is looked up while it plays.
constexpr int CaptionWatchMs = 200;

// Frames under the program's folder, the film under the current directory.
const QString FrameFolder = QStringLiteral("\\Beeld2");
const QString FramePrefix = QStringLiteral("\\eclips-");
const QString FrameSuffix = QStringLiteral(".jpg");
const QString FilmFolder = QStringLiteral("\\Beeld2");
const QString FilmFile = QStringLiteral("\\maan.mpeg");
} // namespace

EclipseDemoScreen::EclipseDemoScreen(const ScreenDefinition &definition, ScreenContext &context)
    : Screen(definition, context), m_pause(new AnimationPause(*this, context.clock, {AnimationTimer})),
      m_captionWatch(context.clock.createTimer(this)), m_captions(new Announcement(this))
{
    m_captionWatch->setInterval(CaptionWatchMs);
    connect(m_captionWatch, &ClockTimer::tick, this, &EclipseDemoScreen::showFilmCaption);
    // The picture and the film take the keyboard while they play, so that a screen reader
    // says what is shown; Tab does not stop there otherwise.
    for (const QString &name : {AnimationPicture, FilmBox})
        if (QWidget *show = control(name))
            show->setFocusPolicy(Qt::NoFocus);
}

EclipseDemoScreen::~EclipseDemoScreen()
{
    // The film stops with its screen.
    if (m_player) {
        disconnect(m_player.get(), nullptr, this, nullptr);
        m_player->halt();
    }
}

void EclipseDemoScreen::loadStep()
{
    Screen::loadStep();
    m_animation.rewind();
    // The film's button follows the player's own notification of its play state, so the
    // watch that would poll it every millisecond stays idle.
    if (ClockTimer *watch = timer(FilmWatch))
        watch->setEnabled(false);
}

void EclipseDemoScreen::clicked(const QString &control)
{
    if (control == AnimationButton)
        startAnimation();
    else if (control == FilmButton)
        playFilm();
    else
        Screen::clicked(control);
}

void EclipseDemoScreen::timerTicked(const QString &name)
{
    if (m_pause->holds(name))
        return;
    if (name == AnimationTimer)
        stepAnimation();
    else if (name != FilmWatch)
        Screen::timerTicked(name);
}

void EclipseDemoScreen::startAnimation()
{
    ClockTimer *animationTimer = timer(AnimationTimer);
    // A click while a run waits for its first frame changes nothing: one counter, one timer.
    if (!animationTimer || animationTimer->isEnabled())
        return;
    m_animation.rewind();
    animationTimer->setEnabled(true);
    // A screen reader hears that the animation runs, on the picture, which has the keyboard
    // while the button waits.
    if (auto *picture = controlAs<PictureBox>(AnimationPicture)) {
        picture->setAccessibleName(definition().json.value(QStringLiteral("demo")).toObject().value(QStringLiteral("animationRuns")).toString());
        if (QWidget *button = control(AnimationButton); button && button->hasFocus()) {
            picture->setFocusPolicy(Qt::ClickFocus);
            picture->setFocus(Qt::OtherFocusReason);
        }
    }
}

void EclipseDemoScreen::returnFocus(const QString &button, const QString &from)
{
    QWidget *show = control(from);
    if (!show)
        return;
    const bool had = show->hasFocus();
    show->setFocusPolicy(Qt::NoFocus);
    if (QWidget *target = control(button); had && target)
        target->setFocus(Qt::OtherFocusReason);
}

void EclipseDemoScreen::stepAnimation()
{
    if (QWidget *button = control(AnimationButton))
        button->setEnabled(false);
    auto *picture = controlAs<PictureBox>(AnimationPicture);
    const EclipseAnimation::Step step = m_animation.tick();
    if (!step.finished) {
        if (picture)
            picture->setPicture(loadPicture({FrameFolder, FramePrefix + QString::number(step.frame) + FrameSuffix},
                                            picture->size()));
        return;
    }
    timer(AnimationTimer)->setEnabled(false);
    if (picture) {
        picture->clearPicture();
        picture->setAccessibleName(QString());
    }
    if (QWidget *button = control(AnimationButton))
        button->setEnabled(true);
    returnFocus(AnimationButton, AnimationPicture);
}

void EclipseDemoScreen::playFilm()
{
    QWidget *button = control(FilmButton);
    // The film takes the keyboard from its button, and its captions are heard on it.
    if (QWidget *box = control(FilmBox); box && button && button->hasFocus()) {
        box->setFocusPolicy(Qt::ClickFocus);
        box->setFocus(Qt::OtherFocusReason);
    }
    if (button)
        button->setEnabled(false);
    if (!m_player) {
        QWidget *box = control(FilmBox);
        m_player = m_context.makeFilmPlayer ? m_context.makeFilmPlayer(box) : std::make_unique<VideoFilmPlayer>(box);
        connect(m_player.get(), &FilmPlayer::playStateChanged, this, &EclipseDemoScreen::filmStateChanged);
        connect(m_player.get(), &FilmPlayer::failed, this, &EclipseDemoScreen::filmFailed);
    }
    m_player->setFileName(m_context.paths.inCurrent({FilmFolder, FilmFile}));
    m_player->start();
}

void EclipseDemoScreen::filmStateChanged(int state)
{
    if (isClosed())
        return;
    if (state == FilmPlayer::Playing && !m_captionWatch->isEnabled()) {
        m_filmStartMs = m_context.clock.elapsedMs();
        m_captionWatch->setEnabled(true);
        showFilmCaption();
    }
    if (state == FilmPlayer::Stopped) {
        m_captionWatch->setEnabled(false);
        m_captions->announce(QString());
        if (QWidget *button = control(FilmButton))
            button->setEnabled(true);
        returnFocus(FilmButton, FilmBox);
    }
}

void EclipseDemoScreen::showFilmCaption()
{
    // The captions are painted into the film; the definition gives them with the moment each appears.
    const qint64 at = m_context.clock.elapsedMs() - m_filmStartMs;
    QString caption;
    for (const QJsonValue &entry : definition().json.value(QStringLiteral("demo")).toObject().value(QStringLiteral("filmCaptions")).toArray())
        if (entry.toObject().value(QStringLiteral("at")).toInteger() <= at)
            caption = entry.toObject().value(QStringLiteral("text")).toString();
    // Each new caption is told as a notification while the film keeps the keyboard: screen
    // readers drop a change of the focused film's name, and a name set as the film takes the
    // keyboard would be heard twice.
    if (caption != m_captions->text())
        m_captions->announce(caption);
}

void EclipseDemoScreen::filmFailed(const QString &path)
{
    if (isClosed())
        return;
    // The button comes back before the message, which waits for the child's click.
    m_captionWatch->setEnabled(false);
    if (QWidget *button = control(FilmButton))
        button->setEnabled(true);
    returnFocus(FilmButton, FilmBox);
    m_context.messages.show(Messages::Icon::Error, QString(),
                            Messages::joinLines({tr("De film over de maansverduistering kan niet afgespeeld worden:"),
                                                 QFileInfo(path).absoluteFilePath(), QString(),
                                                 tr("Het bestand ontbreekt of is beschadigd. Het programma gaat gewoon verder.")}));
}
