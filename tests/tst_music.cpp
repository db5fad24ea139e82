/*
 * Tests the music of the program in three steps: the functions of Muziek, the FluidSynth player,
 * and the tune files themselves. For the first, FakePlayer logs the calls it gets, so a test can
 * compare the exact order of file name, start and halt. For the second, FluidSynthPlayer runs
 * without audio output on a ManualClock that the test advances, playing small MIDI files which the
 * helpers build byte by byte in a temporary folder. For the last, each tune is played briefly and
 * then rendered to samples, whose length and loudness are measured. Tests that cannot do without a
 * soundfont skip themselves when none is found.
 */
#include "base/assetpath.h"
#include "base/clock.h"
#include "media/fluidsynthplayer.h"
#include "media/midifilecheck.h"
#include "media/music.h"
#include "support/testmain.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>

namespace {

// A player that records what the module asks of it; the test sets its play state.
class FakePlayer : public MediaPlayer
{
public:
    // Only the log changes here, not the play state: a file name given to a playing player leaves
    // it playing until halt() or start() is called.
    void setFileName(const QString &path) override { log << QStringLiteral("file ") + path; }
    void start() override
    {
        log << QStringLiteral("start");
        state = stateAfterStart;
    }
    void halt() override
    {
        log << QStringLiteral("halt");
        state = Stopped;
    }
    int playState() const override { return state; }

    // The calls in the order they came. Many tests clear it after their opening steps, so that the
    // comparison covers just the calls of the step under test.
    QStringList log;
    int state = Stopped;
    // What playState() reads after start(). A player may need time to open its file, so a test can
    // put another state here than Playing.
    int stateAfterStart = Playing;
};

// Moves into a folder for the life of the object and back out after.
struct CurrentDirectory
{
    // The old folder is read in the initialiser, before the body moves away from it; the
    // destructor depends on that order to find its way back.
    explicit CurrentDirectory(const QString &path) : previous(QDir::currentPath()) { QDir::setCurrent(path); }
    ~CurrentDirectory() { QDir::setCurrent(previous); }
    QString previous;
};

// Appends the lowest `bytes` bytes of the value, highest first, as MIDI files store their numbers.
// 480 in two bytes is 0x01e0, so i = 1 gives 0x01 and i = 0 gives 0xe0. Bits above the width asked
// for are dropped without a sign.
void appendBigEndian(QByteArray &out, quint32 value, int bytes)
{
    for (int i = bytes - 1; i >= 0; --i)
        out.append(char((value >> (8 * i)) & 0xff));
}

// A Standard MIDI File of the given tracks (their events, without the end of track) at
// 120 quarter notes a minute, 480 ticks a quarter note.
QByteArray midiFile(const QList<QByteArray> &tracks)
{
    // The header is 14 bytes: the name, a length of 6, then three two-byte numbers for the format,
    // the number of tracks and the ticks a quarter note. Format 1 plays its tracks side by side.
    // No tempo event is written, so the standard's default of 120 quarter notes a minute holds.
    QByteArray file("MThd");
    appendBigEndian(file, 6, 4);
    appendBigEndian(file, 1, 2);
    appendBigEndian(file, quint32(tracks.size()), 2);
    appendBigEndian(file, 480, 2);
    for (const QByteArray &events : tracks) {
        // The end of track is added here, so callers pass events without one. The explicit length
        // of 4 matters: the text starts with a zero byte and would otherwise count as empty.
        const QByteArray track = events + QByteArray("\x00\xff\x2f\x00", 4);
        file.append("MTrk");
        appendBigEndian(file, quint32(track.size()), 4);
        file.append(track);
    }
    return file;
}

// Track events, each at the time of the one before: an instrument choice, and a note of a
// quarter (480 ticks, written as the two bytes 0x83 0x60).
QByteArray program(int channel, int number)
{
    // The channel is or-ed into the low four bits of the status byte, so it must be 0 to 15, and
    // the number 0 to 127. program(1, 40) gives 00 c1 28.
    return QByteArray(1, '\0') + char(0xc0 | channel) + char(number);
}
QByteArray note(int channel, int key)
{
    // Nine bytes: note on at once, then note off 480 ticks later. The two bytes 0x83 0x60 carry
    // seven bits each, 3 * 128 + 96 = 480. note(9, 36) gives 00 99 24 5a 83 60 89 24 00.
    return QByteArray(1, '\0') + char(0x90 | channel) + char(key) + char(90) + "\x83\x60" + char(0x80 | channel)
           + char(key) + char(0);
}

// A Standard MIDI File of one track at 120 quarter notes a minute: `quarters` piano notes
// of half a second each.
QByteArray scale(int quarters)
{
    QByteArray track;
    for (int i = 0; i < quarters; ++i) {
        track.append("\x00\x90", 2);
        // The keys climb from 60 to 71 and start over, so i = 13 gives key 61. However long the
        // scale, the key stays a valid data byte below 128.
        track.append(char(60 + i % 12));
        track.append(char(90));
        track.append("\x83\x60\x80", 3); // 480 ticks later: note off
        track.append(char(60 + i % 12));
        track.append(char(0));
    }
    track.append("\x00\xff\x2f\x00", 4);
    // The layout is fixed, and the broken files of unplayableFilePlaysNothing_data rely on it:
    // header in bytes 0 to 13, "MTrk" from 14, the track length from 18, events from 22. Each
    // quarter takes 9 bytes and the end of track 4, so scale(8) has a track of 76 bytes and is 98
    // bytes in all.
    QByteArray file("MThd");
    appendBigEndian(file, 6, 4);
    appendBigEndian(file, 0, 2);
    appendBigEndian(file, 1, 2);
    appendBigEndian(file, 480, 2);
    file.append("MTrk");
    appendBigEndian(file, quint32(track.size()), 4);
    return file + track;
}

// Gives the path of the new file, or an empty string when it cannot be opened or fully written.
// The file is closed on return, so a player can open it straight away.
QString writeFile(const QTemporaryDir &dir, const QString &name, const QByteArray &bytes)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return {};
    return path;
}

// The soundfont the program plays with, and its gain; empty when none is installed.
QString programSoundFont(double *gain)
{
    const FluidSynthPlayer::Options options = FluidSynthPlayer::programOptions();
    for (int i = 0; i < options.soundFonts.size(); ++i) {
        // Fonts and gains belong together by index: the first font that exists wins and brings the
        // gain at the same place. When none exists, the caller's gain is left as it was.
        if (QFile::exists(options.soundFonts.at(i))) {
            *gain = options.gains.value(i);
            return options.soundFonts.at(i);
        }
    }
    return {};
}

// Keeps the program's own soundfonts and gains, so the tests play with what the program plays
// with; only the audio output and the repeat are changed.
FluidSynthPlayer::Options silentOptions(bool loop)
{
    FluidSynthPlayer::Options options = FluidSynthPlayer::programOptions();
    options.audioOutput = false;
    options.loop = loop;
    return options;
}

} // namespace

// Qt Test runs the private slots in the order declared here, and calls a slot ending in _data
// first to fill the rows for the test of the same name. The two names have to stay in step, or the
// test finds no data to fetch.
class TestMusic : public QObject
{
    Q_OBJECT

private slots:
    // ---- the music module, with a fake player
    void startTuneLiesUnderTheCurrentDirectory();
    void switchActsOnThePlayState_data();
    void switchActsOnThePlayState();
    void offOnOneScreenOnOnAnotherResumesTheSamePlayer();
    void busyPlayerIgnoresTheSwitchALaterClickWorks();
    void endedTuneStartsAgain();
    void chosenTunePlaysFromItsFile_data();
    void chosenTunePlaysFromItsFile();
    void sameTuneTwiceRestartsIt();

    // ---- the FluidSynth player on the silent clock
    void playsHaltsAndResumes();
    void endedTuneReadsStoppedAndStartsAgain();
    void loopingTuneKeepsPlaying();
    void channelsHoldOnlyTheTunesInstruments_data();
    void channelsHoldOnlyTheTunesInstruments();
    void firstNoteOfEveryChannelSounds_data();
    void firstNoteOfEveryChannelSounds();
    void nextTuneStartsFromAResetSynthesiser();
    void tuneOfNoLengthIsNotRepeated_data();
    void tuneOfNoLengthIsNotRepeated();
    void newFileStartsFromItsBeginning();
    void unplayableFilePlaysNothing_data();
    void unplayableFilePlaysNothing();
    void missingSoundFontFallsBack();

    // ---- the tunes themselves
    void everyTuneIsAMidiFileThatPlays_data();
    void everyTuneIsAMidiFileThatPlays();
    void everyTuneSoundsAtItsLevel_data();
    void everyTuneSoundsAtItsLevel();
};

void TestMusic::startTuneLiesUnderTheCurrentDirectory()
{
    // The program's folder (build/dist, where the tests run) is not the current directory here.
    QTemporaryDir elsewhere;
    // The folder object is declared before CurrentDirectory and so destroyed after it: the process
    // has moved back out by the time the folder is removed.
    QVERIFY(elsewhere.isValid());
    CurrentDirectory inside(elsewhere.path());
    FakePlayer player;
    Muziek::StartMuziek(player);
    const QString expected = QDir::cleanPath(elsewhere.path()) + QStringLiteral("/Geluid/cooleys.mid");
    QCOMPARE(player.log, QStringList({QStringLiteral("file ") + expected, QStringLiteral("start")}));
    // Without this the test could prove nothing: were the two folders the same, the path above
    // would fit whichever of them the module had used.
    QVERIFY(AssetPaths::currentDirectory() != QCoreApplication::applicationDirPath());
}

// The states are written as plain numbers, 0 for stopped and 2 for playing, so a change of the
// values in MediaPlayer shows up here. For every other state the switch must make no call at all,
// -1 included.
void TestMusic::switchActsOnThePlayState_data()
{
    QTest::addColumn<int>("before");
    QTest::addColumn<QStringList>("calls");
    QTest::addColumn<int>("after");
    QTest::newRow("playing: halt") << 2 << QStringList{QStringLiteral("halt")} << 0;
    QTest::newRow("stopped: start") << 0 << QStringList{QStringLiteral("start")} << 2;
    QTest::newRow("opening a file: nothing") << 1 << QStringList() << 1;
    QTest::newRow("paused: nothing") << 3 << QStringList() << 3;
    QTest::newRow("unknown: nothing") << -1 << QStringList() << -1;
}

void TestMusic::switchActsOnThePlayState()
{
    QFETCH(int, before);
    QFETCH(QStringList, calls);
    QFETCH(int, after);
    FakePlayer player;
    // The state is set directly rather than through start(), which keeps the log empty: what is in
    // it afterwards came from the switch alone.
    player.state = before;
    Muziek::MuziekAanUit(player);
    QCOMPARE(player.log, calls);
    QCOMPARE(player.playState(), after);
}

void TestMusic::offOnOneScreenOnOnAnotherResumesTheSamePlayer()
{
    FakePlayer player;
    Muziek::StartMuziek(player);
    // Each screen's music button reaches the one player of the menu.
    const auto musicButton = [&player] { Muziek::MuziekAanUit(player); };
    musicButton(); // on a planet page
    QCOMPARE(player.playState(), int(MediaPlayer::Stopped));
    musicButton(); // on the glossary
    QCOMPARE(player.playState(), int(MediaPlayer::Playing));
    // mid(1) leaves out the file name, logged first by StartMuziek. Having just one start after
    // the halt and no second file name is what makes this a resume and not a new tune.
    QCOMPARE(player.log.mid(1), QStringList({"start", "halt", "start"}));
}

void TestMusic::busyPlayerIgnoresTheSwitchALaterClickWorks()
{
    FakePlayer player;
    // With state 1 after the start, the switch must neither halt nor start again. The click is
    // dropped, not kept for later: once the state reads Playing, the next click gives a single
    // halt.
    player.stateAfterStart = 1; // still opening the file
    Muziek::StartMuziek(player);
    player.log.clear();
    Muziek::MuziekAanUit(player);
    QVERIFY2(player.log.isEmpty(), qPrintable(player.log.join(QLatin1Char(','))));
    player.state = MediaPlayer::Playing; // the file has opened
    Muziek::MuziekAanUit(player);
    QCOMPARE(player.log, QStringList{QStringLiteral("halt")});
}

void TestMusic::endedTuneStartsAgain()
{
    FakePlayer player;
    Muziek::StartMuziek(player);
    // The state is changed behind the module's back, as when a tune runs out by itself. The switch
    // has to ask the player for its state; a remembered "on" would give a halt here.
    player.state = MediaPlayer::Stopped; // the tune reached its end
    player.log.clear();
    Muziek::MuziekAanUit(player);
    QCOMPARE(player.log, QStringList{QStringLiteral("start")});
}

// Tunes 1 to 8 have a file. The rows 0 and 9 lie just outside that range, and their empty file
// name tells the test to expect no call.
void TestMusic::chosenTunePlaysFromItsFile_data()
{
    QTest::addColumn<int>("tune");
    QTest::addColumn<QString>("file");
    QTest::newRow("1 Iers deuntje 1") << 1 << "wilucome.mid";
    QTest::newRow("2 kleine symfonie") << 2 << "ballet.mid";
    QTest::newRow("3 Iers deuntje 3") << 3 << "highreel.mid";
    QTest::newRow("4 piano-muziek") << 4 << "furelise2.mid";
    QTest::newRow("5 even dansen") << 5 << "duits.mid";
    QTest::newRow("6 regendansje") << 6 << "singingrain.mid";
    QTest::newRow("7 Iers deuntje 2") << 7 << "pipeswed.mid";
    QTest::newRow("8 spannend") << 8 << "mission.mid";
    QTest::newRow("0 plays nothing") << 0 << QString();
    QTest::newRow("9 plays nothing") << 9 << QString();
}

void TestMusic::chosenTunePlaysFromItsFile()
{
    QFETCH(int, tune);
    QFETCH(QString, file);
    FakePlayer player;
    // The player starts out playing, so an invalid number can be seen to leave the running tune
    // alone: no halt, and still Playing.
    player.state = MediaPlayer::Playing;
    Muziek::SpeelDeuntje(player, tune);
    if (file.isEmpty()) {
        QVERIFY(player.log.isEmpty());
        QCOMPARE(player.playState(), int(MediaPlayer::Playing));
        return;
    }
    const QString path = QDir::cleanPath(QDir::currentPath()) + QStringLiteral("/Geluid/") + file;
    // The order is part of the check. The old tune is halted before the file name changes, and the
    // new one is started only after it.
    QCOMPARE(player.log, QStringList({QStringLiteral("halt"), QStringLiteral("file ") + path, QStringLiteral("start")}));
}

void TestMusic::sameTuneTwiceRestartsIt()
{
    FakePlayer player;
    Muziek::SpeelDeuntje(player, 3);
    player.log.clear();
    Muziek::SpeelDeuntje(player, 3);
    // A new file name after a halt: the player starts the tune from its beginning (checked
    // with the real player in newFileStartsFromItsBeginning).
    QCOMPARE(player.log.size(), 3);
    // The size was checked first, so these reads stay inside the list even when a call is left
    // out.
    QCOMPARE(player.log.at(0), QStringLiteral("halt"));
    QVERIFY(player.log.at(1).endsWith(QLatin1String("/highreel.mid")));
    QCOMPARE(player.log.at(2), QStringLiteral("start"));
}

void TestMusic::playsHaltsAndResumes()
{
    QTemporaryDir dir;
    const QString tune = writeFile(dir, QStringLiteral("tune.mid"), scale(20));
    ManualClock clock;
    FluidSynthPlayer player(clock, silentOptions(false));
    // The player has settled on its soundfont once constructed, so this can be asked before any
    // tune is given. Without one nothing would play, and the checks below would fail for a reason
    // outside the code.
    if (player.soundFont().isEmpty())
        QSKIP("no General MIDI soundfont installed");
    QVERIFY(!player.hasAudioOutput());
    QCOMPARE(player.playState(), int(MediaPlayer::Stopped));
    player.setFileName(tune);
    player.start();
    QCOMPARE(player.playState(), int(MediaPlayer::Playing));
    clock.advance(3000);
    QCOMPARE(player.playState(), int(MediaPlayer::Playing));
    // Kept as the place to resume from. Three seconds at 960 ticks a second is 2880; the bounds
    // around it leave room for the player working in steps.
    const int tick = player.currentTick();
    QVERIFY2(tick > 2000 && tick < 3500, qPrintable(QString::number(tick))); // 960 ticks a second
    player.halt();
    QCOMPARE(player.playState(), int(MediaPlayer::Stopped));
    clock.advance(5000); // halted: the tune does not move on
    player.start();
    QCOMPARE(player.playState(), int(MediaPlayer::Playing));
    // Resuming adds about 192 ticks in 200 ms. The limit of 500 allows for that, but not for the
    // 4800 ticks that the five halted seconds would have added.
    clock.advance(200);
    QVERIFY2(player.currentTick() >= tick, "switching on again resumes where the tune was halted");
    QVERIFY2(player.currentTick() < tick + 500, qPrintable(QString::number(player.currentTick())));
}

void TestMusic::endedTuneReadsStoppedAndStartsAgain()
{
    QTemporaryDir dir;
    const QString tune = writeFile(dir, QStringLiteral("short.mid"), scale(4)); // 2 s
    ManualClock clock;
    FluidSynthPlayer player(clock, silentOptions(false));
    if (player.soundFont().isEmpty())
        QSKIP("no General MIDI soundfont installed");
    player.setFileName(tune);
    player.start();
    clock.advance(1000);
    QCOMPARE(player.playState(), int(MediaPlayer::Playing));
    // Far beyond the two seconds of the tune, which leaves time for the last note to die away
    // before the player reads stopped.
    clock.advance(10000);
    QCOMPARE(player.playState(), int(MediaPlayer::Stopped));
    Muziek::MuziekAanUit(player);
    QCOMPARE(player.playState(), int(MediaPlayer::Playing));
    clock.advance(500);
    // The whole tune is 4 * 480 = 1920 ticks. Half a second after a fresh start is about tick 480,
    // while a player that went on from the end would stand near 1920.
    QVERIFY2(player.currentTick() < 960, "an ended tune starts again from its beginning");
}

void TestMusic::loopingTuneKeepsPlaying()
{
    QTemporaryDir dir;
    const QString tune = writeFile(dir, QStringLiteral("short.mid"), scale(4));
    ManualClock clock;
    FluidSynthPlayer player(clock, silentOptions(true));
    if (player.soundFont().isEmpty())
        QSKIP("no General MIDI soundfont installed");
    player.setFileName(tune);
    player.start();
    // Ten times the length of the tune, so it must have been repeated several times to be still
    // playing.
    clock.advance(20000);
    QCOMPARE(player.playState(), int(MediaPlayer::Playing));
    player.halt();
    QCOMPARE(player.playState(), int(MediaPlayer::Stopped));
}

void TestMusic::channelsHoldOnlyTheTunesInstruments_data()
{
    QTest::addColumn<QByteArray>("tune");
    // Per channel 0 to 15, the instrument at the start of each pass: -1 none, else
    // bank * 128 + program.
    QTest::addColumn<QList<int>>("expected");
    const QList<int> none(16, -1);
    // Bank 128 with program 0, which makes 16384 in the numbering of the column above.
    const int drumKit = 128 * 128;
    // Starts from sixteen channels without an instrument and fills in those named. Channels left
    // out are therefore checked too: they must hold nothing.
    auto with = [&none](std::initializer_list<std::pair<int, int>> channels) {
        QList<int> expected = none;
        for (const auto &[channel, instrument] : channels)
            expected[channel] = instrument;
        return expected;
    };
    QTest::newRow("notes without a choice: the piano")
        << midiFile({note(0, 60) + note(0, 62)}) << with({{0, 0}});
    QTest::newRow("chosen before the first note") << midiFile({program(1, 40) + note(1, 60)}) << with({{1, 40}});
    // The choice comes at tick 480, after the first note has ended, while the test looks about 96
    // ticks into each pass. It must find the piano every time, so a 40 left over from the pass
    // before would show.
    QTest::newRow("chosen after the first note: the piano first")
        << midiFile({note(2, 60) + program(2, 40) + note(2, 62)}) << with({{2, 0}});
    QTest::newRow("chosen on an earlier track at the same time")
        << midiFile({program(0, 40), note(0, 60)}) << with({{0, 40}});
    QTest::newRow("drums: the drum kit") << midiFile({note(9, 36) + note(9, 38)}) << with({{9, drumKit}});
    QTest::newRow("a choice for a channel without notes") << midiFile({program(3, 40) + note(0, 60)})
                                                          << with({{0, 0}, {3, 40}});
    // "ab" is added apart from the bytes before it, because written directly after \x02 both
    // letters would be read as part of the hexadecimal number.
    QTest::newRow("a chunk of another kind after the track")
        << midiFile({note(0, 60)}) + (QByteArray("XFIH\x00\x00\x00\x02", 8) + "ab") << with({{0, 0}});
}

void TestMusic::channelsHoldOnlyTheTunesInstruments()
{
    QFETCH(QByteArray, tune);
    QFETCH(QList<int>, expected);
    QTemporaryDir dir;
    const QString path = writeFile(dir, QStringLiteral("tune.mid"), tune);
    ManualClock clock;
    FluidSynthPlayer player(clock, silentOptions(true));
    if (player.soundFont().isEmpty())
        QSKIP("no General MIDI soundfont installed");
    for (int channel = 0; channel < 16; ++channel)
        QVERIFY2(!player.instrumentOf(channel), "nothing is chosen before a tune plays");
    player.setFileName(path);
    player.start();
    // The start of the first pass, and of a later one: the last pass's choices are gone.
    for (int pass = 1; pass <= 3; ++pass) {
        // At 100 ms the pass is under way but has not come to a later choice of instrument. The
        // inner loop at the end then steps on until the tick reads 0, the sign that the pass is
        // over; its limit of 100 steps, ten seconds, keeps a pass that never ends from hanging the
        // test.
        clock.advance(100);
        for (int channel = 0; channel < 16; ++channel)
            QVERIFY2(player.instrumentOf(channel).value_or(-1) == expected.at(channel),
                     qPrintable(QStringLiteral("pass %1, channel %2: %3").arg(pass).arg(channel).arg(
                         player.instrumentOf(channel).value_or(-1))));
        // Each tune above ends within 2 s; its notes die away and the pass ends.
        for (int step = 0; step < 100 && player.currentTick() > 0; ++step)
            clock.advance(100);
    }
    QCOMPARE(player.playState(), int(MediaPlayer::Playing));
}

void TestMusic::firstNoteOfEveryChannelSounds_data()
{
    QTest::addColumn<QByteArray>("tune");
    QTest::newRow("notes without a choice") << midiFile({note(0, 60)});
    QTest::newRow("chosen after the first note") << midiFile({note(2, 60) + program(2, 40)});
    // The note comes first in the file and the choice after it at the same tick, so either
    // instrument may sound. The test asks only that the note is heard.
    QTest::newRow("chosen on a later track at the same time") << midiFile({note(0, 60), program(0, 40)});
    QTest::newRow("drums") << midiFile({note(9, 38)});
}

// Only the instruments a tune needs are loaded: none of its notes may go silent for it.
void TestMusic::firstNoteOfEveryChannelSounds()
{
    QFETCH(QByteArray, tune);
    double gain = 0;
    const QString soundFont = programSoundFont(&gain);
    if (soundFont.isEmpty())
        QSKIP("no General MIDI soundfont installed");
    QTemporaryDir dir;
    const QByteArray samples
        = FluidSynthPlayer::renderFile(writeFile(dir, QStringLiteral("tune.mid"), tune), soundFont, gain, 1);
    // The first half second, where the one note of the tune sounds.
    const auto *values = reinterpret_cast<const qint16 *>(samples.constData());
    // The samples hold two channels in turn, so SampleRate values are half a second. That is also
    // how long the note is held; a longer stretch would thin out the average with silence. The
    // minimum guards a shorter result.
    const qsizetype count = std::min<qsizetype>(samples.size() / qsizetype(sizeof(qint16)), FluidSynthPlayer::SampleRate);
    QVERIFY(count > 0);
    double sum = 0;
    for (qsizetype i = 0; i < count; ++i)
        sum += double(values[i]) * values[i];
    // The level is the root mean square against full scale, 32768. Complete silence would ask for
    // the logarithm of 0; the tiny term added turns that into -240 dB.
    const double rmsDb = 20 * std::log10(std::sqrt(sum / count) / 32768.0 + 1e-12);
    // -50 dB is a mean of about 104 out of 32768: well under a quiet note, well over silence.
    QVERIFY2(rmsDb > -50, qPrintable(QStringLiteral("silent: %1 dBFS").arg(rmsDb)));
}

void TestMusic::tuneOfNoLengthIsNotRepeated_data()
{
    QTest::addColumn<QByteArray>("tune");
    // A note on with velocity 0 counts as a note off. The tune thus has an event but no sounding
    // note, and no time passes in it.
    QTest::newRow("only notes off") << midiFile({QByteArray("\x00\x90\x3c\x00", 4)});
    QTest::newRow("an empty track") << midiFile({QByteArray()});
}

// Nothing to repeat: the tune reads stopped once its pass has ended, and is not started
// again and again (FluidSynth's own repeat spun for ever on such a tune).
void TestMusic::tuneOfNoLengthIsNotRepeated()
{
    QFETCH(QByteArray, tune);
    QTemporaryDir dir;
    const QString path = writeFile(dir, QStringLiteral("tune.mid"), tune);
    ManualClock clock;
    // Repeat is switched on here, as it must be for the test to mean anything: without it the tune
    // would stop after one pass in any case.
    FluidSynthPlayer player(clock, silentOptions(true));
    if (player.soundFont().isEmpty())
        QSKIP("no General MIDI soundfont installed");
    player.setFileName(path);
    player.start();
    clock.advance(5000);
    QCOMPARE(player.playState(), int(MediaPlayer::Stopped));
    // Looks after every 100 ms instead of once at the end, so a player that starts again for a
    // moment and stops is caught as well.
    for (int step = 0; step < 50; ++step) {
        clock.advance(100);
        QCOMPARE(player.playState(), int(MediaPlayer::Stopped));
    }
    Muziek::MuziekAanUit(player);
    QCOMPARE(player.playState(), int(MediaPlayer::Playing));
}

void TestMusic::nextTuneStartsFromAResetSynthesiser()
{
    QTemporaryDir dir;
    const QString violin = writeFile(dir, QStringLiteral("violin.mid"), midiFile({program(0, 40) + note(0, 60)}));
    const QString drums = writeFile(dir, QStringLiteral("drums.mid"), midiFile({note(9, 36)}));
    const QString other = writeFile(dir, QStringLiteral("other.mid"), midiFile({note(1, 60)}));
    ManualClock clock;
    FluidSynthPlayer player(clock, silentOptions(true));
    if (player.soundFont().isEmpty())
        QSKIP("no General MIDI soundfont installed");
    // The two first tunes leave different things behind: an instrument on channel 0, and the drum
    // kit on channel 9. The tune that follows uses channel 1 alone, so both must be empty again.
    for (const QString &first : {violin, drums}) {
        player.setFileName(first);
        player.start();
        clock.advance(300);
        // The menu's O.K. button: halt, another tune, start.
        player.halt();
        player.setFileName(other);
        player.start();
        clock.advance(300);
        // A channel without an instrument reads as -1, which keeps it apart from the piano, whose
        // number is 0.
        QCOMPARE(player.instrumentOf(1).value_or(-1), 0);
        QVERIFY2(!player.instrumentOf(0) && !player.instrumentOf(9), "the instruments of the tune before are let go");
    }
}

void TestMusic::newFileStartsFromItsBeginning()
{
    QTemporaryDir dir;
    const QString tune = writeFile(dir, QStringLiteral("tune.mid"), scale(20));
    ManualClock clock;
    FluidSynthPlayer player(clock, silentOptions(false));
    if (player.soundFont().isEmpty())
        QSKIP("no General MIDI soundfont installed");
    player.setFileName(tune);
    player.start();
    clock.advance(4000);
    // Four seconds is about tick 3840. The tune must be well under way, or the low tick at the end
    // would not show that it began anew.
    QVERIFY(player.currentTick() > 3000);
    // The menu's O.K. button with the same tune: halt, the same file again, start.
    player.halt();
    player.setFileName(tune);
    player.start();
    clock.advance(200);
    QVERIFY2(player.currentTick() < 500, qPrintable(QString::number(player.currentTick())));
}

void TestMusic::unplayableFilePlaysNothing_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("missing") << QString() << QByteArray();
    QTest::newRow("empty") << "empty.mid" << QByteArray();
    QTest::newRow("text") << "text.mid" << QByteArray("not a tune at all\n");
    // The first 14 bytes are the whole header, which still announces one track that never comes.
    QTest::newRow("header only") << "header.mid" << scale(8).left(14);
    // Keeps 18 bytes of the track, exactly two notes, while its stated length is still 76.
    QTest::newRow("truncated track") << "cut.mid" << scale(8).left(40);
    QTest::newRow("track length beyond the end") << "long.mid" << scale(8).replace(18, 4, QByteArray("\x7f\xff\xff\xff", 4));
    QByteArray endless = scale(8);
    endless.chop(4); // no end-of-track event
    // The length is set to the 72 bytes that remain, so it is right and the lack of an end of
    // track is the one thing wrong. The number has to fit in the single last byte, which it does.
    endless.replace(18, 4, QByteArray("\x00\x00\x00", 3) + char(endless.size() - 22));
    QTest::newRow("track without its end") << "endless.mid" << endless;
    // Every event up to the end of track lies inside the file, only the stated length runs
    // past it: FluidSynth would play this, so the check alone turns it away.
    QByteArray overrun = scale(8);
    QByteArray overrunLength;
    // 98 - 22 + 1 = 77, one more than the track really has.
    appendBigEndian(overrunLength, quint32(overrun.size() - 22 + 1), 4);
    QTest::newRow("track length one byte past the end") << "overrun.mid" << overrun.replace(18, 4, overrunLength);
    // The bytes are not written anywhere; they only give the tune check something to refuse. The
    // test makes a folder of this name and hands its path to the player.
    QTest::newRow("a folder") << "folder" << QByteArray("folder");
    // FluidSynth cannot step over it and plays nothing.
    QTest::newRow("a chunk of another kind before the track")
        << "foreign.mid" << scale(8).insert(14, (QByteArray("XFIH\x00\x00\x00\x02", 8) + "ab"));
}

void TestMusic::unplayableFilePlaysNothing()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QTemporaryDir dir;
    // No file of this name is made, so the row without a name keeps this path and plays a missing
    // file.
    QString path = dir.filePath(QStringLiteral("missing.mid"));
    if (name == QLatin1String("folder")) {
        QVERIFY(QDir(dir.path()).mkdir(name));
        path = dir.filePath(name);
    } else if (!name.isEmpty()) {
        path = writeFile(dir, name, bytes);
        QVERIFY(!path.isEmpty() || bytes.isEmpty());
        if (bytes.isEmpty()) {
            QFile empty(dir.filePath(name));
            QVERIFY(empty.open(QIODevice::WriteOnly));
            path = empty.fileName();
        }
    }
    // Turned away by the check itself, with or without a soundfont to play it with.
    QVERIFY2(!MidiFileCheck::isPlayable(bytes), "the tune check takes it for a whole file");
    ManualClock clock;
    FluidSynthPlayer player(clock, silentOptions(false));
    player.setFileName(path);
    player.start();
    clock.advance(500);
    // The player may refuse the file at once or give up on it within the 500 ms; the test asks
    // only that it has stopped by now.
    QCOMPARE(player.playState(), int(MediaPlayer::Stopped));
    // The switch may be pressed again and again: nothing breaks, nothing is shown.
    Muziek::MuziekAanUit(player);
    clock.advance(500);
    Muziek::MuziekAanUit(player);
    QCOMPARE(player.playState(), int(MediaPlayer::Stopped));
    // A message box would be a top-level window, so this shows that a bad file is passed over
    // without one.
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
}

void TestMusic::missingSoundFontFallsBack()
{
    const QString fallback = FluidSynthPlayer::programOptions().soundFonts.last();
    if (!QFile::exists(fallback))
        QSKIP("the default soundfont is not installed");
    QTemporaryDir dir;
    const QString tune = writeFile(dir, QStringLiteral("tune.mid"), scale(8));
    ManualClock clock;
    FluidSynthPlayer::Options options = silentOptions(false);
    options.soundFonts = {dir.filePath(QStringLiteral("missing.sf2")), fallback};
    FluidSynthPlayer player(clock, options);
    // The missing font comes first in the list, so the player has to go past it to the one that
    // exists.
    QCOMPARE(player.soundFont(), fallback);
    player.setFileName(tune);
    player.start();
    QCOMPARE(player.playState(), int(MediaPlayer::Playing));

    // No soundfont at all: the music stays off, and nothing breaks.
    options.soundFonts = {dir.filePath(QStringLiteral("missing.sf2"))};
    FluidSynthPlayer silent(clock, options);
    QVERIFY(silent.soundFont().isEmpty());
    silent.setFileName(tune);
    // Goes through the switch as a user would. The player reads stopped, so this asks for a start,
    // and with nothing to play with it must read stopped again afterwards.
    Muziek::MuziekAanUit(silent);
    clock.advance(1000);
    QCOMPARE(silent.playState(), int(MediaPlayer::Stopped));
}

void TestMusic::everyTuneIsAMidiFileThatPlays_data()
{
    QTest::addColumn<QString>("file");
    QTest::newRow("start tune") << QStringLiteral("cooleys.mid");
    // The first character of the piece is dropped, because the tests put the folder and its slash
    // in front of the bare file name. The names come from the module itself, so a tune changed
    // there is checked here without touching this list.
    for (int tune = 1; tune <= 8; ++tune)
        QTest::newRow(qPrintable(Muziek::tunePiece(tune).mid(1))) << Muziek::tunePiece(tune).mid(1);
}

void TestMusic::everyTuneIsAMidiFileThatPlays()
{
    QFETCH(QString, file);
    const QString path = QStringLiteral(KORVALINDE_DIST_DIR "/Geluid/") + file;
    QFile tune(path);
    QVERIFY2(tune.open(QIODevice::ReadOnly), qPrintable(path + QStringLiteral(" is missing")));
    // The file is checked before the soundfont is asked for, so a missing or wrong file fails even
    // on a machine where the rest is skipped.
    QVERIFY2(tune.read(4) == "MThd", "not a Standard MIDI File");
    ManualClock clock;
    FluidSynthPlayer player(clock, silentOptions(false));
    if (player.soundFont().isEmpty())
        QSKIP("no General MIDI soundfont installed");
    player.setFileName(path);
    player.start();
    clock.advance(2000);
    QCOMPARE(player.playState(), int(MediaPlayer::Playing));
    QVERIFY(player.currentTick() > 0);
}

void TestMusic::everyTuneSoundsAtItsLevel_data()
{
    // The same tunes, in the same column: this call fills the table of the test now being
    // prepared, so the two tests cannot drift apart.
    everyTuneIsAMidiFileThatPlays_data();
}

// The tunes are balanced for the program's soundfont: each sits around -22 dBFS RMS with its
// peaks well below full scale, and plays for at least a minute before it repeats.
void TestMusic::everyTuneSoundsAtItsLevel()
{
    QFETCH(QString, file);
    double gain = 0;
    const QString soundFont = programSoundFont(&gain);
    if (soundFont.isEmpty())
        QSKIP("no General MIDI soundfont installed");
    const QByteArray samples
        = FluidSynthPlayer::renderFile(QStringLiteral(KORVALINDE_DIST_DIR "/Geluid/") + file, soundFont, gain);
    const auto *values = reinterpret_cast<const qint16 *>(samples.constData());
    const qsizetype count = samples.size() / qsizetype(sizeof(qint16));
    // Halved because each moment has a value for the left and one for the right channel.
    const double seconds = double(count) / 2 / FluidSynthPlayer::SampleRate;
    // This also guards the division by count further down: an empty rendering has 0 seconds and
    // ends the test here.
    QVERIFY2(seconds >= 60, qPrintable(QStringLiteral("%1 s").arg(seconds)));
    double sum = 0;
    int peak = 0;
    for (qsizetype i = 0; i < count; ++i) {
        sum += double(values[i]) * values[i];
        // Taken as an int, since the lowest sample, -32768, has no positive counterpart in 16
        // bits.
        peak = std::max(peak, std::abs(int(values[i])));
    }
    const double rmsDb = 20 * std::log10(std::sqrt(sum / count) / 32768.0);
    const double peakDb = 20 * std::log10(peak / 32768.0);
    // The two limits stand for a mean between about 1300 and 4125 out of 32768, some 5 dB either
    // side of the level aimed at.
    QVERIFY2(rmsDb > -28, qPrintable(QStringLiteral("too quiet: %1 dBFS").arg(rmsDb)));
    QVERIFY2(rmsDb < -18, qPrintable(QStringLiteral("too loud: %1 dBFS").arg(rmsDb)));
    // -2 dB is a highest sample of about 26000, which leaves headroom before clipping.
    QVERIFY2(peakDb < -2, qPrintable(QStringLiteral("peaks at %1 dBFS").arg(peakDb)));
}

KORVALINDE_OFFSCREEN_TEST_MAIN(TestMusic)
#include "tst_music.moc"
