#pragma once

#include "framework/mediaplayer.h"
#include "midifilecheck.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>
#include <optional>

class Clock;
class ClockTimer;

typedef struct _fluid_hashtable_t fluid_settings_t;
typedef struct _fluid_synth_t fluid_synth_t;
typedef struct _fluid_player_t fluid_player_t;
typedef struct _fluid_audio_driver_t fluid_audio_driver_t;

// Plays MIDI tunes through FluidSynth and a General MIDI soundfont.
//
// Where no audio output can be opened (no sound card, no sound server), the player runs on
// a silent clock: a timer of the injected Clock renders the synthesiser's output into a
// scratch buffer, so that the tune moves on, ends and reports its play state just as with
// sound. A missing or unplayable file plays nothing and reads Stopped; nothing is shown.
//
// halt() followed by start() resumes the tune where it was halted; a new file, or a tune
// that has ended, starts from its beginning. A repeating tune rests a moment between two
// passes: each pass plays to its end, its last notes die away, then the next begins from a
// reset synthesiser. Only the instruments a tune plays are loaded from the soundfont.
class FluidSynthPlayer : public QObject, public MediaPlayer
{
    Q_OBJECT
public:
    struct Options {
        // The first soundfont that exists and loads is used.
        QStringList soundFonts;
        // The synthesiser's output gain per soundfont, in the order of soundFonts.
        QList<double> gains;
        // False: never open an audio output, always run on the silent clock.
        bool audioOutput = true;
        // True: a tune starts again from its beginning after it has ended.
        bool loop = true;
    };

    // What the program plays with: Debian's TimGM6mb soundfont (6 MB; the tunes are
    // balanced for it), else the system's default General MIDI soundfont,
    // to the sound card where there is one, tunes repeating.
    static Options programOptions();

    explicit FluidSynthPlayer(Clock &clock, const Options &options = programOptions(), QObject *parent = nullptr);
    ~FluidSynthPlayer() override;

    void setFileName(const QString &path) override;
    void start() override;
    void halt() override;
    int playState() const override;

    // The soundfont in use; empty when none could be loaded (the player then plays nothing).
    QString soundFont() const { return m_soundFont; }
    // Where the tune is, in MIDI ticks from its start; 0 when nothing plays.
    int currentTick() const;
    // The instrument channel 0 to 15 plays with, as bank * 128 + program (0 the piano,
    // 128 * 128 the standard drum kit); none for a channel that holds no instrument.
    std::optional<int> instrumentOf(int channel) const;
    // True when the tunes sound through an audio output, false on the silent clock.
    bool hasAudioOutput() const { return m_driver != nullptr; }

    // Renders a whole tune file into 16-bit stereo samples at 44.1 kHz, as the player would
    // play it once through; empty when the file or the soundfont cannot be used.
    static QByteArray renderFile(const QString &midiFile, const QString &soundFont, double gain,
                                 int maxSeconds = 600);

    static constexpr int SampleRate = 44100;

private:
    void openAudioOutput();
    void beginPass(int fromTick);
    void stopPlayer();
    void followPass();
    void renderSilently();

    Clock &m_clock;
    Options m_options;
    fluid_settings_t *m_settings = nullptr;
    fluid_synth_t *m_synth = nullptr;
    fluid_audio_driver_t *m_driver = nullptr;
    fluid_player_t *m_player = nullptr;
    QString m_soundFont;
    int m_soundFontId = -1;

    QString m_fileName;
    QByteArray m_tune;           // the bytes of the file playing, kept while FluidSynth reads them
    MidiFileCheck::ChannelUse m_channelUse;
    bool m_freshFile = true;     // the next start() begins at the tune's start
    int m_resumeTick = 0;

    // While a pass plays: renders it on the silent clock, and notices its end.
    ClockTimer *m_passTimer = nullptr;
    qint64 m_silentStartMs = 0;
    qint64 m_silentSamples = 0;
    QByteArray m_scratch;
};
