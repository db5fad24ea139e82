#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>

// The program's own connection to speech-dispatcher, through which its sentences are spoken
// and stopped. A stop cancels only this connection's messages: a screen reader that speaks
// through the same service goes on with its own.
class SpeechdChannel
{
public:
    enum class Event { Begun, Ended, Cancelled };
    // How the voice is set: what the service is asked for before each sentence.
    struct Voice
    {
        QString language;  // "nl-BE"
        QString name;      // the synthesizer's voice, empty for the language's own
        int rate = 0;      // -100 to 100
        int volume = 0;    // -100 to 100
        bool setsRate = true; // false: the user's own rate stays
        bool operator==(const Voice &) const = default;
    };

    // Opens a connection (on any thread); null when the service cannot be reached.
    static std::unique_ptr<SpeechdChannel> open();
    ~SpeechdChannel();
    SpeechdChannel(const SpeechdChannel &) = delete;
    SpeechdChannel &operator=(const SpeechdChannel &) = delete;

    // Where the service's events about this connection's messages go, on context's thread.
    void setHandler(QObject *context, std::function<void(Event, int message)> handler);
    // Speaks a sentence in the voice; the message's number, or -1 when the service is lost.
    int say(const QString &sentence, const Voice &voice);
    // Stops this connection's speech and drops what it still had queued.
    void cancel();

private:
    explicit SpeechdChannel(void *connection);
    static void notified(size_t message, size_t client, int type);

    void *m_connection = nullptr; // the client library's SPDConnection
    int m_client = -1;
    QPointer<QObject> m_context;
    std::function<void(Event, int)> m_handler;
    Voice m_voice;
    bool m_voiceSet = false;
};
