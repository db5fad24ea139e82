#include "qtspeechengine.h"

#include "speechlanguage.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QThread>
#include <QTextToSpeech>
#include <algorithm>
#include <csignal>
#include <utility>

namespace {

const QString SpeechDispatcher = QStringLiteral("speechd");

// The user's own speech-dispatcher settings, where they exist.
QByteArray userConfiguration()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    QFile file(QDir(folder).filePath(QStringLiteral("speech-dispatcher/speechd.conf")));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

QtSpeechEngine::Connection QtSpeechEngine::open(const SpeechLanguage &language)
{
    // The speech service's client library writes to its socket with plain write(): once the
    // service has gone, the next word (a stop, a sentence) would end the whole program with
    // SIGPIPE. Ignored, the write fails and the reading stops as for any lost service.
    std::signal(SIGPIPE, SIG_IGN);
    Connection connection;
    connection.language = &language;
    if (!QTextToSpeech::availableEngines().contains(SpeechDispatcher)) {
        connection.reason = QT_TR_NOOP("er is geen spraakdienst op deze computer");
        return connection;
    }
    QTextToSpeech *speech = connection.speech = new QTextToSpeech(SpeechDispatcher);
    if (speech->state() == QTextToSpeech::Error) {
        connection.reason = QT_TR_NOOP("de spraakdienst start niet");
        return connection;
    }
    connection.voiceReason = useVoice(speech, language);
    // A rate the user chose for their own speech settings is theirs to keep.
    if (!setsOwnRate(userConfiguration()))
        speech->setRate(ChildRate);
    speech->setVolume(VoiceVolume);
    connection.channel = SpeechdChannel::open();
    if (!connection.channel)
        connection.reason = QT_TR_NOOP("de spraakdienst start niet");
    return connection;
}

const char *QtSpeechEngine::useVoice(QTextToSpeech *speech, const SpeechLanguage &language)
{
    // Chosen by the program's language, not the desktop's: the service's own choice follows
    // the desktop, and under the C locale it is the first voice of its whole list.
    const QLocale locale = localeFor(language.code, speech->availableLocales());
    if (locale.language() != language.language)
        return noVoice(language);
    speech->setLocale(locale);
    const QList<QVoice> voices = speech->availableVoices();
    const auto named = std::find_if(voices.cbegin(), voices.cend(), [&](const QVoice &voice) { return voice.name() == language.voice; });
    if (named != voices.cend())
        speech->setVoice(*named);
    else if (!voices.isEmpty())
        speech->setVoice(voices.first());
    return nullptr;
}

const char *QtSpeechEngine::noVoice(const SpeechLanguage &language)
{
    if (&language == &SpeechLanguage::french())
        return QT_TR_NOOP("er is geen Franse stem op deze computer");
    if (&language == &SpeechLanguage::english())
        return QT_TR_NOOP("er is geen Engelse stem op deze computer");
    if (&language != &SpeechLanguage::dutch())
        return QT_TR_NOOP("er is geen stem in deze taal op deze computer");
    return QT_TR_NOOP("er is geen Nederlandse stem op deze computer");
}

QString QtSpeechEngine::unavailableReason() const
{
    if (m_reason)
        return tr(m_reason);
    return m_voiceReason ? tr(m_voiceReason) : QString();
}

QtSpeechEngine::QtSpeechEngine(QObject *parent) : QtSpeechEngine(SpeechLanguage::dutch().code, parent) {}

QtSpeechEngine::QtSpeechEngine(const QString &language, QObject *parent) : SpeechEngine(parent)
{
    adopt(open(SpeechLanguage::of(language)));
}

QtSpeechEngine::QtSpeechEngine(Connection connection)
{
    adopt(connection);
}

void QtSpeechEngine::openInBackground(QObject *context, const SpeechLanguage &language, std::function<void(Connection)> ready)
{
    auto connection = std::make_shared<Connection>();
    QThread *thread = QThread::create([connection, &language, target = context->thread()] {
        *connection = open(language);
        // The connection is handed to the thread that will use it.
        if (connection->speech)
            connection->speech->moveToThread(target);
    });
    QObject::connect(thread, &QThread::finished, context, [thread, connection, ready = std::move(ready)] {
        thread->deleteLater();
        ready(*connection);
    });
    thread->start();
}

void QtSpeechEngine::connectInBackground(QObject *context, std::function<void(std::unique_ptr<QtSpeechEngine>)> ready)
{
    connectInBackground(context, SpeechLanguage::dutch().code, std::move(ready));
}

void QtSpeechEngine::connectInBackground(QObject *context, const QString &language,
                                         std::function<void(std::unique_ptr<QtSpeechEngine>)> ready)
{
    openInBackground(context, SpeechLanguage::of(language), [ready = std::move(ready)](Connection connection) {
        ready(std::unique_ptr<QtSpeechEngine>(new QtSpeechEngine(connection)));
    });
}

void QtSpeechEngine::reconnect()
{
    if (m_reconnecting)
        return;
    m_reconnecting = true;
    openInBackground(this, *m_language, [this](Connection connection) {
        m_reconnecting = false;
        // The old connection talks to a service that has gone; a new one replaces it.
        delete std::exchange(m_speech, nullptr);
        m_channel.reset();
        adopt(connection);
        emit reconnected();
    });
}

void QtSpeechEngine::serviceSilent()
{
    stop();
    fail(QT_TR_NOOP("de spraakdienst antwoordt niet"));
}

void QtSpeechEngine::adopt(Connection connection)
{
    m_speech = connection.speech;
    m_channel = connection.channel;
    m_reason = connection.reason;
    m_voiceReason = connection.voiceReason;
    m_awaited = -1;
    m_wasReached = m_wasReached || !m_reason;
    if (m_speech)
        m_speech->setParent(this);
    if (m_speech && !m_reason)
        connect(m_speech, &QTextToSpeech::stateChanged, this, [this](QTextToSpeech::State state) { stateChanged(state); });
    if (m_channel && !m_reason)
        m_channel->setHandler(this, [this](SpeechdChannel::Event event, int message) { channelEvent(event, message); });
    // The language may have changed while the connection was being made.
    if (!m_language)
        m_language = connection.language;
    else if (m_language != connection.language && m_speech && !m_reason)
        m_voiceReason = useVoice(m_speech, *m_language);
}

void QtSpeechEngine::setLanguage(const QString &code)
{
    const SpeechLanguage &language = SpeechLanguage::of(code);
    if (&language == m_language)
        return;
    stop();
    m_language = &language;
    // A service that is lost takes the language when it is reached again.
    if (m_speech && !m_reason)
        m_voiceReason = useVoice(m_speech, language);
}

QString QtSpeechEngine::language() const
{
    return m_language->code;
}

// The channel, closed with the engine, drops only the program's own sentences.
QtSpeechEngine::~QtSpeechEngine() = default;

QLocale QtSpeechEngine::dutchLocale(const QList<QLocale> &offered)
{
    return localeFor(SpeechLanguage::dutch().code, offered);
}

QLocale QtSpeechEngine::localeFor(const QString &code, const QList<QLocale> &offered)
{
    const SpeechLanguage &language = SpeechLanguage::of(code);
    for (const QLocale::Territory territory : language.territories)
        for (const QLocale &locale : offered)
            if (locale.language() == language.language && locale.territory() == territory)
                return locale;
    for (const QLocale &locale : offered)
        if (locale.language() == language.language)
            return locale;
    return QLocale(QLocale::C);
}

bool QtSpeechEngine::setsOwnRate(const QByteArray &configuration)
{
    static const QRegularExpression rate(QStringLiteral("^\\s*DefaultRate\\s+-?\\d+"), QRegularExpression::MultilineOption);
    return rate.match(QString::fromUtf8(configuration)).hasMatch();
}

void QtSpeechEngine::speak(const QString &sentence)
{
    if (!unavailableReason().isEmpty())
        return;
    m_awaited = m_channel->say(sentence, voice());
    if (m_awaited < 0) {
        // The service has gone: said after this call, as a failure while speaking is.
        fail(QT_TR_NOOP("de spraakdienst werkt niet meer"));
        QMetaObject::invokeMethod(this, &SpeechEngine::failed, Qt::QueuedConnection);
    }
}

SpeechdChannel::Voice QtSpeechEngine::voice() const
{
    // The voice Qt TextToSpeech has chosen for the language, on the program's own connection.
    SpeechdChannel::Voice voice;
    const QStringList languages = m_speech->locale().uiLanguages();
    voice.language = languages.isEmpty() ? m_speech->locale().bcp47Name() : languages.first();
    voice.name = m_speech->voice().name();
    // Qt's scales (rate -1 to 1, volume 0 to 1) on the service's, -100 to 100.
    voice.rate = qRound(m_speech->rate() * 100);
    voice.volume = qRound((m_speech->volume() - 0.5) * 200);
    // A connection left at the normal rate keeps the user's own.
    voice.setsRate = m_speech->rate() != 0.0;
    return voice;
}

void QtSpeechEngine::stop()
{
    // Only the program's own sentences: a screen reader's speech goes on.
    m_awaited = -1;
    if (m_channel && !m_reason)
        m_channel->cancel();
}

SpeechEngine::State QtSpeechEngine::state() const
{
    if (!unavailableReason().isEmpty())
        return State::Unavailable;
    return m_awaited >= 0 ? State::Speaking : State::Ready;
}

void QtSpeechEngine::channelEvent(SpeechdChannel::Event event, int message)
{
    // Only the end of the sentence asked for counts, not that of one cut off before it.
    if (event == SpeechdChannel::Event::Ended && message == m_awaited && !m_reason) {
        m_awaited = -1;
        emit sentenceFinished();
    }
}

void QtSpeechEngine::stateChanged(int state)
{
    if (state == QTextToSpeech::Error) {
        const bool wasSpeaking = m_awaited >= 0;
        fail(QT_TR_NOOP("de spraakdienst werkt niet meer"));
        if (wasSpeaking)
            emit failed();
    }
}

void QtSpeechEngine::fail(const char *reason)
{
    m_reason = reason;
    m_awaited = -1;
}
