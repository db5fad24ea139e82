/*
 * Speaks sentences over a speech-dispatcher connection and carries the service's begin, end and
 * cancel notices back to a handler. A notice comes on the client library's thread with just a
 * client number, so one table, shared by the open channels and guarded by one mutex, leads from
 * that number to the channel. The handler is then queued to its context's thread instead of
 * running on the library's. The same mutex guards each channel's context and handler.
 */
#include "speechdchannel.h"

#include <QHash>
#include <QMetaObject>
#include <libspeechd.h>
#include <mutex>

namespace {

// The open channels by their client number, for the service's notices, which come on the
// client library's own thread and name the client, not the connection.
std::mutex s_mutex;
QHash<int, SpeechdChannel *> s_channels;

SPDConnection *connectionOf(void *connection)
{
    return static_cast<SPDConnection *>(connection);
}

} // namespace

std::unique_ptr<SpeechdChannel> SpeechdChannel::open()
{
    char *error = nullptr;
    SPDConnection *connection = spd_open2("korvalinde", "reading", nullptr, SPD_MODE_THREADED, nullptr, 1, &error);
    free(error);
    if (!connection)
        return nullptr;
    // The constructor is private, so std::make_unique could not call it.
    return std::unique_ptr<SpeechdChannel>(new SpeechdChannel(connection));
}

SpeechdChannel::SpeechdChannel(void *connection)
    : m_connection(connection), m_client(spd_get_client_id(connectionOf(connection)))
{
    SPDConnection *spd = connectionOf(m_connection);
    const auto forward = [](size_t message, size_t client, SPDNotificationType type) { notified(message, client, type); };
    // The library takes plain function pointers. A lambda without captures converts to one but
    // cannot carry this, hence the way back through the client number.
    spd->callback_begin = forward;
    spd->callback_end = forward;
    spd->callback_cancel = forward;
    spd_set_notification_on(spd, SPD_BEGIN);
    spd_set_notification_on(spd, SPD_END);
    spd_set_notification_on(spd, SPD_CANCEL);
    const std::lock_guard lock(s_mutex);
    s_channels.insert(m_client, this);
}

SpeechdChannel::~SpeechdChannel()
{
    {
        // A service started afresh numbers its clients from 1 again: the channel that replaced
        // this one may have its number already.
        const std::lock_guard lock(s_mutex);
        // Once the entry is gone, notified no longer finds this channel; a notice already being
        // handled holds the lock and is waited for.
        if (s_channels.value(m_client) == this)
            s_channels.remove(m_client);
    }
    // Closing drops this connection's messages only, never another client's.
    spd_cancel(connectionOf(m_connection));
    // The lock is released by now, so a notice waiting for it on the library's thread cannot block
    // the closing.
    spd_close(connectionOf(m_connection));
}

void SpeechdChannel::setHandler(QObject *context, std::function<void(Event, int)> handler)
{
    const std::lock_guard lock(s_mutex);
    m_context = context;
    m_handler = std::move(handler);
}

void SpeechdChannel::notified(size_t message, size_t client, int type)
{
    const Event event = type == SPD_EVENT_BEGIN ? Event::Begun : type == SPD_EVENT_END ? Event::Ended : Event::Cancelled;
    const std::lock_guard lock(s_mutex);
    // A number without a channel gives null, and the notice is dropped.
    SpeechdChannel *channel = s_channels.value(int(client));
    if (!channel || !channel->m_context || !channel->m_handler)
        return;
    // The handler is copied into the queued call, so the call needs neither the lock nor the
    // channel when it runs.
    QMetaObject::invokeMethod(
        channel->m_context, [handler = channel->m_handler, event, message] { handler(event, int(message)); }, Qt::QueuedConnection);
}

int SpeechdChannel::say(const QString &sentence, const Voice &voice)
{
    SPDConnection *spd = connectionOf(m_connection);
    // The connection keeps its settings, so they are sent for the first sentence and again when
    // the voice differs: ten sentences in one voice set it once.
    if (!m_voiceSet || !(voice == m_voice)) {
        spd_set_language(spd, voice.language.toUtf8().constData());
        if (!voice.name.isEmpty())
            spd_set_synthesis_voice(spd, voice.name.toUtf8().constData());
        if (voice.setsRate)
            spd_set_voice_rate(spd, voice.rate);
        spd_set_volume(spd, voice.volume);
        m_voice = voice;
        m_voiceSet = true;
    }
    return spd_say(spd, SPD_MESSAGE, sentence.toUtf8().constData());
}

void SpeechdChannel::cancel()
{
    spd_cancel(connectionOf(m_connection));
}
