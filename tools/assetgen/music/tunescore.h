#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

// A tune written in the small text notation of music/README.md: voices (instruments),
// parts of a few bars each, and the order in which the parts are played. Parsing checks
// every bar line, so that a note too many or too few is caught where it was written.
class TuneScore
{
public:
    static constexpr int TicksPerQuarter = 480;

    // Reads the text; on a fault, returns false and says where in *error.
    bool parse(const QString &text, QString *error);

    // The tune as a Standard MIDI File.
    QByteArray midi() const;
    // How long the tune plays, in seconds, from its first note to the end of its last.
    double seconds() const;
    QString title() const { return m_title; }

private:
    struct Note {
        qint64 start = 0;  // ticks from the start of its part
        qint64 length = 0;
        int key = 0;       // MIDI key number; -1 for a program change, whose value is in velocity
        int velocity = 0;  // 0: the voice's own
    };
    struct Voice {
        QString name;
        int channel = 0;   // 0 to 15
        int program = 0;
        int volume = 100;
        int pan = 64;
        int reverb = 40;
        int chorus = 0;
        int velocity = 80;
        int octave = 0;
        double legato = 0.92;
    };
    struct Part {
        QString name;
        double tempo = 0; // 0: the tune's own tempo
        qint64 length = 0;
        QMap<QString, QList<Note>> notes; // by voice name
        QMap<QString, qint64> voiceLength;
    };

    bool parseVoiceLine(Part &part, const Voice &voice, const QString &tokens, QString *error);
    int accent(qint64 tickInBar) const;
    qint64 barTicks() const { return qint64(TicksPerQuarter) * 4 * m_meterTop / m_meterBottom; }

    QString m_title;
    double m_tempo = 120;
    int m_meterTop = 4, m_meterBottom = 4;
    int m_unitTop = 1, m_unitBottom = 8;
    QMap<QChar, int> m_key; // letter (upper case) -> +1 sharp, -1 flat
    QList<Voice> m_voices;
    QList<Part> m_parts;
    QStringList m_form;
};
