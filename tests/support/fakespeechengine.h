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
    bool canReconnect() const override { return m_lost; }
    void reconnect() override
    {
        ++reconnects;
        if (m_serviceBack) {
            m_reason.clear();
            m_lost = false;
        }
        emit reconnected();
    }
    void serviceSilent() override
    {
        stop();
        lose();
    }
    // Takes the language; one of voiceless leaves the engine without a voice until another.
    void setLanguage(const QString &code) override
    {
        language = code;
        m_speaking = false;
        if (voiceless.contains(code))
            m_reason = NoVoice;
        else if (m_reason == NoVoice)
            m_reason.clear();
    }

    // The sentence being spoken has been spoken to its end.
    void finish()
    {
        m_speaking = false;
        emit sentenceFinished();
    }
    void disappear()
    {
        lose();
        emit failed();
    }
    // The service can be reached again (or not) at the next reconnect.
    void setServiceBack(bool back) { m_serviceBack = back; }

    static constexpr const char *NoVoice = "er is geen stem voor die taal op deze computer";

    QStringList spoken;
    QString language; // the last one set; empty: none was
    QStringList voiceless;
    int stops = 0;
    int reconnects = 0;

private:
    void lose()
    {
        m_reason = QStringLiteral("de spraakdienst werkt niet meer");
        m_speaking = false;
        m_lost = true;
    }

    QString m_reason;
    bool m_speaking = false;
    bool m_lost = false;
    bool m_serviceBack = false;
};
