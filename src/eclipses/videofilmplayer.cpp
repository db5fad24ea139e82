#include "videofilmplayer.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QFileInfo>
#include <QMediaDevices>
#include <QMediaMetaData>
#include <QUrl>
#include <QVideoWidget>

VideoFilmPlayer::VideoFilmPlayer(QWidget *box)
{
    m_video = new QVideoWidget(box);
    m_video->setGeometry(box->rect());
    m_video->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_video->hide();
    m_player.setVideoOutput(m_video);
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
    m_player.setSource(QUrl::fromLocalFile(m_fileName));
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
    if (m_video)
        m_video->show();
    m_player.play();
}

void VideoFilmPlayer::halt()
{
    m_playWhenLoaded = false;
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
