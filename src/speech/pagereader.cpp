#include "pagereader.h"

#include "base/clock.h"
#include "controls/textlabel.h"
#include "framework/pagetext.h"
#include "framework/readaloudsource.h"
#include "framework/screen.h"
#include "framework/screencontext.h"
#include "sentencesplitter.h"
#include "spokenwords.h"

#include <QEvent>
#include <QGraphicsOpacityEffect>
#include <QKeySequence>
#include <QScrollArea>
#include <QShortcut>

namespace {

// How a picture's description is announced, so that the child knows it is not page text.
const QString PicturePrefix = QStringLiteral("Op de afbeelding: ");

void scrollIntoView(TextLabel *label)
{
    for (QWidget *parent = label->parentWidget(); parent; parent = parent->parentWidget()) {
        auto *area = qobject_cast<QScrollArea *>(parent);
        if (!area || !area->widget())
            continue;
        const QRect lit = label->litRect();
        const QPoint centre = label->mapTo(area->widget(), lit.center());
        area->ensureVisible(centre.x(), centre.y(), lit.width() / 2 + 8, lit.height() / 2 + 8);
        return;
    }
}

} // namespace

PageReader::PageReader(ScreenContext &context, QObject *parent) : QObject(parent), m_context(context) {}

PageReader::~PageReader()
{
    light(false);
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
    }
    updateButtons();
}

void PageReader::updateButtons()
{
    m_buttons.removeAll(nullptr);
    for (const QPointer<QWidget> &button : std::as_const(m_buttons))
        prepareButton(button, this);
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
    delete button->findChild<QShortcut *>(QString(), Qt::FindDirectChildrenOnly);
    button->setGraphicsEffect(nullptr);
    button->setEnabled(reason.isEmpty());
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
    // The key works like a click on the button of the page in front; a hidden page's key is off.
    auto *shortcut = new QShortcut(key(), button);
    connect(shortcut, &QShortcut::activated, button, [button] {
        for (QWidget *parent = button->parentWidget(); parent; parent = parent->parentWidget())
            if (auto *screen = qobject_cast<Screen *>(parent)) {
                screen->clickControl(button->objectName());
                return;
            }
    });
}

QList<PageReader::Part> PageReader::partsOf(const Screen &screen) const
{
    const auto *source = dynamic_cast<const ReadAloudSource *>(&screen);
    const QList<PageTextItem> items = source ? source->textToReadAloud() : PageText::of(screen);
    QList<Part> texts;
    QList<Part> pictures;
    for (const PageTextItem &item : items) {
        auto *label = qobject_cast<TextLabel *>(item.widget.data());
        // A label's own text is split, so that each sentence's place in it can be lit.
        const QString text = label ? label->text() : item.text;
        const QList<Sentence> sentences = SentenceSplitter::split(text);
        for (const Sentence &sentence : sentences) {
            Part part{label, sentence.start, sentence.length, sentence.text.simplified(), SpokenWords::of(sentence.text)};
            if (item.kind == PageTextItem::Kind::Picture) {
                part.label = nullptr;
                if (&sentence == &sentences.first())
                    part.spoken = PicturePrefix + part.spoken;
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
    if (same || !m_engine || !m_engine->unavailableReason().isEmpty())
        return;
    m_parts = partsOf(screen);
    if (m_parts.isEmpty())
        return;
    m_screen = &screen;
    screen.installEventFilter(this);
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
    light(true);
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
    light(false);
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
        m_engine->stop();
    finish();
}

void PageReader::engineFailed()
{
    finish();
    updateButtons();
}

void PageReader::light(bool on)
{
    if (m_index < 0 || m_index >= m_parts.size())
        return;
    const Part &part = m_parts.at(m_index);
    auto *label = qobject_cast<TextLabel *>(part.label.data());
    if (!label)
        return;
    label->setLitRange(on ? int(part.start) : -1, on ? int(part.length) : 0);
    if (on)
        scrollIntoView(label);
}

void PageReader::finish()
{
    if (m_watchdog)
        m_watchdog->setEnabled(false);
    light(false);
    m_index = -1;
    m_parts.clear();
    if (m_screen)
        m_screen->removeEventFilter(this);
    m_screen = nullptr;
    if (m_musicHalted) {
        m_musicHalted = false;
        if (m_context.music)
            m_context.music->resumeAfterReading();
    }
    emit readingChanged(false);
}

bool PageReader::eventFilter(QObject *watched, QEvent *event)
{
    // Another page in front, or this one closing, ends the reading.
    if (watched == m_screen && (event->type() == QEvent::Hide || event->type() == QEvent::Close))
        stop();
    return QObject::eventFilter(watched, event);
}
