#pragma once

#include "speech/speechengine.h"

#include <QStringList>

// A speech engine that speaks nothing: it writes down what it was given, and a test says
// when the sentence has been spoken (finish) or the service has gone away (disappear).
class FakeSpeechEngine : public SpeechEngine
{
public:
    explicit FakeSpeechEngine(QString reason = {}) : m_reason(std::move(reason)) {}

    void speak(const QString &sentence) override
    {
        spoken << sentence;
        m_speaking = true;
    }
    void stop() override
    {
        ++stops;
        m_speaking = false;
    }
    State state() const override
    {
        return !m_reason.isEmpty() ? State::Unavailable : m_speaking ? State::Speaking : State::Ready;
    }
    QString unavailableReason() const override { return m_reason; }

    // The sentence being spoken has been spoken to its end.
    void finish()
    {
        m_speaking = false;
        emit sentenceFinished();
    }
    void disappear()
    {
        m_reason = QStringLiteral("de spraakdienst werkt niet meer");
        m_speaking = false;
        emit failed();
    }

    QStringList spoken;
    int stops = 0;

private:
    QString m_reason;
    bool m_speaking = false;
};
