#pragma once

#include "framework/filmplayer.h"

#include <QMediaPlayer>
#include <QPointer>

class FilmView;
class QAudioOutput;
class QVideoSink;

// Plays the film with QMediaPlayer into a view of the program's own that fills the given
// box. The view shows only while a film plays, so that the box is empty before and after.
// While another page lies over the film's page in the full-screen window (the glossary, the
// farewell after the window was closed), the film pauses; it goes on when its page is in
// front again.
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
    void followFront();
    bool pageInFront() const;

    QMediaPlayer m_player;
    QAudioOutput *m_audio = nullptr;
    QVideoSink *m_sink = nullptr;
    QPointer<FilmView> m_video; // belongs to the box, which may go first
    bool m_pausedUnderCover = false;
    QString m_fileName;
    int m_state = Stopped;
    bool m_failed = false;
    bool m_playWhenLoaded = false;
};
