// Reading aloud through the real speech service, and the Dutch voice itself. A machine
// without a sound card gives speech-dispatcher no audio output, so the test runs a sound
// server of its own with a null sink, and its own speech-dispatcher, in a runtime folder
// of its own; both end with the test.
#include "controls/textlabel.h"
#include "speech/pagereader.h"
#include "speech/qtspeechengine.h"
#include "speech/speechdchannel.h"
#include "speech/spokenwords.h"
#include "support/testruntime.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextToSpeech>
#include <QTranslator>
#include <QtEndian>
#include <algorithm>
#include <cmath>
#include <csignal>
#include <sys/types.h>

namespace {

// The services take their time to start; a machine under load may need a while.
constexpr int StartTimeoutMs = 20000;
constexpr int SpeechTimeoutMs = 30000;

// Samples of a 16-bit mono WAV file, empty for anything else.
QList<qint16> wavSamples(const QByteArray &wav, int &rate)
{
    QList<qint16> samples;
    if (wav.size() < 44 || !wav.startsWith("RIFF") || wav.mid(8, 4) != "WAVE")
        return samples;
    qsizetype at = 12;
    while (at + 8 <= wav.size()) {
        const QByteArray id = wav.mid(at, 4);
        const quint32 size = qFromLittleEndian<quint32>(wav.constData() + at + 4);
        if (id == "fmt ")
            rate = int(qFromLittleEndian<quint32>(wav.constData() + at + 12));
        if (id == "data") {
            // espeak-ng writes a data size of its own guess while streaming: take what is there.
            const qsizetype end = qMin<qsizetype>(wav.size(), at + 8 + qsizetype(size ? size : wav.size()));
            for (qsizetype i = at + 8; i + 1 < end; i += 2)
                samples.append(qFromLittleEndian<qint16>(wav.constData() + i));
            return samples;
        }
        at += 8 + size + (size & 1);
    }
    return samples;
}

double rms(const QList<qint16> &samples, qsizetype from, qsizetype count)
{
    double sum = 0;
    for (qsizetype i = from; i < from + count; ++i)
        sum += double(samples.at(i)) * samples.at(i);
    return count > 0 ? std::sqrt(sum / count) : 0;
}

// Translates every text into itself, marked with its context.
class MarkingTranslator : public QTranslator
{
public:
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        return QStringLiteral("[%1] %2").arg(QString::fromLatin1(context), QString::fromUtf8(source));
    }
    bool isEmpty() const override { return false; }
};

} // namespace

class TestSpeechService : public QObject
{
    Q_OBJECT

    QTemporaryDir m_runtime;
    QProcess m_sound;
    QProcess m_dispatcher;
    QString m_skip;

    bool startProcess(QProcess &process, const QString &program, const QStringList &arguments, const QString &socket)
    {
        if (QStandardPaths::findExecutable(program).isEmpty()) {
            m_skip = program + QStringLiteral(" is not installed");
            return false;
        }
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start(program, arguments);
        if (!process.waitForStarted(StartTimeoutMs)) {
            m_skip = program + QStringLiteral(" does not start: ") + process.errorString();
            return false;
        }
        if (!QTest::qWaitFor([&] { return QFile::exists(socket) || process.state() == QProcess::NotRunning; }, StartTimeoutMs)
            || !QFile::exists(socket)) {
            m_skip = program + QStringLiteral(" opened no socket: ") + QString::fromLocal8Bit(process.readAll()).left(400);
            return false;
        }
        return true;
    }

    // An engine connected as the program connects it: beside it, handed over when ready.
    std::unique_ptr<QtSpeechEngine> connected()
    {
        std::unique_ptr<QtSpeechEngine> engine;
        QtSpeechEngine::connectInBackground(this, [&engine](std::unique_ptr<QtSpeechEngine> made) { engine = std::move(made); });
        QTest::qWaitFor([&engine] { return engine != nullptr; }, StartTimeoutMs);
        return engine;
    }
    std::unique_ptr<QtSpeechEngine> connected(const QString &language)
    {
        std::unique_ptr<QtSpeechEngine> engine;
        QtSpeechEngine::connectInBackground(this, language, [&engine](std::unique_ptr<QtSpeechEngine> made) { engine = std::move(made); });
        QTest::qWaitFor([&engine] { return engine != nullptr; }, StartTimeoutMs);
        return engine;
    }

    // Ends a speech-dispatcher that its client library started by itself after this test's own
    // was killed, found by its pid file: the next one of this test's own can then start.
    void endSelfStartedService()
    {
        QFile file(m_runtime.filePath(QStringLiteral("speech-dispatcher/pid/speech-dispatcher.pid")));
        const pid_t pid = file.open(QIODevice::ReadOnly) ? pid_t(file.readAll().trimmed().toLong()) : 0;
        if (pid <= 0 || (m_dispatcher.state() == QProcess::Running && pid == m_dispatcher.processId()))
            return;
        if (::kill(pid, SIGTERM) == 0)
            QTest::qWaitFor([pid] { return ::kill(pid, 0) != 0; }, StartTimeoutMs);
        QFile::remove(m_runtime.filePath(QStringLiteral("speech-dispatcher/speechd.sock")));
    }

    // The service's own connection inside the engine, to read what it was set to.
    static QTextToSpeech *serviceOf(QtSpeechEngine &engine) { return engine.findChild<QTextToSpeech *>(); }

private slots:
    void initTestCase()
    {
        QVERIFY(m_runtime.isValid());
        QFile::setPermissions(m_runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // The sound server, speech-dispatcher and the speech library all find each other here.
        qputenv("XDG_RUNTIME_DIR", m_runtime.path().toLocal8Bit());
        if (!startProcess(m_sound, QStringLiteral("pulseaudio"),
                          {"--daemonize=no", "--exit-idle-time=-1", "--disallow-exit", "-n", "--load=module-null-sink",
                           "--load=module-native-protocol-unix"},
                          m_runtime.filePath(QStringLiteral("pulse/native"))))
            return;
        startProcess(m_dispatcher, QStringLiteral("speech-dispatcher"),
                     {"--run-single", "--timeout", "0", "--communication-method", "unix_socket", "--socket-path", "default"},
                     m_runtime.filePath(QStringLiteral("speech-dispatcher/speechd.sock")));
    }

    void cleanupTestCase()
    {
        endSelfStartedService();
        for (QProcess *process : {&m_dispatcher, &m_sound}) {
            if (process->state() == QProcess::NotRunning)
                continue;
            process->terminate();
            if (!process->waitForFinished(5000))
                process->kill();
            process->waitForFinished(5000);
        }
    }

    void readsASentenceToItsEnd()
    {
        if (!m_skip.isEmpty())
            QSKIP(qPrintable(QStringLiteral("no speech service for this test: ") + m_skip));
        QTemporaryDir folder;
        TestRuntime run(folder.path());
        // Connected as the program connects: beside it, handed over when ready.
        std::unique_ptr<QtSpeechEngine> engine;
        QtSpeechEngine::connectInBackground(this, [&engine](std::unique_ptr<QtSpeechEngine> made) { engine = std::move(made); });
        QVERIFY2(QTest::qWaitFor([&engine] { return engine != nullptr; }, StartTimeoutMs), "the connection is handed over");
        if (!engine->unavailableReason().isEmpty())
            QSKIP(qPrintable(QStringLiteral("the speech service cannot speak Dutch here: ") + engine->unavailableReason()));
        run.runtime.setSpeechEngine(std::move(engine));
        Screen *page = run.navigator().openFresh(QStringLiteral("frmMars3d"));
        QVERIFY(page);
        auto *title = page->controlAs<TextLabel>(QStringLiteral("lblTitel"));
        QVERIFY(title);
        PageReader &reader = run.runtime.reader();
        page->clickControl(QStringLiteral("imgVoorlezen"));
        QVERIFY2(reader.isReading(), "the reading starts");
        QCOMPARE(title->litStart(), 0);
        // The title line is spoken to its end; then the light moves on to the first paragraph.
        QVERIFY2(QTest::qWaitFor([&] { return reader.currentIndex() >= 1 || !reader.isReading(); }, SpeechTimeoutMs),
                 "the service reports the first sentence spoken");
        QVERIFY2(reader.isReading() && reader.currentIndex() == 1, "the reading goes on with the next sentence");
        QCOMPARE(title->litStart(), -1);
        page->clickControl(QStringLiteral("imgVoorlezen"));
        QVERIFY(!reader.isReading());
    }

    // A screen reader speaks through the same service: the program's stop ends the program's
    // own sentence, and the other client's goes on to its end.
    void stopLeavesAnotherClientsSpeechBe()
    {
        if (!m_skip.isEmpty())
            QSKIP(qPrintable(QStringLiteral("no speech service for this test: ") + m_skip));
        const std::unique_ptr<QtSpeechEngine> engine = connected();
        QVERIFY2(engine, "the connection is handed over");
        if (!engine->unavailableReason().isEmpty())
            QSKIP(qPrintable(QStringLiteral("the speech service cannot speak Dutch here: ") + engine->unavailableReason()));
        const std::unique_ptr<SpeechdChannel> reader = SpeechdChannel::open();
        QVERIFY2(reader, "a second client reaches the service");
        QList<std::pair<SpeechdChannel::Event, int>> heard;
        reader->setHandler(this, [&heard](SpeechdChannel::Event event, int message) { heard.append({event, message}); });
        SpeechdChannel::Voice dutch{QStringLiteral("nl"), QString(), 0, 0, false};
        const int message = reader->say(QStringLiteral("Dit is de schermlezer, die een lange zin voorleest, "
                                                       "over de planeten en hun manen, tot het einde."), dutch);
        QVERIFY(message >= 0);
        QVERIFY2(QTest::qWaitFor([&] { return heard.contains({SpeechdChannel::Event::Begun, message}); }, SpeechTimeoutMs),
                 "the other client speaks");
        QSignalSpy finished(engine.get(), &SpeechEngine::sentenceFinished);
        engine->speak(QStringLiteral("Het programma leest voor."));
        engine->stop();
        QCOMPARE(engine->state(), SpeechEngine::State::Ready);
        QVERIFY2(QTest::qWaitFor([&] { return heard.size() >= 2; }, SpeechTimeoutMs), "the other client's sentence ends");
        QCOMPARE(heard.at(1), std::pair(SpeechdChannel::Event::Ended, message));
        QTest::qWait(300);
        QCOMPARE(finished.count(), 0);
    }

    // This test runs under the C locale (see main), as a desktop without a language set does:
    // the engine still reads in a Dutch voice, not in the first voice the service lists.
    void speaksInADutchVoiceWhateverTheDesktopsLanguage()
    {
        if (!m_skip.isEmpty())
            QSKIP(qPrintable(QStringLiteral("no speech service for this test: ") + m_skip));
        QCOMPARE(QLocale::system().language(), QLocale::C);
        const std::unique_ptr<QtSpeechEngine> engine = connected();
        QVERIFY2(engine, "the connection is handed over");
        if (!engine->unavailableReason().isEmpty())
            QSKIP(qPrintable(QStringLiteral("the speech service cannot speak Dutch here: ") + engine->unavailableReason()));
        QTextToSpeech *speech = serviceOf(*engine);
        QVERIFY(speech);
        QCOMPARE(speech->locale().language(), QLocale::Dutch);
        // The voices the service offers for Dutch, asked of it apart from the engine.
        QTextToSpeech dutch(QStringLiteral("speechd"));
        dutch.setLocale(speech->locale());
        QStringList dutchVoices;
        for (const QVoice &voice : dutch.availableVoices())
            dutchVoices << voice.name();
        QVERIFY2(dutchVoices.contains(speech->voice().name()),
                 qPrintable(QStringLiteral("the voice %1 is not one of the Dutch ones: %2")
                                .arg(speech->voice().name(), dutchVoices.mid(0, 5).join(QStringLiteral(", ")))));
    }

    // Under the C locale too, each language speaks in its own espeak-ng voice (nl, fr-be,
    // en-gb), connected in it from the start or taken on the same connection while the program
    // runs.
    void speaksInTheVoiceOfTheLanguageWhateverTheDesktopsLanguage_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QList<QLocale>>("locales");
        QTest::addColumn<QString>("voice");
        // Debian's espeak-ng has one Dutch voice, which the service lists as Dutch of the Netherlands.
        const QList<QLocale> dutch{QLocale(QLocale::Dutch, QLocale::Belgium), QLocale(QLocale::Dutch, QLocale::Netherlands)};
        const QList<QLocale> french{QLocale(QLocale::French, QLocale::Belgium)};
        const QList<QLocale> english{QLocale(QLocale::English, QLocale::UnitedKingdom)};
        QTest::newRow("French from the start") << "fr" << "fr" << french << "French (Belgium)";
        QTest::newRow("English from the start") << "en" << "en" << english << "English (Great Britain)";
        QTest::newRow("Dutch to French") << "nl" << "fr" << french << "French (Belgium)";
        QTest::newRow("French to English") << "fr" << "en" << english << "English (Great Britain)";
        QTest::newRow("English to Dutch") << "en" << "nl" << dutch << "Dutch";
    }
    void speaksInTheVoiceOfTheLanguageWhateverTheDesktopsLanguage()
    {
        QFETCH(QString, first);
        QFETCH(QString, language);
        QFETCH(QList<QLocale>, locales);
        QFETCH(QString, voice);
        if (!m_skip.isEmpty())
            QSKIP(qPrintable(QStringLiteral("no speech service for this test: ") + m_skip));
        QCOMPARE(QLocale::system().language(), QLocale::C);
        const std::unique_ptr<QtSpeechEngine> engine = connected(first);
        QVERIFY2(engine, "the connection is handed over");
        if (!engine->unavailableReason().isEmpty())
            QSKIP(qPrintable(QStringLiteral("the speech service cannot speak here: ") + engine->unavailableReason()));
        QTextToSpeech *speech = serviceOf(*engine);
        QVERIFY(speech);
        engine->setLanguage(language);
        QCOMPARE(engine->language(), language);
        QVERIFY2(engine->unavailableReason().isEmpty(), qPrintable(engine->unavailableReason()));
        QCOMPARE(serviceOf(*engine), speech);
        QVERIFY2(locales.contains(speech->locale()), qPrintable(speech->locale().name()));
        QCOMPARE(speech->voice().name(), voice);
        QCOMPARE(speech->rate(), QtSpeechEngine::ChildRate);
    }

    // A language the program has no rules for speaks in a voice of its own language, here
    // espeak-ng's German, when the service offers one.
    void speaksALanguageWithoutRulesInItsOwnVoice()
    {
        if (!m_skip.isEmpty())
            QSKIP(qPrintable(QStringLiteral("no speech service for this test: ") + m_skip));
        const std::unique_ptr<QtSpeechEngine> engine = connected(QStringLiteral("nl"));
        QVERIFY2(engine, "the connection is handed over");
        QTextToSpeech *speech = serviceOf(*engine);
        if (!speech || !engine->unavailableReason().isEmpty())
            QSKIP(qPrintable(QStringLiteral("the speech service cannot speak here: ") + engine->unavailableReason()));
        const QList<QLocale> offered = speech->availableLocales();
        if (std::none_of(offered.cbegin(), offered.cend(), [](const QLocale &locale) { return locale.language() == QLocale::German; }))
            QSKIP("the speech service offers no German voice here");
        engine->setLanguage(QStringLiteral("de"));
        QVERIFY2(engine->unavailableReason().isEmpty(), qPrintable(engine->unavailableReason()));
        QCOMPARE(speech->locale().language(), QLocale::German);
        QVERIFY(!speech->voice().name().isEmpty());
    }

    // A change of language while a sentence is spoken stops it; the next reading is spoken to
    // its end in the new voice.
    void readsOnInTheNewLanguage()
    {
        if (!m_skip.isEmpty())
            QSKIP(qPrintable(QStringLiteral("no speech service for this test: ") + m_skip));
        QTemporaryDir folder;
        TestRuntime run(folder.path());
        std::unique_ptr<QtSpeechEngine> engine = connected();
        QVERIFY(engine);
        if (!engine->unavailableReason().isEmpty())
            QSKIP(qPrintable(engine->unavailableReason()));
        QtSpeechEngine *service = engine.get();
        run.runtime.setSpeechEngine(std::move(engine));
        PageReader &reader = run.runtime.reader();
        Screen *page = run.navigator().openFresh(QStringLiteral("frmMars3d"));
        QVERIFY(page);
        page->clickControl(QStringLiteral("imgVoorlezen"));
        QVERIFY(reader.isReading());
        QCOMPARE(service->state(), SpeechEngine::State::Speaking);
        reader.setLanguage(QStringLiteral("fr"));
        QVERIFY(!reader.isReading());
        QCOMPARE(serviceOf(*service)->locale(), QLocale(QLocale::French, QLocale::Belgium));
        page->clickControl(QStringLiteral("imgVoorlezen"));
        QVERIFY(reader.isReading());
        QVERIFY2(QTest::qWaitFor([&] { return reader.currentIndex() >= 1 || !reader.isReading(); }, SpeechTimeoutMs),
                 "the service reports the first sentence spoken");
        QVERIFY2(reader.isReading() && reader.currentIndex() == 1, "the reading goes on with the next sentence");
        reader.stop();
    }

    // Why nothing can be read is translated when it is shown: the program's language may change
    // while the service is lost.
    void reasonFollowsTheProgramsTranslation()
    {
        if (!m_skip.isEmpty())
            QSKIP(qPrintable(QStringLiteral("no speech service for this test: ") + m_skip));
        const std::unique_ptr<QtSpeechEngine> engine = connected();
        QVERIFY(engine);
        engine->serviceSilent();
        QCOMPARE(engine->unavailableReason(), QStringLiteral("de spraakdienst antwoordt niet"));
        MarkingTranslator translator;
        QCoreApplication::installTranslator(&translator);
        const QString translated = engine->unavailableReason();
        QCoreApplication::removeTranslator(&translator);
        QCOMPARE(translated, QStringLiteral("[QtSpeechEngine] de spraakdienst antwoordt niet"));
    }

    // The voice reads a little slower than the service's normal speed, unless the user has set
    // a rate of their own in speech-dispatcher's settings: that one is kept.
    void speechRateIsTheChildsUnlessTheUserSetOne_data()
    {
        QTest::addColumn<QByteArray>("settings");
        QTest::addColumn<bool>("childRate");
        QTest::newRow("no settings of the user's") << QByteArray() << true;
        QTest::newRow("the user's own rate") << QByteArray("DefaultVolume 80\nDefaultRate 40\n") << false;
    }
    void speechRateIsTheChildsUnlessTheUserSetOne()
    {
        QFETCH(QByteArray, settings);
        QFETCH(bool, childRate);
        if (!m_skip.isEmpty())
            QSKIP(qPrintable(QStringLiteral("no speech service for this test: ") + m_skip));
        QTemporaryDir home;
        if (!settings.isEmpty()) {
            QVERIFY(QDir(home.path()).mkpath(QStringLiteral("speech-dispatcher")));
            QFile file(home.filePath(QStringLiteral("speech-dispatcher/speechd.conf")));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(settings);
        }
        const QByteArray before = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", home.path().toLocal8Bit());
        const std::unique_ptr<QtSpeechEngine> engine = connected();
        qputenv("XDG_CONFIG_HOME", before);
        QVERIFY2(engine, "the connection is handed over");
        if (!engine->unavailableReason().isEmpty())
            QSKIP(qPrintable(QStringLiteral("the speech service cannot speak Dutch here: ") + engine->unavailableReason()));
        QTextToSpeech *speech = serviceOf(*engine);
        QVERIFY(speech);
        // Left alone, the service's connection keeps its normal speed, 0.
        if (childRate)
            QCOMPARE(speech->rate(), QtSpeechEngine::ChildRate);
        else
            QCOMPARE(speech->rate(), 0.0);
    }

    void dutchVoiceSpeaksAWholeParagraph()
    {
        const QString espeak = QStandardPaths::findExecutable(QStringLiteral("espeak-ng"));
        if (espeak.isEmpty())
            QSKIP("espeak-ng is not installed");
        const QString paragraph = SpokenWords::of(QString::fromUtf8(
            "In de kern is het ongeveer 15\u00A0miljoen\u00A0°C, aan de fotosfeer 'maar' 5\u00A0500\u00A0°C. "
            "Vreemd genoeg is de corona weer veel heter: 1\u00A0à\u00A02\u00A0miljoen\u00A0°C."));
        QTemporaryDir folder;
        const QString file = folder.filePath(QStringLiteral("alinea.wav"));
        QProcess process;
        process.start(espeak, {"-v", "nl", "-w", file, paragraph});
        QVERIFY(process.waitForFinished(SpeechTimeoutMs));
        QCOMPARE(process.exitCode(), 0);
        QFile wav(file);
        QVERIFY(wav.open(QIODevice::ReadOnly));
        int rate = 0;
        const QList<qint16> samples = wavSamples(wav.readAll(), rate);
        QVERIFY2(rate > 0 && !samples.isEmpty(), "a 16-bit WAV file");
        const double seconds = double(samples.size()) / rate;
        const int words = paragraph.split(QLatin1Char(' '), Qt::SkipEmptyParts).size();
        // A child's pace is two to three words a second; a cut-off paragraph is far shorter.
        QVERIFY2(seconds >= words * 0.25, qPrintable(QStringLiteral("%1 s for %2 words").arg(seconds).arg(words)));
        const double whole = rms(samples, 0, samples.size());
        QVERIFY2(whole > 300, qPrintable(QStringLiteral("not silent: %1").arg(whole)));
        // Speech that was spoken to its end dies away; one cut off stops in the middle of a sound.
        const qsizetype tail = rate / 20;
        const double end = rms(samples, samples.size() - tail, tail);
        QVERIFY2(end < whole / 4, qPrintable(QStringLiteral("the last 50 ms: %1 against %2").arg(end).arg(whole)));
    }

    // Ends this test's speech-dispatcher. A service lost while it reads ends the reading; the
    // next press looks for the service again instead of seeming to read on.
    void serviceLostWhileReadingIsReported()
    {
        if (!m_skip.isEmpty() || m_dispatcher.state() != QProcess::Running)
            QSKIP(qPrintable(QStringLiteral("no speech service for this test: ") + m_skip));
        QTemporaryDir folder;
        TestRuntime run(folder.path());
        std::unique_ptr<QtSpeechEngine> engine = connected();
        QVERIFY(engine);
        if (!engine->unavailableReason().isEmpty())
            QSKIP("no Dutch voice");
        run.runtime.setSpeechEngine(std::move(engine));
        Screen *page = run.navigator().openFresh(QStringLiteral("frmMars3d"));
        QWidget *button = page->control(QStringLiteral("imgVoorlezen"));
        PageReader &reader = run.runtime.reader();
        page->clickControl(QStringLiteral("imgVoorlezen"));
        QVERIFY(reader.isReading());
        m_dispatcher.kill();
        m_dispatcher.waitForFinished(5000);
        // The service reports nothing any more: the sentence's time runs out.
        run.clock().advance(PageReader::longestSentenceMs(100));
        QVERIFY2(!reader.isReading(), "the reading stops");
        for (TextLabel *label : page->findChildren<TextLabel *>())
            QVERIFY(label->litStart() < 0);
        // The button says why and stays usable: the next press looks again.
        QVERIFY2(button->isEnabled(), qPrintable(button->toolTip()));
        QVERIFY2(button->toolTip().contains(reader.unavailableReason()), qPrintable(button->toolTip()));
        QCOMPARE(button->accessibleDescription(), button->toolTip());

        // The next press looks for the service. speech-dispatcher may start itself again (its
        // client starts it where it is installed): then the page is read from its title; if it
        // does not, nothing is lit and the button offers to try again.
        QSignalSpy looked(reader.engine(), &SpeechEngine::reconnected);
        page->clickControl(QStringLiteral("imgVoorlezen"));
        QVERIFY2(looked.count() == 1 || looked.wait(StartTimeoutMs), "the next press looks for the service again");
        auto *title = page->controlAs<TextLabel>(QStringLiteral("lblTitel"));
        if (reader.isReading()) {
            QCOMPARE(title->litStart(), 0);
            reader.stop();
            endSelfStartedService();
        } else {
            QVERIFY2(button->isEnabled() && button->toolTip().contains(QStringLiteral("opnieuw")), qPrintable(button->toolTip()));
            for (TextLabel *label : page->findChildren<TextLabel *>())
                QVERIFY(label->litStart() < 0);
        }
    }

    // After the one above: the service is restarted, and the next press finds it again.
    void restartedServiceIsFoundAtTheNextPress()
    {
        if (!m_skip.isEmpty())
            QSKIP(qPrintable(QStringLiteral("no speech service for this test: ") + m_skip));
        const QString socket = m_runtime.filePath(QStringLiteral("speech-dispatcher/speechd.sock"));
        const QStringList arguments{"--run-single", "--timeout", "0", "--communication-method", "unix_socket", "--socket-path", "default"};
        // The one above killed it, and its socket stayed behind.
        if (m_dispatcher.state() != QProcess::Running) {
            endSelfStartedService();
            QFile::remove(socket);
            if (!startProcess(m_dispatcher, QStringLiteral("speech-dispatcher"), arguments, socket))
                QSKIP(qPrintable(m_skip));
        }
        QTemporaryDir folder;
        TestRuntime run(folder.path());
        std::unique_ptr<QtSpeechEngine> engine = connected();
        QVERIFY(engine);
        if (!engine->unavailableReason().isEmpty())
            QSKIP(qPrintable(engine->unavailableReason()));
        run.runtime.setSpeechEngine(std::move(engine));
        PageReader &reader = run.runtime.reader();
        Screen *page = run.navigator().openFresh(QStringLiteral("frmMars3d"));
        QWidget *button = page->control(QStringLiteral("imgVoorlezen"));
        page->clickControl(QStringLiteral("imgVoorlezen"));
        QVERIFY(reader.isReading());
        m_dispatcher.kill();
        m_dispatcher.waitForFinished(5000);
        QFile::remove(socket);
        run.clock().advance(PageReader::longestSentenceMs(100));
        QVERIFY2(!reader.isReading(), "the reading stops");
        QVERIFY2(button->isEnabled(), qPrintable(button->toolTip()));

        QVERIFY(startProcess(m_dispatcher, QStringLiteral("speech-dispatcher"), arguments, socket));
        page->clickControl(QStringLiteral("imgVoorlezen"));
        QVERIFY2(QTest::qWaitFor([&] { return reader.isReading(); }, StartTimeoutMs), qPrintable(button->toolTip()));
        QVERIFY2(QTest::qWaitFor([&] { return reader.currentIndex() >= 1 || !reader.isReading(); }, SpeechTimeoutMs),
                 "the service reports the first sentence spoken");
        QCOMPARE(reader.currentIndex(), 1);
        QCOMPARE(button->toolTip(), PageReader::buttonName());
        reader.stop();
    }
};

int main(int argc, char *argv[])
{
    // A desktop without a language of its own: the engine must still choose Dutch.
    qputenv("LC_ALL", "C");
    qputenv("LANG", "C");
    qunsetenv("LANGUAGE");
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    application.setAttribute(Qt::AA_Use96Dpi, true);
    TestSpeechService test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_speechservice.moc"
