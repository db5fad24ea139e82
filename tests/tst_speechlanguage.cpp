// Reading aloud in the language of the run, with a fake speech engine: a change of language
// while the program runs stops the reading, and the next one speaks the new language.
#include "controls/textlabel.h"
#include "speech/pagereader.h"
#include "support/fakespeechengine.h"
#include "support/testmain.h"
#include "support/testruntime.h"

#include <QTemporaryDir>

// Drives a PageReader on a real page through the test runtime and checks what reaches the fake
// engine: its language, the stops it counts and the texts it is given to speak. Each test builds
// its own runtime in a temporary folder, hands the engine over and keeps a plain pointer to it for
// inspection. Sentences end when a test calls finish(), so no test waits for sound. The order of
// handing over the engine, choosing a language and starting to read is what differs between the
// tests.
class TestSpeechLanguage : public QObject
{
    Q_OBJECT

    static QStringList litSentences(const Screen &page)
    {
        // A label with a negative litStart() has nothing lit and is skipped, so an empty list
        // means the whole page is dark.
        QStringList lit;
        for (TextLabel *label : page.findChildren<TextLabel *>())
            if (label->litStart() >= 0)
                lit << label->text().mid(label->litStart(), label->litLength());
        return lit;
    }

private slots:
    void changeStopsTheReadingAndTheNextSpeaksTheNewLanguage_data()
    {
        // Each row streams its values in the order of these columns; plain literals arrive as
        // QString, so the columns must have that type.
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("diameter");
        QTest::addColumn<QString>("picture");
        QTest::newRow("French") << "fr" << "6779 kilomètres" << "Sur l'image : ";
        QTest::newRow("English") << "en" << "6779 kilometres" << "In the picture: ";
        QTest::newRow("back to Dutch") << "nl" << "6779 kilometer" << "Op de afbeelding: ";
        // No table: the voice reads the figure as written. No German program texts here, so
        // the picture is announced in Dutch rather than not at all.
        QTest::newRow("a language without rules") << "de" << "6 779 km" << "Op de afbeelding: ";
    }
    void changeStopsTheReadingAndTheNextSpeaksTheNewLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, diameter);
        QFETCH(QString, picture);
        QTemporaryDir folder;
        // Declared after the folder, so the runtime is destroyed before its folder is removed.
        TestRuntime run(folder.path());
        auto fake = std::make_unique<FakeSpeechEngine>();
        // Taken before the move below, which leaves fake empty.
        FakeSpeechEngine *engine = fake.get();
        run.runtime.setSpeechEngine(std::move(fake));
        PageReader &reader = run.runtime.reader();
        QCOMPARE(engine->language, QStringLiteral("nl"));
        // The run starts in Dutch, so choosing Dutch would change nothing and the reading would go
        // on; starting from French makes this row a real change.
        if (language == QLatin1String("nl"))
            reader.setLanguage(QStringLiteral("fr"));
        Screen *page = run.navigator().openFresh(QStringLiteral("frmMars3e"));
        QVERIFY(page);
        reader.toggle(*page);
        // Ends the first sentence, so the change of language comes further down the page and a
        // later restart from the top can be told from reading on.
        engine->finish();
        QVERIFY(reader.isReading());
        const int stops = engine->stops;

        reader.setLanguage(language);
        QVERIFY2(!reader.isReading(), "the reading in progress stops");
        QVERIFY2(engine->stops > stops, "the engine stops speaking");
        QVERIFY2(litSentences(*page).isEmpty(), "nothing stays lit");
        QCOMPARE(engine->language, language);
        QCOMPARE(reader.language(), language);
        // The end of the sentence cut off moves nothing.
        const int spoken = engine->spoken.size();
        engine->finish();
        QCOMPARE(engine->spoken.size(), spoken);

        reader.toggle(*page);
        QVERIFY(reader.isReading());
        // The new reading starts again at sentence 0, not where the old one was cut off.
        QCOMPARE(engine->spoken.last(), reader.spokenText(0));
        const QStringList sentences = reader.sentences();
        // sentences() keeps the text as written on the page, while spokenText() gives it as the
        // voice gets it: with French, "6 779 km" becomes "6779 kilomètres".
        QCOMPARE(reader.spokenText(sentences.indexOf(QStringLiteral("6 779 km"))), diameter);
        int described = -1;
        // Stops at the first announcement. With none, described stays -1 and the check fails;
        // index 0 fails too, as a picture may not come before the first sentence.
        for (int i = 0; i < sentences.size() && described < 0; ++i)
            if (reader.spokenText(i).startsWith(picture))
                described = i;
        QVERIFY2(described > 0, qPrintable(QStringLiteral("a picture is announced with \"%1\"").arg(picture)));
    }

    void sameLanguageReadsOn()
    {
        QTemporaryDir folder;
        TestRuntime run(folder.path());
        auto fake = std::make_unique<FakeSpeechEngine>();
        FakeSpeechEngine *engine = fake.get();
        run.runtime.setSpeechEngine(std::move(fake));
        Screen *page = run.navigator().openFresh(QStringLiteral("frmMars3d"));
        QVERIFY(page);
        PageReader &reader = run.runtime.reader();
        reader.toggle(*page);
        // Counted after the reading has started, so a stop made by starting does not matter.
        const int stops = engine->stops;
        reader.setLanguage(QStringLiteral("nl"));
        QVERIFY2(reader.isReading(), "Dutch again: the reading goes on");
        QCOMPARE(engine->stops, stops);
        QCOMPARE(litSentences(*page).size(), 1);
    }

    // A language without a voice on this computer leaves the button disabled, saying why; the
    // next language with one brings it back.
    void languageWithoutAVoiceDisablesTheButton()
    {
        QTemporaryDir folder;
        TestRuntime run(folder.path());
        auto fake = std::make_unique<FakeSpeechEngine>();
        FakeSpeechEngine *engine = fake.get();
        engine->voiceless = QStringList{QStringLiteral("en")};
        run.runtime.setSpeechEngine(std::move(fake));
        Screen *page = run.navigator().openFresh(QStringLiteral("frmMars3d"));
        QWidget *button = page->control(QStringLiteral("imgVoorlezen"));
        // Shows that the button is usable beforehand, so the change to English is what disables
        // it.
        QVERIFY(button->isEnabled());
        PageReader &reader = run.runtime.reader();
        reader.setLanguage(QStringLiteral("en"));
        QVERIFY2(!button->isEnabled(), "no English voice: nothing to read with");
        QVERIFY2(button->toolTip().contains(QString::fromLatin1(FakeSpeechEngine::NoVoice)), qPrintable(button->toolTip()));
        // Calls the reader directly, past the disabled button: the reader itself must refuse to
        // start.
        reader.toggle(*page);
        QVERIFY(!reader.isReading());
        reader.setLanguage(QStringLiteral("fr"));
        QVERIFY2(button->isEnabled(), qPrintable(button->toolTip()));
        QCOMPARE(button->toolTip(), PageReader::buttonName());
    }

    // The service is reached seconds after the start: the engine takes the language chosen
    // meanwhile.
    void engineReachedLaterTakesTheLanguage()
    {
        QTemporaryDir folder;
        TestRuntime run(folder.path());
        // Chosen before the fake engine is handed over; the hand-over must pass it on.
        run.runtime.reader().setLanguage(QStringLiteral("fr"));
        auto fake = std::make_unique<FakeSpeechEngine>();
        FakeSpeechEngine *engine = fake.get();
        run.runtime.setSpeechEngine(std::move(fake));
        QCOMPARE(engine->language, QStringLiteral("fr"));
    }
};

// The class is declared in a source file, so its generated moc code has to be included after it.
KORVALINDE_OFFSCREEN_TEST_MAIN(TestSpeechLanguage)
#include "tst_speechlanguage.moc"
