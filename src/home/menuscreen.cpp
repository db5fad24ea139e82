#include "menuscreen.h"


#include "base/clock.h"
#include "base/contentstore.h"
#include "base/messages.h"
#include "controls/picturebox.h"
#include "controls/textlabel.h"
#include "framework/mediaplayer.h"
#include "framework/navigator.h"
#include "framework/pagetext.h"
#include "framework/sharedstate.h"
#include "media/music.h"

#include <QAbstractButton>
#include <QJsonArray>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpression>

namespace {

const QString TitleTimer = QStringLiteral("tmrTitel");
const QString InfoTimer = QStringLiteral("tmrInfo");
const QString InfoYellow = QStringLiteral("imgInfo1");
const QString InfoRed = QStringLiteral("imgInfo2");
const QString NameBox = QStringLiteral("txtNaam");
const QString LevelBox = QStringLiteral("txtOnderwijs");
const QString TuneBox = QStringLiteral("txtMuziek");
const QString SoundBox = QStringLiteral("txtGeluid");
const QString TuneFrame = QStringLiteral("fraMuziek");
const QString TuneButton = QStringLiteral("imgMuziek2");
const QString SoundOn = QStringLiteral("imgGeluid");
const QString SoundOff = QStringLiteral("imgGeluid2");

// The tune of an option button: Option1 is tune 1, whatever its place in the frame.
int tuneOfOption(const QString &control)
{
    static const QRegularExpression option(QStringLiteral("^Option([1-8])$"));
    const QRegularExpressionMatch match = option.match(control);
    return match.hasMatch() ? match.captured(1).toInt() : 0;
}

} // namespace

MenuScreen::MenuScreen(const ScreenDefinition &definition, ScreenContext &context) : Screen(definition, context) {}

MenuScreen::~MenuScreen()
{
    // A closed menu has let its player go already; the run may be gone by the time it is deleted.
    if (!isClosed())
        releasePlayer();
}

void MenuScreen::loadStep()
{
    Screen::loadStep();
    m_captionScroll.reset();
    if (m_context.makeMusicPlayer)
        m_player = m_context.makeMusicPlayer();
    if (m_player) {
        m_context.music = this;
        Muziek::StartMuziek(*m_player);
        // Leaves the music as the start left it: playing stays playing (restarted),
        // stopped stays stopped, a busy player is left alone.
        Muziek::MuziekAanUit(*m_player);
        Muziek::MuziekAanUit(*m_player);
    }
    showLanguageButtons();
    if (QWidget *name = control(NameBox))
        name->setFocus();
    showSoundState();
    if (QWidget *red = control(InfoRed)) {
        red->hide();
        red->setFocusPolicy(Qt::NoFocus);
    }
    // The level and the tune are stored however their buttons are checked: a click, the arrow
    // keys, or an assistive technology's toggle.
    for (QRadioButton *option : area()->findChildren<QRadioButton *>()) {
        const QString name = option->objectName();
        connect(option, &QRadioButton::toggled, this, [this, name](bool checked) {
            if (!checked)
                return;
            if (name == QLatin1String("opt1") || name == QLatin1String("opt2"))
                selectOption(name, LevelBox, name.right(1));
            else if (const int tune = tuneOfOption(name)) {
                selectOption(name, TuneBox, QString::number(tune));
                describeChosenTune();
            }
        });
    }
}

void MenuScreen::toggle()
{
    // A switch while a page is read is the child's own choice, which the end of the reading keeps.
    m_haltedForReading = false;
    if (m_player)
        Muziek::MuziekAanUit(*m_player);
}

bool MenuScreen::isPlaying() const
{
    return m_player && m_player->playState() == MediaPlayer::Playing;
}

void MenuScreen::haltForReading()
{
    if (m_player && m_player->playState() == MediaPlayer::Playing) {
        m_player->halt();
        m_haltedForReading = true;
    }
}

void MenuScreen::resumeAfterReading()
{
    if (m_haltedForReading && m_player && m_player->playState() == MediaPlayer::Stopped)
        m_player->start();
    m_haltedForReading = false;
}

void MenuScreen::timerTicked(const QString &timer)
{
    if (timer == TitleTimer)
        setWindowTitle(m_captionScroll.step(windowTitle()));
    else if (timer == InfoTimer)
        blinkInformation();
    else
        Screen::timerTicked(timer);
}

void MenuScreen::blinkInformation()
{
    auto *yellow = controlAs<PictureBox>(InfoYellow);
    auto *red = controlAs<PictureBox>(InfoRed);
    if (!yellow || !red)
        return;
    // One button that changes colour: the keyboard's place and a screen reader's stay on it,
    // where two buttons taking turns would throw the focus onto the next control every second.
    // The red twin only lends its picture. The blinking goes on while the menu is hidden.
    if (m_yellowPicture.isNull())
        m_yellowPicture = yellow->picture();
    m_infoShowsRed = !m_infoShowsRed;
    yellow->setPicture(m_infoShowsRed ? red->picture() : m_yellowPicture);
}

bool MenuScreen::informationShowsRed() const
{
    return m_infoShowsRed;
}

void MenuScreen::clicked(const QString &name)
{
    QWidget *clickedControl = control(name);
    if (clickedControl && !clickedControl->isEnabled())
        return;
    if (name == InfoYellow || name == InfoRed) {
        showMessageOf(name);
    } else if (name == QLatin1String("opt1") || name == QLatin1String("opt2")) {
        selectOption(name, LevelBox, name.right(1));
    } else if (const int tune = tuneOfOption(name)) {
        selectOption(name, TuneBox, QString::number(tune));
    } else if (name == TuneButton) {
        clickedControl->setEnabled(false);
        openTuneFrame();
    } else if (name == QLatin1String("cmdMuziekKeuze")) {
        playChosenTune();
    } else if (name == SoundOn) {
        swapSoundPictures(false);
    } else if (name == SoundOff) {
        swapSoundPictures(true);
    } else if (name == QLatin1String("imgSluiten")) {
        leave();
    } else if (const QString code = languageOfButton(name); !code.isEmpty()) {
        if (const std::optional<Language> language = languageOfLocale(code); language && m_context.switchLanguage)
            m_context.switchLanguage(*language);
        // The button of the language shown stays pressed, also when it was pressed again.
        showLanguageButtons();
    } else {
        Screen::clicked(name);
    }
}

void MenuScreen::openTuneFrame()
{
    QWidget *frame = control(TuneFrame);
    if (!frame)
        return;
    // The frame is named by its caption, and the tune that plays is checked and has the keyboard,
    // so that a screen reader says where the child is and which tune is chosen.
    if (const ControlDefinition *definition = this->definition().control(TuneFrame))
        frame->setAccessibleName(PageText::spokenForm(definition->json.value(QStringLiteral("text")).toString()));
    const auto *box = controlAs<QLineEdit>(TuneBox);
    const int tune = box ? SharedState::number(box->text()) : 0;
    auto *playing = controlAs<QRadioButton>(QStringLiteral("Option%1").arg(tune >= 1 && tune <= 8 ? tune : 1));
    frame->show();
    if (playing) {
        playing->setChecked(true);
        playing->setFocus(Qt::OtherFocusReason);
    }
    describeChosenTune();
}

void MenuScreen::describeChosenTune()
{
    // O.K. says which tune it plays.
    auto *ok = control(QStringLiteral("cmdMuziekKeuze"));
    const auto *box = controlAs<QLineEdit>(TuneBox);
    const auto *option = box ? controlAs<QRadioButton>(QStringLiteral("Option") + box->text().trimmed()) : nullptr;
    if (ok && option)
        ok->setAccessibleDescription(option->text().remove(QLatin1Char('&')).simplified());
}

void MenuScreen::selectOption(const QString &option, const QString &textBox, const QString &value)
{
    if (auto *button = controlAs<QRadioButton>(option))
        button->setChecked(true);
    if (auto *box = controlAs<QLineEdit>(textBox))
        box->setText(value);
}

void MenuScreen::playChosenTune()
{
    if (QWidget *frame = control(TuneFrame))
        frame->hide();
    if (QWidget *button = control(TuneButton)) {
        button->setEnabled(true);
        // Back to the button that opened the frame, not on to the next control in the chain.
        button->setFocus();
    }
    const auto *box = controlAs<QLineEdit>(TuneBox);
    const int tune = box ? SharedState::number(box->text()) : 0;
    if (m_player && tune >= 1 && tune <= 8)
        Muziek::SpeelDeuntje(*m_player, tune);
}

void MenuScreen::swapSoundPictures(bool soundOn)
{
    auto *on = controlAs<PointerTarget>(SoundOn);
    auto *off = controlAs<PointerTarget>(SoundOff);
    const bool hadFocus = (on && on->hasFocus()) || (off && off->hasFocus());
    if (auto *box = controlAs<QLineEdit>(SoundBox))
        box->setText(soundOn ? QStringLiteral("1") : QStringLiteral("0"));
    showSoundState();
    if (on)
        on->setVisible(soundOn);
    if (off)
        off->setVisible(!soundOn);
    // The keyboard stays on the switch, now the other picture, which says the new state.
    if (PointerTarget *shown = soundOn ? on : off; hadFocus && shown)
        shown->setFocus(Qt::OtherFocusReason);
}

void MenuScreen::showSoundState()
{
    // Both pictures are one switch for a screen reader: on while the box says "1".
    const auto *box = controlAs<QLineEdit>(SoundBox);
    const bool soundOn = !box || SharedState::number(box->text()) != 0;
    for (const QString &name : {SoundOn, SoundOff})
        if (auto *picture = controlAs<PointerTarget>(name))
            picture->setSwitchedOn(soundOn);
}

void MenuScreen::leave()
{
    // Shows the farewell, which greets the child by the name in the name box, then closes
    // the menu and with it the music.
    followLinks(QStringLiteral("imgSluiten"), LinkDefinition::Event::Click);
}

void MenuScreen::showMessageOf(const QString &name)
{
    const ControlDefinition *definition = this->definition().control(name);
    if (!definition || !definition->json.contains(QStringLiteral("message")))
        return;
    const DefinitionFields message = definition->fields().child(QStringLiteral("message"));
    const QString icon = message.choice(QStringLiteral("icon"), {"information", "warning", "error"}, QStringLiteral("information"));
    QStringList lines;
    for (const QJsonValue &line : message.array(QStringLiteral("lines")))
        lines << line.toString();
    m_context.messages.show(icon == QLatin1String("warning") ? Messages::Icon::Warning
                            : icon == QLatin1String("error") ? Messages::Icon::Error
                                                             : Messages::Icon::Information,
                            message.string(QStringLiteral("title")), Messages::joinLines(lines));
}

void MenuScreen::closing()
{
    releasePlayer();
}

void MenuScreen::releasePlayer()
{
    if (m_context.music == this)
        m_context.music = nullptr;
    if (m_player) {
        m_player->halt();
        m_player.reset();
    }
}

void MenuScreen::showLanguageButtons()
{
    // Each button says its language's code and is named in its own language, so that a child
    // finds its language whatever the page is in; the one of the page's language is pressed.
    const QString shown = languageCode(m_context.content.language());
    for (const QJsonValue &value : definition().json.value(QStringLiteral("languages")).toArray()) {
        const QJsonObject entry = value.toObject();
        auto *button = controlAs<QAbstractButton>(entry.value(QStringLiteral("control")).toString());
        if (!button)
            continue;
        button->setText(entry.value(QStringLiteral("caption")).toString());
        button->setAccessibleName(entry.value(QStringLiteral("name")).toString());
        button->setCheckable(true);
        button->setChecked(entry.value(QStringLiteral("language")).toString() == shown);
    }
}

QString MenuScreen::languageOfButton(const QString &control) const
{
    for (const QJsonValue &value : definition().json.value(QStringLiteral("languages")).toArray())
        if (value.toObject().value(QStringLiteral("control")).toString() == control)
            return value.toObject().value(QStringLiteral("language")).toString();
    return {};
}

void MenuScreen::languageChanged()
{
    showLanguageButtons();
    // The frame's name and O.K.'s description say the tune in the new language.
    if (QWidget *frame = control(TuneFrame); frame && frame->isVisible())
        if (const ControlDefinition *definition = this->definition().control(TuneFrame))
            frame->setAccessibleName(PageText::spokenForm(definition->json.value(QStringLiteral("text")).toString()));
    if (QWidget *ok = control(QStringLiteral("cmdMuziekKeuze")); ok && !ok->accessibleDescription().isEmpty())
        describeChosenTune();
}

QString MenuScreen::shownCaption(const QString &caption) const
{
    // The caption goes on scrolling where it was.
    return QString(m_captionScroll.shift(), QLatin1Char(' ')) + caption;
}
