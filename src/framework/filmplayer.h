#pragma once

#include <QObject>
#include <QString>

class QWidget;

// The player of the lunar eclipse film: a file name, start, halt and a play state, and a
// notification whenever the play state changes, so that a screen need not poll it. The
// program plays through Qt Multimedia; tests use a fake.
class FilmPlayer : public QObject
{
    Q_OBJECT
public:
    // Any value other than these means busy, such as Waiting while the file is opened.
    enum PlayState { Stopped = 0, Paused = 1, Playing = 2, Waiting = 3 };

    using QObject::QObject;

    // The full path of the film that start() plays.
    virtual void setFileName(const QString &path) = 0;
    // Plays the film from its beginning.
    virtual void start() = 0;
    virtual void halt() = 0;
    // Stopped before the first start, after halt(), at the film's end and after a failure.
    virtual int playState() const = 0;
    // The widget the film is shown in, inside the box the player was made for; may be null.
    virtual QWidget *view() const = 0;

signals:
    void playStateChanged(int state);
    // The film could not be played (missing, unreadable or not a film); the play state is
    // Stopped by the time this arrives, and it arrives once per start().
    void failed(const QString &path);
};
