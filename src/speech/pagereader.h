#pragma once

#include "framework/readaloud.h"
#include "readinglight.h"
#include "speechengine.h"

#include <QList>
#include <QPointer>
#include <QWidget>
#include <memory>

class ClockTimer;
class QFocusEvent;
class Screen;
struct ScreenContext;
struct SpeechLanguage;

// Reads a page aloud, sentence by sentence: the title line, then every paragraph in reading
// order, then the descriptions of the pictures. The sentence being read is lit up in its
// label, the picture being described is outlined; the light moves on when the engine reports
// the sentence spoken. The music is quiet while a page is read. A second click (or F5),
// another page or a failing service stop the reading. F5 reads the page in front of the
// window that has the keyboard, also where a page has no read-aloud button. A service lost
// on the way is looked for again at the next press.
class PageReader : public QObject, public ReadAloud
{
    Q_OBJECT
public:
    explicit PageReader(ScreenContext &context, QObject *parent = nullptr);
    ~PageReader() override;

    // The engine to speak through; none: nothing can be read.
    void setEngine(std::unique_ptr<SpeechEngine> engine);
    SpeechEngine *engine() const { return m_engine.get(); }
    // Reads from now on in the language ("nl", "fr", "en"; Dutch at first): a reading in
    // progress stops, the next one speaks in the language's voice and follows its sentences
    // and its spoken words. The language already set changes nothing.
    void setLanguage(const QString &language);
    QString language() const;
    // Why nothing can be read, in the program's language; empty when reading works.
    QString unavailableReason() const;
    // True when nothing can be read now but a press looks for the lost service again.
    bool canRetry() const { return m_engine && m_engine->canReconnect(); }

    // Starts reading the screen aloud, or stops when it is being read.
    void toggle(Screen &screen) override;
    void stop();
    bool isReading() const { return m_index >= 0; }
    // The sentences of the reading, as written, and the one being read (-1: none).
    QStringList sentences() const;
    int currentIndex() const { return m_index; }
    // What the engine was given for a sentence.
    QString spokenText(int index) const { return m_parts.value(index).spoken; }
    // The outline around the picture (or control) being read as a whole; none otherwise.
    QWidget *outline() const { return m_light.outline(); }

    // How long a sentence of that many words may take before the service counts as gone.
    static int longestSentenceMs(int words) { return 20000 + 1500 * words; }

    // The read-aloud button's tool tip and accessible name.
    static QString buttonName();
    // Sets up a screen's read-aloud button: enabled, or disabled with the reason in its tool
    // tip. The reader may be missing; a reader sets its buttons up again when its engine
    // changes (the service is reached only after the first pages have been built).
    static void prepareButton(QWidget *button, PageReader *reader);
    void prepareButton(QWidget *button) override { prepareButton(button, this); }
    // The key that reads the page aloud, as the help texts name it.
    static QKeySequence key();

signals:
    void readingChanged(bool reading);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // How a picture's description is announced in the reading's language.
    QString picturePrefix() const;
    struct Part
    {
        QPointer<QWidget> widget; // lit (a text) or outlined (a picture) while the part is read
        qsizetype start = 0;
        qsizetype length = 0;
        QString written;
        QString spoken;
    };

    QList<Part> partsOf(const Screen &screen) const;
    void speakCurrent();
    void sentenceFinished();
    void engineFailed();
    void serviceSilent();
    void reconnected();
    void updateButtons();
    void light();
    void finish();
    // The page in front of the widget's window; none when the window holds no page.
    // Whether a focus change takes the keyboard away from what is read.
    bool movesOn(QObject *watched, const QFocusEvent &event) const;
    Screen *frontPageOf(QObject *widget) const;

    ScreenContext &m_context;
    const SpeechLanguage *m_language;
    std::unique_ptr<SpeechEngine> m_engine;
    QList<Part> m_parts;
    int m_index = -1;
    QPointer<Screen> m_screen;
    bool m_musicHalted = false;
    QList<QPointer<QWidget>> m_buttons;
    ReadingLight m_light;
    QPointer<Screen> m_waiting; // the page pressed while the lost service is looked for
    // Runs while a sentence is spoken: a service that has gone away reports no end.
    ClockTimer *m_watchdog = nullptr;
};
