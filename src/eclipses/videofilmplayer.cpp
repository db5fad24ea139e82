#include "videofilmplayer.h"

#include "filmview.h"
#include "framework/screen.h"
#include "framework/stage.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QByteArrayView>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QMediaDevices>
#include <QMediaMetaData>
#include <QUrl>
#include <QVideoSink>
#include <cstdio>
#include <memory>
#include <unistd.h>

namespace {

QtMessageHandler passOn = nullptr;

void leaveOutSoundServerNotice(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    // Without a sound server the film plays silently, as on a computer without a sound card:
    // the connection Qt Multimedia could not make is no fault to report.
    if (type == QtWarningMsg && qstrcmp(context.category, "default") == 0
        && text == QLatin1String("PulseAudioService: pa_context_connect() failed"))
        return;
    passOn(type, context, text);
}

// While a film is opened, Qt's ffmpeg player tries every hardware decoder the film's codec
// knows (CUDA, VDPAU) before it decodes in software, and ffmpeg and libvdpau report each
// one that is missing on standard error themselves, past Qt's logging.
bool fromHardwareDecoderProbe(QByteArrayView line)
{
    return line.startsWith("[AVHWDeviceContext @ ") || line.startsWith("Failed to open VDPAU backend ");
}

// Runs open() with standard error caught, then passes on everything caught but the lines of
// the hardware decoder probe, so that a real fault still reaches the terminal.
template<typename Open>
void withoutHardwareProbeReports(Open open)
{
    std::fflush(stderr);
    const std::unique_ptr<FILE, decltype(&std::fclose)> caught(std::tmpfile(), &std::fclose);
    const int terminal = caught ? ::dup(STDERR_FILENO) : -1;
    if (terminal < 0 || ::dup2(::fileno(caught.get()), STDERR_FILENO) < 0) {
        if (terminal >= 0)
            ::close(terminal);
        open();
        return;
    }
    open();
    std::fflush(stderr);
    ::dup2(terminal, STDERR_FILENO);
    ::close(terminal);
    std::rewind(caught.get());
    QFile file;
    if (!file.open(caught.get(), QIODevice::ReadOnly))
        return;
    const QByteArray text = file.readAll();
    for (QByteArrayView rest(text); !rest.isEmpty();) {
        const qsizetype end = rest.indexOf('\n');
        const QByteArrayView line = end < 0 ? rest : rest.first(end + 1);
        rest = rest.sliced(line.size());
        if (!fromHardwareDecoderProbe(line))
            std::fwrite(line.data(), 1, size_t(line.size()), stderr);
    }
    std::fflush(stderr);
}

} // namespace

void VideoFilmPlayer::prepareBeforeApplication()
{
    // Qt Multimedia's default backend fails at random on MPEG-1 films; the ffmpeg one plays
    // them reliably.
    if (qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND"))
        qputenv("QT_MEDIA_BACKEND", "ffmpeg");
    // The ffmpeg backend narrates its work (the codecs it lists, the decoders it tries) in
    // debug messages without a category; the program writes none of its own. QT_LOGGING_RULES
    // still turns them on.
    QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false"));
    if (!passOn)
        passOn = qInstallMessageHandler(leaveOutSoundServerNotice);
}

VideoFilmPlayer::VideoFilmPlayer(QWidget *box)
{
    m_video = new FilmView(box);
    m_video->setGeometry(box->rect());
    m_video->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_video->hide();
    m_sink = new QVideoSink(this);
    connect(m_sink, &QVideoSink::videoFrameChanged, m_video, &FilmView::showFrame);
    m_player.setVideoSink(m_sink);
    if (auto *stage = qobject_cast<Stage *>(box->window()))
        connect(stage, &Stage::frontChanged, this, &VideoFilmPlayer::followFront);
    // An audio output without any sound device crashes the player: attach one only when there is a device.
    if (!QMediaDevices::audioOutputs().isEmpty()) {
        m_audio = new QAudioOutput(this);
        m_player.setAudioOutput(m_audio);
    }
    connect(&m_player, &QMediaPlayer::playbackStateChanged, this, &VideoFilmPlayer::followPlayer);
    connect(&m_player, &QMediaPlayer::mediaStatusChanged, this, [this](QMediaPlayer::MediaStatus status) {
        if (status == QMediaPlayer::InvalidMedia)
            fail();
        else if (status == QMediaPlayer::LoadedMedia)
            playLoadedFilm();
    });
    // Errors may come while the player still says it is playing.
    connect(&m_player, &QMediaPlayer::errorOccurred, this, [this](QMediaPlayer::Error error) {
        if (error != QMediaPlayer::NoError)
            fail();
    });
}

VideoFilmPlayer::~VideoFilmPlayer()
{
    disconnect(&m_player, nullptr, this, nullptr);
    m_player.stop();
}

QWidget *VideoFilmPlayer::view() const
{
    return m_video;
}

void VideoFilmPlayer::start()
{
    m_failed = false;
    m_playWhenLoaded = false;
    m_player.stop();
    if (!QFileInfo(m_fileName).isFile()) {
        // Nothing to open: say so at once rather than wait for the player's own error.
        fail();
        return;
    }
    setState(Waiting);
    m_playWhenLoaded = true;
    // Open the file afresh, also when the same film played before.
    m_player.setSource(QUrl());
    withoutHardwareProbeReports([this] { m_player.setSource(QUrl::fromLocalFile(m_fileName)); });
}

void VideoFilmPlayer::playLoadedFilm()
{
    if (!m_playWhenLoaded)
        return;
    m_playWhenLoaded = false;
    // Qt's ffmpeg player divides by the film's frame rate while it plays: a film whose rate
    // cannot be told (cut off after its first frames, for one) would end the program.
    const double framesPerSecond = m_player.metaData().value(QMediaMetaData::VideoFrameRate).toDouble();
    if (!m_player.hasVideo() || !(framesPerSecond > 0)) {
        fail();
        return;
    }
    if (m_video) {
        m_video->clear();
        m_video->show();
    }
    m_pausedUnderCover = false;
    if (pageInFront())
        m_player.play();
    else
        m_pausedUnderCover = true;
}

bool VideoFilmPlayer::pageInFront() const
{
    if (!m_video)
        return false;
    auto *stage = qobject_cast<Stage *>(m_video->window());
    if (!stage)
        return true;
    const Screen *front = stage->front();
    return front && front->isAncestorOf(m_video);
}

void VideoFilmPlayer::followFront()
{
    if (m_failed || m_state == Stopped)
        return;
    if (!pageInFront()) {
        if (m_player.playbackState() == QMediaPlayer::PlayingState) {
            m_pausedUnderCover = true;
            m_player.pause();
        }
    } else if (m_pausedUnderCover) {
        m_pausedUnderCover = false;
        m_player.play();
    }
}

void VideoFilmPlayer::halt()
{
    m_playWhenLoaded = false;
    m_pausedUnderCover = false;
    m_player.stop();
    setState(Stopped);
}

void VideoFilmPlayer::followPlayer(QMediaPlayer::PlaybackState state)
{
    if (m_failed || m_state == Stopped)
        return;
    switch (state) {
    case QMediaPlayer::PlayingState:
        setState(Playing);
        break;
    case QMediaPlayer::PausedState:
        setState(Paused);
        break;
    case QMediaPlayer::StoppedState:
        setState(Stopped);
        break;
    }
}

void VideoFilmPlayer::setState(int state)
{
    if (state == Stopped && m_video)
        m_video->hide();
    if (state == m_state)
        return;
    m_state = state;
    emit playStateChanged(state);
}

void VideoFilmPlayer::fail()
{
    if (m_failed)
        return;
    m_failed = true;
    m_playWhenLoaded = false;
    m_player.stop();
    setState(Stopped);
    emit failed(m_fileName);
}
