#pragma once

#include "framework/readaloud.h"
#include "speechengine.h"

#include <QList>
#include <QPointer>
#include <QWidget>
#include <memory>

class ClockTimer;
class Screen;
struct ScreenContext;

// Reads a page aloud, sentence by sentence: the title line, then every paragraph in reading
// order, then the descriptions of the pictures. The sentence being read is lit up in its
// label; the light moves on when the engine reports the sentence spoken. The music is quiet
// while a page is read. A second click, another page or a failing service stop the reading.
class PageReader : public QObject, public ReadAloud
{
    Q_OBJECT
public:
    explicit PageReader(ScreenContext &context, QObject *parent = nullptr);
    ~PageReader() override;

    // The engine to speak through; none: nothing can be read.
    void setEngine(std::unique_ptr<SpeechEngine> engine);
    SpeechEngine *engine() const { return m_engine.get(); }
    // Why nothing can be read, in Dutch; empty when reading works.
    QString unavailableReason() const;

    // Starts reading the screen aloud, or stops when it is being read.
    void toggle(Screen &screen) override;
    void stop();
    bool isReading() const { return m_index >= 0; }
    // The sentences of the reading, as written, and the one being read (-1: none).
    QStringList sentences() const;
    int currentIndex() const { return m_index; }
    // What the engine was given for a sentence.
    QString spokenText(int index) const { return m_parts.value(index).spoken; }

    // How long a sentence of that many words may take before the service counts as gone.
    static int longestSentenceMs(int words) { return 20000 + 1500 * words; }

    // The read-aloud button's tool tip and accessible name.
    static QString buttonName();
    // Sets up a screen's read-aloud button: enabled with its key, or disabled with the reason
    // in its tool tip. The reader may be missing; a reader sets its buttons up again when its
    // engine changes (the service is reached only after the first pages have been built).
    static void prepareButton(QWidget *button, PageReader *reader);
    void prepareButton(QWidget *button) override { prepareButton(button, this); }
    // The key that reads the page aloud, as the help texts name it.
    static QKeySequence key();

signals:
    void readingChanged(bool reading);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Part
    {
        QPointer<QWidget> label; // lit while the part is read; none for a picture's description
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
    void updateButtons();
    void light(bool on);
    void finish();

    ScreenContext &m_context;
    std::unique_ptr<SpeechEngine> m_engine;
    QList<Part> m_parts;
    int m_index = -1;
    QPointer<Screen> m_screen;
    bool m_musicHalted = false;
    QList<QPointer<QWidget>> m_buttons;
    // Runs while a sentence is spoken: a service that has gone away reports no end.
    ClockTimer *m_watchdog = nullptr;
};
