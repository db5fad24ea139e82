#include "pagereader.h"

#include "base/clock.h"
#include "controls/accessibility/pagetextview.h"
#include "controls/textlabel.h"
#include "framework/accessibility.h"
#include "framework/navigator.h"
#include "framework/pagetext.h"
#include "framework/readaloudsource.h"
#include "framework/screen.h"
#include "framework/screencontext.h"
#include "sentencesplitter.h"
#include "speechlanguage.h"

#include <QCoreApplication>
#include <QGraphicsOpacityEffect>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QPlainTextEdit>

PageReader::PageReader(ScreenContext &context, QObject *parent)
    : QObject(parent), m_context(context), m_language(&SpeechLanguage::dutch())
{
    // F5 is one key for the whole program, taken before any control sees it: a page with a
    // glossary over it would otherwise have two pages answering it, and neither would.
    if (QCoreApplication::instance())
        QCoreApplication::instance()->installEventFilter(this);
}

PageReader::~PageReader()
{
    m_light.hide();
    if (m_engine && isReading())
        m_engine->stop();
}

void PageReader::setEngine(std::unique_ptr<SpeechEngine> engine)
{
    stop();
    m_engine = std::move(engine);
    if (m_engine) {
        connect(m_engine.get(), &SpeechEngine::sentenceFinished, this, &PageReader::sentenceFinished);
        connect(m_engine.get(), &SpeechEngine::failed, this, &PageReader::engineFailed);
        connect(m_engine.get(), &SpeechEngine::reconnected, this, &PageReader::reconnected);
        m_engine->setLanguage(m_language->code);
    }
    updateButtons();
}

void PageReader::setLanguage(const QString &language)
{
    // The button of the language already chosen changes nothing.
    if (&SpeechLanguage::of(language) == m_language)
        return;
    stop();
    m_waiting = nullptr;
    m_language = &SpeechLanguage::of(language);
    if (m_engine)
        m_engine->setLanguage(m_language->code);
    // The new language may have no voice here, or one where the old had none.
    updateButtons();
}

QString PageReader::language() const
{
    return m_language->code;
}

void PageReader::updateButtons()
{
    m_buttons.removeAll(nullptr);
    for (const QPointer<QWidget> &button : std::as_const(m_buttons))
        prepareButton(button, this);
}

QString PageReader::picturePrefix() const
{
    // A language without data of its own takes the announcement from its translations.
    return m_language->picturePrefix.isEmpty() ? tr("Op de afbeelding: ") : m_language->picturePrefix;
}

QString PageReader::unavailableReason() const
{
    if (!m_engine)
        return tr("de spraakdienst is niet bereikbaar");
    return m_engine->unavailableReason();
}

QString PageReader::buttonName()
{
    return tr("VOORLEZEN : lees deze bladzijde voor");
}

QKeySequence PageReader::key()
{
    return QKeySequence(Qt::Key_F5);
}

void PageReader::prepareButton(QWidget *button, PageReader *reader)
{
    const QString reason = reader ? reader->unavailableReason() : tr("de spraakdienst is niet bereikbaar");
    if (reader && !reader->m_buttons.contains(button))
        reader->m_buttons.append(button);
    button->setAccessibleName(buttonName());
    // Set up afresh: drop what an earlier set-up gave.
    button->setGraphicsEffect(nullptr);
    const bool retry = reader && reader->canRetry();
    button->setEnabled(reason.isEmpty() || retry);
    if (retry) {
        button->setToolTip(tr("VOORLEZEN : %1, klik om het opnieuw te proberen").arg(reason));
        button->setAccessibleDescription(button->toolTip());
        return;
    }
    if (!reason.isEmpty()) {
        button->setToolTip(tr("VOORLEZEN kan niet: %1").arg(reason));
        button->setAccessibleDescription(button->toolTip());
        auto *faded = new QGraphicsOpacityEffect(button);
        faded->setOpacity(0.4);
        button->setGraphicsEffect(faded);
        return;
    }
    button->setToolTip(buttonName());
    button->setAccessibleDescription(QString());
}

QList<PageReader::Part> PageReader::partsOf(const Screen &screen) const
{
    const auto *source = dynamic_cast<const ReadAloudSource *>(&screen);
    const QList<PageTextItem> items = source ? source->textToReadAloud() : PageText::of(screen);
    QList<Part> texts;
    QList<Part> pictures;
    for (const PageTextItem &item : items) {
        QWidget *widget = item.widget.data();
        // A label's or a text box's own text is split, so that each sentence's place in it can
        // be lit; anything else (a picture, the glossary's word) is outlined as a whole.
        auto *label = qobject_cast<TextLabel *>(widget);
        auto *box = qobject_cast<QPlainTextEdit *>(widget);
        const bool inPlace = item.kind != PageTextItem::Kind::Picture && (label || box);
        const QString text = !inPlace ? item.text : label ? label->text() : box->toPlainText();
        const QList<Sentence> sentences = SentenceSplitter::split(text, *m_language);
        for (const Sentence &sentence : sentences) {
            Part part{widget, inPlace ? sentence.start : 0, inPlace ? sentence.length : 0, sentence.text.simplified(),
                      m_language->spoken(sentence.text)};
            if (item.kind == PageTextItem::Kind::Picture) {
                if (&sentence == &sentences.first())
                    part.spoken = picturePrefix() + part.spoken;
                pictures.append(part);
            } else {
                texts.append(part);
            }
        }
    }
    // The descriptions come after the paragraphs: the text is what the page teaches, and the
    // light runs through it without stops in between.
    return texts + pictures;
}

QStringList PageReader::sentences() const
{
    QStringList result;
    for (const Part &part : m_parts)
        result << part.written;
    return result;
}

void PageReader::toggle(Screen &screen)
{
    const bool same = isReading() && m_screen == &screen;
    stop();
    if (same || !m_engine)
        return;
    if (!m_engine->unavailableReason().isEmpty()) {
        // A service that was lost may be back (restarted): look again, and read once it is.
        if (m_engine->canReconnect()) {
            m_waiting = &screen;
            m_engine->reconnect();
        }
        return;
    }
    m_parts = partsOf(screen);
    if (m_parts.isEmpty())
        return;
    m_screen = &screen;
    m_index = 0;
    if (m_context.music) {
        m_context.music->haltForReading();
        m_musicHalted = true;
    }
    emit readingChanged(true);
    speakCurrent();
}

void PageReader::stop()
{
    if (!isReading())
        return;
    if (m_engine)
        m_engine->stop();
    finish();
}

void PageReader::speakCurrent()
{
    light();
    const QString &spoken = m_parts.at(m_index).spoken;
    if (!m_watchdog) {
        m_watchdog = m_context.clock.createTimer(this);
        connect(m_watchdog, &ClockTimer::tick, this, &PageReader::serviceSilent);
    }
    m_watchdog->setInterval(longestSentenceMs(int(spoken.count(QLatin1Char(' '))) + 1));
    m_watchdog->setEnabled(true);
    m_engine->speak(spoken);
}

void PageReader::sentenceFinished()
{
    if (!isReading())
        return;
    if (++m_index >= m_parts.size()) {
        finish();
        return;
    }
    speakCurrent();
}

void PageReader::serviceSilent()
{
    // The service never said the sentence was spoken: it has gone away or hangs.
    if (m_engine)
        m_engine->serviceSilent();
    finish();
    updateButtons();
}

void PageReader::engineFailed()
{
    finish();
    updateButtons();
}

void PageReader::reconnected()
{
    updateButtons();
    Screen *screen = m_waiting;
    m_waiting = nullptr;
    if (screen && screen->isVisible() && m_engine && m_engine->unavailableReason().isEmpty())
        toggle(*screen);
}

void PageReader::light()
{
    if (m_index < 0 || m_index >= m_parts.size())
        return;
    const Part &part = m_parts.at(m_index);
    m_light.show(part.widget, part.start, part.length);
}

void PageReader::finish()
{
    if (m_watchdog)
        m_watchdog->setEnabled(false);
    m_light.hide();
    m_index = -1;
    m_parts.clear();
    m_screen = nullptr;
    if (m_musicHalted) {
        m_musicHalted = false;
        if (m_context.music)
            m_context.music->resumeAfterReading();
    }
    emit readingChanged(false);
}

bool PageReader::movesOn(QObject *watched, const QFocusEvent &event) const
{
    const Qt::FocusReason reason = event.reason();
    if (reason != Qt::TabFocusReason && reason != Qt::BacktabFocusReason && reason != Qt::MouseFocusReason && reason != Qt::ShortcutFocusReason)
        return false;
    auto *widget = qobject_cast<QWidget *>(watched);
    return widget && !widget->isWindow() && !m_buttons.contains(widget) && !(m_screen && widget == m_screen->pageText());
}

Screen *PageReader::frontPageOf(QObject *object) const
{
    auto *widget = qobject_cast<QWidget *>(object);
    if (!widget)
        return nullptr;
    Screen *front = nullptr;
    for (Screen *screen : m_context.navigator.visibleScreens())
        if (screen->window() == widget->window())
            front = screen;
    return front;
}

bool PageReader::eventFilter(QObject *watched, QEvent *event)
{
    // Another page in front, or this one closing, ends the reading.
    if (watched == m_screen && (event->type() == QEvent::Hide || event->type() == QEvent::Close))
        stop();
    // With a screen reader, the keyboard going elsewhere (Tab, a click) is the child moving on:
    // the reading stops rather than talk on about a place the child has left.
    if (event->type() == QEvent::FocusIn && isReading() && Accessibility::isListening() && movesOn(watched, *static_cast<QFocusEvent *>(event)))
        stop();
    if (event->type() == QEvent::KeyPress) {
        const auto *press = static_cast<QKeyEvent *>(event);
        if (QKeySequence(press->keyCombination()) == key()) {
            if (Screen *page = frontPageOf(watched)) {
                if (!press->isAutoRepeat())
                    toggle(*page);
                return true;
            }
        }
    }
    return QObject::eventFilter(watched, event);
}
