#pragma once

#include "speechdchannel.h"
#include "speechengine.h"

#include <QLocale>

#include <functional>
#include <memory>

class QTextToSpeech;

// Speaks through the desktop's speech service (speech-dispatcher) in a Dutch voice, Belgian
// Dutch where the system has one, a little slower than usual unless the user has set a speech
// rate of their own. Qt TextToSpeech finds and sets the voice; the sentences go through a
// connection of the program's own, so that stopping them leaves a screen reader's speech be.
class QtSpeechEngine : public SpeechEngine
{
    Q_OBJECT
public:
    // Connects to the service at once, which may take seconds.
    explicit QtSpeechEngine(QObject *parent = nullptr);
    ~QtSpeechEngine() override;

    // Connects on a thread of its own (the service lists its voices slowly, and may have to
    // start first) and hands the engine over on context's thread.
    static void connectInBackground(QObject *context, std::function<void(std::unique_ptr<QtSpeechEngine>)> ready);

    void speak(const QString &sentence) override;
    void stop() override;
    State state() const override;
    QString unavailableReason() const override { return m_reason; }
    bool canReconnect() const override { return m_wasReached && !m_reason.isEmpty(); }
    // Connects again on a thread of its own, as at the start.
    void reconnect() override;
    void serviceSilent() override;

    // The rate a child follows easily: a little below the service's normal speed.
    static constexpr double ChildRate = -0.2;
    // The voice's volume: its loudest sounds stay just below the background music's (about
    // -10 dBFS against the tunes' -9 dBFS; the service's full volume clips at 0 dBFS).
    static constexpr double VoiceVolume = 0.2;
    // The Dutch locale to speak in out of those offered: Belgian Dutch first, then any Dutch;
    // an invalid locale (QLocale::C) when there is none.
    static QLocale dutchLocale(const QList<QLocale> &offered);
    // True when the speech-dispatcher configuration text sets a default rate of its own.
    static bool setsOwnRate(const QByteArray &configuration);

private:
    // The service's connection set up for Dutch, made on the calling thread.
    struct Connection
    {
        QTextToSpeech *speech = nullptr;
        std::shared_ptr<SpeechdChannel> channel;
        QString reason;
    };
    static Connection open();
    // Opens a connection on a thread of its own and hands it over on context's thread.
    static void openInBackground(QObject *context, std::function<void(Connection)> ready);
    explicit QtSpeechEngine(Connection connection);
    void adopt(Connection connection);
    void fail(const QString &reason);
    void stateChanged(int state);
    void channelEvent(SpeechdChannel::Event event, int message);
    SpeechdChannel::Voice voice() const;

    QTextToSpeech *m_speech = nullptr;
    std::shared_ptr<SpeechdChannel> m_channel;
    QString m_reason;
    int m_awaited = -1; // the message whose end is a finished sentence
    bool m_wasReached = false; // the service was reached once, and may be reached again
    bool m_reconnecting = false;
};
