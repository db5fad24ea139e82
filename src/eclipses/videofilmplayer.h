#pragma once

#include "framework/filmplayer.h"

#include <QMediaPlayer>
#include <QPointer>

class QAudioOutput;
class QVideoWidget;

// Plays the film with QMediaPlayer in a QVideoWidget that fills the given box. The
// widget shows only while a film plays, so that the box is empty before and after.
class VideoFilmPlayer : public FilmPlayer
{
    Q_OBJECT
public:
    explicit VideoFilmPlayer(QWidget *box);
    ~VideoFilmPlayer() override;

    // Chooses Qt Multimedia's ffmpeg backend and keeps what the media libraries say about
    // their own workings off the terminal. Runs before the application object exists.
    static void prepareBeforeApplication();

    void setFileName(const QString &path) override { m_fileName = path; }
    void start() override;
    void halt() override;
    int playState() const override { return m_state; }
    QWidget *view() const override;

    // The Qt player underneath, for tests that speed the film up.
    QMediaPlayer &mediaPlayer() { return m_player; }

private:
    void setState(int state);
    void playLoadedFilm();
    void fail();
    void followPlayer(QMediaPlayer::PlaybackState state);

    QMediaPlayer m_player;
    QAudioOutput *m_audio = nullptr;
    QPointer<QVideoWidget> m_video; // belongs to the box, which may go first
    QString m_fileName;
    int m_state = Stopped;
    bool m_failed = false;
    bool m_playWhenLoaded = false;
};
