#pragma once

#include "speechdchannel.h"
#include "speechengine.h"

#include <QLocale>

#include <functional>
#include <memory>

class QTextToSpeech;
struct SpeechLanguage;

// Speaks through the desktop's speech service (speech-dispatcher, through Qt TextToSpeech)
// in the voice of the run's language (Dutch unless told otherwise: Belgian Dutch where the
// system has one; Belgian French; British English), whatever the desktop's own language, a
// little slower than usual unless the user has set a speech rate of their own. Qt
// TextToSpeech finds and sets the voice; the sentences go through a connection of the
// program's own, so that stopping them leaves a screen reader's speech be.
class QtSpeechEngine : public SpeechEngine
{
    Q_OBJECT
public:
    // Connects to the service at once, which may take seconds.
    explicit QtSpeechEngine(QObject *parent = nullptr);
    explicit QtSpeechEngine(const QString &language, QObject *parent = nullptr);
    ~QtSpeechEngine() override;

    // Connects on a thread of its own (the service lists its voices slowly, and may have to
    // start first) and hands the engine over on context's thread.
    static void connectInBackground(QObject *context, std::function<void(std::unique_ptr<QtSpeechEngine>)> ready);
    static void connectInBackground(QObject *context, const QString &language,
                                    std::function<void(std::unique_ptr<QtSpeechEngine>)> ready);

    void speak(const QString &sentence) override;
    void stop() override;
    State state() const override;
    // In the language of the program's translation at the time it is asked.
    QString unavailableReason() const override;
    bool canReconnect() const override { return m_wasReached && m_reason; }
    // Connects again on a thread of its own, as at the start.
    void reconnect() override;
    void serviceSilent() override;
    // Takes the language's voice on the same connection, at once; without a voice for it the
    // engine is unavailable until a language with one is set.
    void setLanguage(const QString &language) override;
    QString language() const;

    // The rate a child follows easily: a little below the service's normal speed.
    static constexpr double ChildRate = -0.2;
    // The voice's volume: its loudest sounds stay just below the background music's (about
    // -10 dBFS against the tunes' -9 dBFS; the service's full volume clips at 0 dBFS).
    static constexpr double VoiceVolume = 0.2;
    // The Dutch locale to speak in out of those offered: Belgian Dutch first, then any Dutch;
    // an invalid locale (QLocale::C) when there is none.
    static QLocale dutchLocale(const QList<QLocale> &offered);
    // The same for any language ("nl", "fr", "en"): its territories first, then any of it.
    static QLocale localeFor(const QString &language, const QList<QLocale> &offered);
    // True when the speech-dispatcher configuration text sets a default rate of its own.
    static bool setsOwnRate(const QByteArray &configuration);

private:
    // The service's connection set up for a language, made on the calling thread.
    struct Connection
    {
        QTextToSpeech *speech = nullptr;
        std::shared_ptr<SpeechdChannel> channel;
        // Why the service cannot be used, and why the language cannot be spoken: Dutch texts
        // that are translated when they are shown, so that they follow a change of language.
        const char *reason = nullptr;
        const SpeechLanguage *language = nullptr;
        const char *voiceReason = nullptr;
    };
    static Connection open(const SpeechLanguage &language);
    // Opens a connection on a thread of its own and hands it over on context's thread.
    static void openInBackground(QObject *context, const SpeechLanguage &language, std::function<void(Connection)> ready);
    // Sets the service to the language's locale and voice; why it cannot be, if it cannot.
    static const char *useVoice(QTextToSpeech *speech, const SpeechLanguage &language);
    static const char *noVoice(const SpeechLanguage &language);
    explicit QtSpeechEngine(Connection connection);
    void adopt(Connection connection);
    void fail(const char *reason);
    void stateChanged(int state);
    void channelEvent(SpeechdChannel::Event event, int message);
    SpeechdChannel::Voice voice() const;

    QTextToSpeech *m_speech = nullptr;
    std::shared_ptr<SpeechdChannel> m_channel;
    const SpeechLanguage *m_language = nullptr;
    const char *m_reason = nullptr;
    const char *m_voiceReason = nullptr;
    int m_awaited = -1; // the message whose end is a finished sentence
    bool m_wasReached = false; // the service was reached once, and may be reached again
    bool m_reconnecting = false;
};
