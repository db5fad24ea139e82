#include "fluidsynthplayer.h"

#include "base/clock.h"
#include "midifilecheck.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <fluidsynth.h>
#include <mutex>

namespace {

constexpr int SilentTickMs = 100;
// With sound, the player looks this often whether a pass through the tune has ended.
constexpr int EndWatchMs = 500;
// Added to the soundfont's bank numbers while the synthesiser is reset, which puts every
// instrument out of the reset's reach (see prepareChannels).
constexpr int OutOfReachBankOffset = 10000;
constexpr int RenderChunkFrames = 4096;

// FluidSynth's warnings and notes (a missing audio server, soundfont details) mean nothing
// to the child or the teacher at the terminal: only its errors are kept.
void dropLogMessage(int, const char *, void *) {}

void quietFluidSynthLog()
{
    static std::once_flag once;
    std::call_once(once, [] {
        fluid_set_log_function(FLUID_WARN, dropLogMessage, nullptr);
        fluid_set_log_function(FLUID_INFO, dropLogMessage, nullptr);
        fluid_set_log_function(FLUID_DBG, dropLogMessage, nullptr);
    });
}

// Holds back FluidSynth's error messages too while it tries audio outputs that may not
// exist: on a machine without sound their failure is expected.
struct ErrorsHeldBack
{
    ErrorsHeldBack() { fluid_set_log_function(FLUID_ERR, dropLogMessage, nullptr); }
    ~ErrorsHeldBack() { fluid_set_log_function(FLUID_ERR, fluid_default_log_function, nullptr); }
};

fluid_settings_t *makeSettings()
{
    quietFluidSynthLog();
    fluid_settings_t *settings = new_fluid_settings();
    fluid_settings_setnum(settings, "synth.sample-rate", FluidSynthPlayer::SampleRate);
    // Only the instruments a tune uses are read from the soundfont: a General MIDI soundfont
    // holds 128 instruments and the drum kits, of which a tune needs a few.
    fluid_settings_setint(settings, "synth.dynamic-sample-loading", 1);
    fluid_settings_setint(settings, "synth.lock-memory", 0);
    // The player plays each pass through a tune once and readies the synthesiser itself
    // before the next (prepareChannels): FluidSynth's own reset between passes would load
    // the default instruments on every channel.
    fluid_settings_setint(settings, "player.reset-synth", 0);
    // Background music needs no short latency: large periods wake the audio thread less.
    fluid_settings_setint(settings, "audio.period-size", 2048);
    fluid_settings_setint(settings, "audio.periods", 2);
    return settings;
}

// Reads a tune file whole; empty unless it is a whole Standard MIDI File.
QByteArray readTune(const QString &path, MidiFileCheck::ChannelUse *use)
{
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    return MidiFileCheck::isPlayable(bytes, use) ? bytes : QByteArray();
}

// Readies the synthesiser for a pass through a tune: every channel reset, and holding only
// the instrument the tune starts it with. A General MIDI reset gives each channel the piano
// (channel 10 the drum kit), whose samples a tune that never plays them need not hold (in
// the large FluidR3 soundfont they take 18 MB). So the reset runs with the soundfont out of
// reach, choosing nothing, and the defaults are chosen again only where a channel's first
// note needs one; the tune's own instrument changes choose the rest as it plays.
void prepareChannels(fluid_synth_t *synth, int soundFontId, const MidiFileCheck::ChannelUse &use)
{
    fluid_synth_set_bank_offset(synth, soundFontId, OutOfReachBankOffset);
    fluid_synth_system_reset(synth);
    fluid_synth_set_bank_offset(synth, soundFontId, 0);
    for (int channel = 0; channel < 16; ++channel)
        if (use.onDefaultInstrument & (1u << channel))
            fluid_synth_program_change(synth, channel, 0);
}

bool alsaHasPlaybackDevice()
{
    return !QDir(QStringLiteral("/dev/snd")).entryList({QStringLiteral("pcmC*p")}, QDir::System).isEmpty();
}

} // namespace

FluidSynthPlayer::Options FluidSynthPlayer::programOptions()
{
    Options options;
    options.soundFonts = {QStringLiteral("/usr/share/sounds/sf2/TimGM6mb.sf2"),
                          QStringLiteral("/usr/share/sounds/sf2/default-GM.sf2")};
    options.gains = {1.0, 1.0};
    return options;
}

FluidSynthPlayer::FluidSynthPlayer(Clock &clock, const Options &options, QObject *parent)
    : QObject(parent), m_clock(clock), m_options(options)
{
    m_settings = makeSettings();
    m_synth = new_fluid_synth(m_settings);
    if (!m_synth)
        return;
    for (int i = 0; i < m_options.soundFonts.size(); ++i) {
        const QString &font = m_options.soundFonts.at(i);
        if (!QFileInfo(font).isFile())
            continue;
        // Loaded without choosing instruments for the channels: nothing plays yet.
        const int id = fluid_synth_sfload(m_synth, QFile::encodeName(font).constData(), 0);
        if (id != FLUID_FAILED) {
            m_soundFont = font;
            m_soundFontId = id;
            fluid_synth_set_gain(m_synth, float(m_options.gains.value(i, 0.5)));
            break;
        }
    }
    if (m_options.audioOutput && !m_soundFont.isEmpty())
        openAudioOutput();
    if (!m_driver) {
        // Nobody hears it: spare the processor the effects.
        fluid_synth_reverb_on(m_synth, -1, 0);
        fluid_synth_chorus_on(m_synth, -1, 0);
    }
    m_passTimer = m_clock.createTimer(this);
    m_passTimer->setInterval(m_driver ? EndWatchMs : SilentTickMs);
    connect(m_passTimer, &ClockTimer::tick, this, &FluidSynthPlayer::followPass);
}

FluidSynthPlayer::~FluidSynthPlayer()
{
    if (m_driver)
        delete_fluid_audio_driver(m_driver);
    stopPlayer();
    if (m_synth)
        delete_fluid_synth(m_synth);
    delete_fluid_settings(m_settings);
}

void FluidSynthPlayer::openAudioOutput()
{
    ErrorsHeldBack quiet;
    QStringList drivers = {QStringLiteral("pulseaudio")};
    // ALSA writes its own complaints to the terminal when there is no card: ask it only
    // when the system has a playback device.
    if (alsaHasPlaybackDevice())
        drivers << QStringLiteral("alsa");
    for (const QString &driver : std::as_const(drivers)) {
        fluid_settings_setstr(m_settings, "audio.driver", driver.toLatin1().constData());
        m_driver = new_fluid_audio_driver(m_settings, m_synth);
        if (m_driver)
            return;
    }
}

void FluidSynthPlayer::setFileName(const QString &path)
{
    m_fileName = path;
    m_freshFile = true;
}

void FluidSynthPlayer::start()
{
    if (playState() == Playing)
        return;
    int from = 0;
    if (m_player && fluid_player_get_status(m_player) != FLUID_PLAYER_DONE && !m_freshFile)
        from = fluid_player_get_current_tick(m_player);
    else if (!m_player && !m_freshFile)
        from = m_resumeTick;
    stopPlayer();
    m_freshFile = false;
    m_resumeTick = 0;
    m_tune = readTune(m_fileName, &m_channelUse);
    if (m_tune.isEmpty() || m_soundFont.isEmpty())
        return;
    beginPass(from);
}

void FluidSynthPlayer::beginPass(int fromTick)
{
    stopPlayer();
    prepareChannels(m_synth, m_soundFontId, m_channelUse);
    m_player = new_fluid_player(m_synth);
    if (!m_player || fluid_player_add_mem(m_player, m_tune.constData(), size_t(m_tune.size())) != FLUID_OK) {
        stopPlayer();
        return;
    }
    // Once through: a repeat is a new pass (followPass).
    fluid_player_set_loop(m_player, 1);
    // Resuming in the middle: the player sends everything but the notes up to that tick,
    // so the channels get the instruments and settings they had there.
    if (fromTick > 0)
        fluid_player_seek(m_player, fromTick);
    fluid_player_play(m_player);
    m_silentStartMs = m_clock.elapsedMs();
    m_silentSamples = 0;
    m_passTimer->setEnabled(true);
}

void FluidSynthPlayer::halt()
{
    if (m_player && fluid_player_get_status(m_player) == FLUID_PLAYER_PLAYING)
        m_resumeTick = fluid_player_get_current_tick(m_player);
    else
        m_resumeTick = 0;
    stopPlayer();
}

void FluidSynthPlayer::stopPlayer()
{
    if (m_passTimer)
        m_passTimer->setEnabled(false);
    if (!m_player)
        return;
    fluid_player_stop(m_player);
    delete_fluid_player(m_player);
    m_player = nullptr;
    if (m_synth)
        fluid_synth_all_sounds_off(m_synth, -1);
}

int FluidSynthPlayer::playState() const
{
    if (!m_player)
        return Stopped;
    switch (fluid_player_get_status(m_player)) {
    case FLUID_PLAYER_PLAYING:
        return Playing;
    case FLUID_PLAYER_DONE:
        return Stopped;
    default:
        return 1; // opening the tune
    }
}

int FluidSynthPlayer::currentTick() const
{
    return m_player ? fluid_player_get_current_tick(m_player) : 0;
}

std::optional<int> FluidSynthPlayer::instrumentOf(int channel) const
{
    fluid_preset_t *preset = m_synth ? fluid_synth_get_channel_preset(m_synth, channel) : nullptr;
    if (!preset)
        return std::nullopt;
    return fluid_preset_get_banknum(preset) * 128 + fluid_preset_get_num(preset);
}

void FluidSynthPlayer::followPass()
{
    if (!m_player)
        return;
    if (!m_driver)
        renderSilently();
    if (fluid_player_get_status(m_player) == FLUID_PLAYER_PLAYING)
        return;
    // The pass has ended, its last notes died away: the tune begins again, or rests. A tune
    // that did not move at all (no length, or nothing FluidSynth could read) is not repeated.
    if (m_options.loop && fluid_player_get_total_ticks(m_player) > 0)
        beginPass(0);
    else
        m_passTimer->setEnabled(false);
}

void FluidSynthPlayer::renderSilently()
{
    const qint64 due = (m_clock.elapsedMs() - m_silentStartMs) * SampleRate / 1000;
    // After a long stall (a suspended machine) the tune goes on from where it was rather
    // than rendering all the missed time at once.
    if (due - m_silentSamples > SampleRate)
        m_silentSamples = due - SampleRate;
    m_scratch.resize(RenderChunkFrames * 2 * int(sizeof(qint16)));
    while (m_silentSamples < due && fluid_player_get_status(m_player) == FLUID_PLAYER_PLAYING) {
        const int frames = int(qMin<qint64>(RenderChunkFrames, due - m_silentSamples));
        fluid_synth_write_s16(m_synth, frames, m_scratch.data(), 0, 2, m_scratch.data(), 1, 2);
        m_silentSamples += frames;
    }
}

QByteArray FluidSynthPlayer::renderFile(const QString &midiFile, const QString &soundFont, double gain,
                                        int maxSeconds)
{
    MidiFileCheck::ChannelUse use;
    const QByteArray tune = readTune(midiFile, &use);
    if (tune.isEmpty())
        return {};
    fluid_settings_t *settings = makeSettings();
    fluid_synth_t *synth = new_fluid_synth(settings);
    QByteArray samples;
    const int soundFontId = synth ? fluid_synth_sfload(synth, QFile::encodeName(soundFont).constData(), 0) : FLUID_FAILED;
    if (soundFontId != FLUID_FAILED) {
        prepareChannels(synth, soundFontId, use);
        fluid_synth_set_gain(synth, float(gain));
        fluid_player_t *player = new_fluid_player(synth);
        if (player && fluid_player_add_mem(player, tune.constData(), size_t(tune.size())) == FLUID_OK
            && fluid_player_play(player) == FLUID_OK) {
            const qint64 limit = qint64(maxSeconds) * SampleRate;
            QByteArray chunk(RenderChunkFrames * 2 * int(sizeof(qint16)), Qt::Uninitialized);
            for (qint64 done = 0; done < limit && fluid_player_get_status(player) == FLUID_PLAYER_PLAYING;
                 done += RenderChunkFrames) {
                fluid_synth_write_s16(synth, RenderChunkFrames, chunk.data(), 0, 2, chunk.data(), 1, 2);
                samples.append(chunk);
            }
        }
        if (player)
            delete_fluid_player(player);
    }
    if (synth)
        delete_fluid_synth(synth);
    delete_fluid_settings(settings);
    return samples;
}
