#pragma once

#include "framework/mediaplayer.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

#include <memory>

// A music player that plays nothing and writes down what it is asked. The record lives
// apart from the player, so that a test can still read it after the menu has let the
// player go.
class FakeMediaPlayer : public MediaPlayer
{
public:
    struct Record
    {
        QStringList calls;        // "file cooleys.mid", "start", "halt"
        // The states the next starts leave, in turn; once used up, a start plays.
        QList<int> statesAfterStart;
        int state = Stopped;
        bool destroyed = false;
    };

    explicit FakeMediaPlayer(std::shared_ptr<Record> record) : m_record(std::move(record)) {}
    ~FakeMediaPlayer() override { m_record->destroyed = true; }

    void setFileName(const QString &path) override
    {
        // The folder and file name, to show that tunes are looked for under Geluid.
        const QFileInfo file(QString(path).replace(QLatin1Char('\\'), QLatin1Char('/')));
        m_record->calls << QStringLiteral("file ") + file.dir().dirName() + QLatin1Char('/') + file.fileName();
    }
    void start() override
    {
        m_record->calls << QStringLiteral("start");
        m_record->state = m_record->statesAfterStart.isEmpty() ? Playing : m_record->statesAfterStart.takeFirst();
    }
    void halt() override
    {
        m_record->calls << QStringLiteral("halt");
        m_record->state = Stopped;
    }
    int playState() const override { return m_record->state; }

private:
    std::shared_ptr<Record> m_record;
};
