#pragma once

#include <QObject>
#include <QString>

// The speech service as the reader uses it: one sentence at a time, a way to stop, and a
// signal when the sentence has been spoken to its end. The program speaks through the
// desktop's speech service; tests use a fake.
class SpeechEngine : public QObject
{
    Q_OBJECT
public:
    enum class State { Ready, Speaking, Unavailable };

    using QObject::QObject;
    ~SpeechEngine() override = default;

    // Speaks one sentence; sentenceFinished follows when it has been spoken to its end.
    virtual void speak(const QString &sentence) = 0;
    // Stops at once; no sentenceFinished follows for the sentence that was cut off.
    virtual void stop() = 0;
    virtual State state() const = 0;
    // Why nothing can be spoken, for the child in the program's language; empty while the
    // engine works.
    virtual QString unavailableReason() const = 0;
    // True when the service was reached once and then lost: connecting again may help.
    virtual bool canReconnect() const { return false; }
    // Connects to the service afresh; reconnected follows, with the engine available again
    // or still unavailable.
    virtual void reconnect() { emit reconnected(); }
    // The reader heard nothing back from the service: it counts as lost from now on.
    virtual void serviceSilent() {}
    // Speaks from now on in the voice of the language ("nl", "fr", "en"); a sentence being
    // spoken stops. An engine with one voice only keeps it.
    virtual void setLanguage(const QString &language) { Q_UNUSED(language) }

signals:
    void sentenceFinished();
    // The service went away or failed while speaking; the engine is unavailable from now on.
    void failed();
    void reconnected();
};
