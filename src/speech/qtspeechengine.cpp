#include "qtspeechengine.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QThread>
#include <QTextToSpeech>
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

QtSpeechEngine::Connection QtSpeechEngine::open()
{
    // The speech service's client library writes to its socket with plain write(): once the
    // service has gone, the next word (a stop, a sentence) would end the whole program with
    // SIGPIPE. Ignored, the write fails and the reading stops as for any lost service.
    std::signal(SIGPIPE, SIG_IGN);
    Connection connection;
    if (!QTextToSpeech::availableEngines().contains(SpeechDispatcher)) {
        connection.reason = tr("er is geen spraakdienst op deze computer");
        return connection;
    }
    QTextToSpeech *speech = connection.speech = new QTextToSpeech(SpeechDispatcher);
    if (speech->state() == QTextToSpeech::Error) {
        connection.reason = tr("de spraakdienst start niet");
        return connection;
    }
    const QLocale dutch = dutchLocale(speech->availableLocales());
    if (dutch.language() != QLocale::Dutch) {
        connection.reason = tr("er is geen Nederlandse stem op deze computer");
        return connection;
    }
    speech->setLocale(dutch);
    const QList<QVoice> voices = speech->availableVoices();
    if (!voices.isEmpty())
        speech->setVoice(voices.first());
    // A rate the user chose for their own speech settings is theirs to keep.
    if (!setsOwnRate(userConfiguration()))
        speech->setRate(ChildRate);
    speech->setVolume(VoiceVolume);
    connection.channel = SpeechdChannel::open(&connection.reason);
    return connection;
}

QtSpeechEngine::QtSpeechEngine(QObject *parent) : SpeechEngine(parent)
{
    adopt(open());
}

QtSpeechEngine::QtSpeechEngine(Connection connection)
{
    adopt(connection);
}

void QtSpeechEngine::openInBackground(QObject *context, std::function<void(Connection)> ready)
{
    auto connection = std::make_shared<Connection>();
    QThread *thread = QThread::create([connection, target = context->thread()] {
        *connection = open();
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
    openInBackground(context, [ready = std::move(ready)](Connection connection) {
        ready(std::unique_ptr<QtSpeechEngine>(new QtSpeechEngine(connection)));
    });
}

void QtSpeechEngine::reconnect()
{
    if (m_reconnecting)
        return;
    m_reconnecting = true;
    openInBackground(this, [this](Connection connection) {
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
    fail(tr("de spraakdienst antwoordt niet"));
}

void QtSpeechEngine::adopt(Connection connection)
{
    m_speech = connection.speech;
    m_channel = connection.channel;
    m_reason = connection.reason;
    m_awaited = -1;
    m_wasReached = m_wasReached || m_reason.isEmpty();
    if (m_speech)
        m_speech->setParent(this);
    if (m_speech && m_reason.isEmpty())
        connect(m_speech, &QTextToSpeech::stateChanged, this, [this](QTextToSpeech::State state) { stateChanged(state); });
    if (m_channel && m_reason.isEmpty())
        m_channel->setHandler(this, [this](SpeechdChannel::Event event, int message) { channelEvent(event, message); });
}

// The channel, closed with the engine, drops only the program's own sentences.
QtSpeechEngine::~QtSpeechEngine() = default;

QLocale QtSpeechEngine::dutchLocale(const QList<QLocale> &offered)
{
    QLocale found(QLocale::C);
    for (const QLocale &locale : offered) {
        if (locale.language() != QLocale::Dutch)
            continue;
        if (locale.territory() == QLocale::Belgium)
            return locale;
        if (found.language() != QLocale::Dutch || locale.territory() == QLocale::Netherlands)
            found = locale;
    }
    return found;
}

bool QtSpeechEngine::setsOwnRate(const QByteArray &configuration)
{
    static const QRegularExpression rate(QStringLiteral("^\\s*DefaultRate\\s+-?\\d+"), QRegularExpression::MultilineOption);
    return rate.match(QString::fromUtf8(configuration)).hasMatch();
}

void QtSpeechEngine::speak(const QString &sentence)
{
    if (!m_reason.isEmpty())
        return;
    m_awaited = m_channel->say(sentence, voice());
    if (m_awaited < 0) {
        // The service has gone: said after this call, as a failure while speaking is.
        fail(tr("de spraakdienst werkt niet meer"));
        QMetaObject::invokeMethod(this, &SpeechEngine::failed, Qt::QueuedConnection);
    }
}

SpeechdChannel::Voice QtSpeechEngine::voice() const
{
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
    if (m_channel && m_reason.isEmpty())
        m_channel->cancel();
}

SpeechEngine::State QtSpeechEngine::state() const
{
    if (!m_reason.isEmpty())
        return State::Unavailable;
    return m_awaited >= 0 ? State::Speaking : State::Ready;
}

void QtSpeechEngine::channelEvent(SpeechdChannel::Event event, int message)
{
    // Only the end of the sentence asked for counts, not that of one cut off before it.
    if (event == SpeechdChannel::Event::Ended && message == m_awaited && m_reason.isEmpty()) {
        m_awaited = -1;
        emit sentenceFinished();
    }
}

void QtSpeechEngine::stateChanged(int state)
{
    if (state == QTextToSpeech::Error) {
        const bool wasSpeaking = m_awaited >= 0;
        fail(tr("de spraakdienst werkt niet meer"));
        if (wasSpeaking)
            emit failed();
    }
}

void QtSpeechEngine::fail(const QString &reason)
{
    m_reason = reason;
    m_awaited = -1;
}
