// The Dutch sentence splitter and the table of spoken words, on sentences of the pages.
#include "speech/sentencesplitter.h"
#include "speech/spokenwords.h"
#include "speech/qtspeechengine.h"

#include <QTest>

class TestSpeechText : public QObject
{
    Q_OBJECT

private slots:
    void splitsSentences_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("sentences");
        const QString nbsp(QChar(0x00A0));
        QTest::newRow("two sentences") << "De zon is ongeveer 4,5 miljard jaar oud. Ze heeft nog brandstof."
                                       << QStringList{"De zon is ongeveer 4,5 miljard jaar oud.", "Ze heeft nog brandstof."};
        QTest::newRow("a unit ends a sentence") << "Haar middellijn is 1,4" + nbsp + "miljoen km. Dat is 109 keer die van de aarde."
                                                << QStringList{"Haar middellijn is 1,4" + nbsp + "miljoen km.", "Dat is 109 keer die van de aarde."};
        QTest::newRow("degrees end a sentence") << "Het is er ongeveer -180" + nbsp + "°C. Niemand kan er leven."
                                                << QStringList{"Het is er ongeveer -180" + nbsp + "°C.", "Niemand kan er leven."};
        QTest::newRow("thousands and decimals") << "Er liggen 1.000 kraters, elk 2,5 x zo breed. Klaar!"
                                                << QStringList{"Er liggen 1.000 kraters, elk 2,5 x zo breed.", "Klaar!"};
        QTest::newRow("bv.") << "Grote manen, bv. Titan, hebben lucht. Kleine niet."
                             << QStringList{"Grote manen, bv. Titan, hebben lucht.", "Kleine niet."};
        QTest::newRow("o.a. and ca.") << "Er zijn o.a. Io en Europa. Ze draaien ca. 2 dagen rond. Zo."
                                      << QStringList{"Er zijn o.a. Io en Europa.", "Ze draaien ca. 2 dagen rond.", "Zo."};
        QTest::newRow("nl. before a capital") << "Er is maar één maan, nl. Triton. Die is koud."
                                              << QStringList{"Er is maar één maan, nl. Triton.", "Die is koud."};
        QTest::newRow("a web address") << "Kijk op www.mira.be voor meer. Of bel."
                                       << QStringList{"Kijk op www.mira.be voor meer.", "Of bel."};
        QTest::newRow("'s nachts starts a sentence") << "Overdag is het heet. 's" + nbsp + "Nachts zakt de temperatuur."
                                                     << QStringList{"Overdag is het heet.", "'s" + nbsp + "Nachts zakt de temperatuur."};
        QTest::newRow("question and quote") << "Wist je dat? Men noemt het 'broeikaseffect'. Echt waar!"
                                            << QStringList{"Wist je dat?", "Men noemt het 'broeikaseffect'.", "Echt waar!"};
        QTest::newRow("closing bracket") << "Ze wegen veel (meer dan de aarde.) Daarna niet."
                                         << QStringList{"Ze wegen veel (meer dan de aarde.)", "Daarna niet."};
        QTest::newRow("numbered title") << "4. Atmosfeer, klimaat en temperatuur." << QStringList{"4. Atmosfeer, klimaat en temperatuur."};
        QTest::newRow("a year ends a sentence") << "Hij werd ontdekt in 1930. Nu is hij een dwergplaneet."
                                                << QStringList{"Hij werd ontdekt in 1930.", "Nu is hij een dwergplaneet."};
        QTest::newRow("ellipsis") << "En dan... Boem!" << QStringList{"En dan...", "Boem!"};
        QTest::newRow("lower case goes on") << "Gas, stof enz. en nog meer. Einde."
                                            << QStringList{"Gas, stof enz. en nog meer.", "Einde."};
        QTest::newRow("line breaks") << "Diameter : 6 779 km\r\nOmlooptijd : 687 dagen" << QStringList{"Diameter : 6 779 km", "Omlooptijd : 687 dagen"};
        QTest::newRow("no full stop") << "Enkele cijfers over Mars" << QStringList{"Enkele cijfers over Mars"};
        QTest::newRow("blanks only") << "  \r\n " << QStringList{};
    }
    void splitsSentences()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, sentences);
        QStringList found;
        for (const Sentence &sentence : SentenceSplitter::split(text)) {
            // Every sentence is found again at its place in the text, for the light.
            QCOMPARE(text.mid(sentence.start, sentence.length), sentence.text);
            found << sentence.text;
        }
        QCOMPARE(found, sentences);
    }

    void speaksSymbolsAndUnits_data()
    {
        QTest::addColumn<QString>("written");
        QTest::addColumn<QString>("spoken");
        const QString nbsp(QChar(0x00A0));
        QTest::newRow("°C after miljoen") << "In de kern is het ongeveer 15" + nbsp + "miljoen" + nbsp + "°C."
                                          << "In de kern is het ongeveer 15 miljoen graden Celsius.";
        QTest::newRow("digit groups") << "aan de fotosfeer 'maar' 5" + nbsp + "500" + nbsp + "°C"
                                      << "aan de fotosfeer 'maar' 5500 graden Celsius";
        QTest::newRow("three groups") << "120" + nbsp + "536" + nbsp + "km" << "120536 kilometer";
        QTest::newRow("a phone number stays") << "02" + nbsp + "269" + nbsp + "12" + nbsp + "80" << "02 269 12 80";
        QTest::newRow("minus") << "Zonder die gassen zou het gemiddeld -18" + nbsp + "°C zijn."
                               << "Zonder die gassen zou het gemiddeld min 18 graden Celsius zijn.";
        QTest::newRow("range of degrees") << "van -173" + nbsp + "°C ('s nachts) tot 127" + nbsp + "°C"
                                          << "van min 173 graden Celsius ('s nachts) tot 127 graden Celsius";
        QTest::newRow("range of years") << "Magellan (1990-1994)" << "Magellan (1990 tot 1994)";
        QTest::newRow("à") << "1" + nbsp + "à" + nbsp + "2" + nbsp + "miljoen" + nbsp + "°C" << "1 tot 2 miljoen graden Celsius";
        QTest::newRow("percent") << "De lucht bestaat voor 78" + nbsp + "% uit stikstof." << "De lucht bestaat voor 78 procent uit stikstof.";
        QTest::newRow("percent with decimals") << "Ze bevat 99,8 % van alle massa." << "Ze bevat 99,8 procent van alle massa.";
        QTest::newRow("times") << "ongeveer 9,5 x de aarde, 2,5 × zo zwaar" << "ongeveer 9,5 keer de aarde, 2,5 keer zo zwaar";
        QTest::newRow("plus-minus") << "± 109 x zo groot" << "ongeveer 109 keer zo groot";
        QTest::newRow("speed") << "Hij vliegt 30 km/s, de auto 120 km/u." << "Hij vliegt 30 kilometer per seconde, de auto 120 kilometer per uur.";
        QTest::newRow("kg and cm") << "maar 0,7" + nbsp + "kg en 2 cm" << "maar 0,7 kilogram en 2 centimeter";
        QTest::newRow("metres, not maanden") << "Hij is 8 m hoog en 3 maanden oud" << "Hij is 8 meter hoog en 3 maanden oud";
        QTest::newRow("graden without scale") << "De as staat 23,5° scheef." << "De as staat 23,5 graden scheef.";
        QTest::newRow("equals") << "N = noordpool" << "N is noordpool";
        QTest::newRow("plus") << "een mantel : (steen) + (ijs : water)" << "een mantel : (steen) plus (ijs : water)";
        QTest::newRow("arrows") << "<<<  Tik enkele beginletters in" << "Tik enkele beginletters in";
        QTest::newRow("abbreviations") << "Grote manen, bv. Titan, o.a. Io, ca. 5, nl. Triton, d.w.z. koud"
                                       << "Grote manen, bijvoorbeeld Titan, onder andere Io, ongeveer 5, namelijk Triton, dat wil zeggen koud";
        QTest::newRow("numbered title, one phrase") << "4. Atmosfeer, klimaat en temperatuur." << "4 Atmosfeer, klimaat en temperatuur.";
        QTest::newRow("a number inside keeps its stop") << "Er zijn er 4. Meer niet." << "Er zijn er 4. Meer niet.";
        QTest::newRow("plain words stay") << "De ruimtesonde Mariner 10 vloog langs." << "De ruimtesonde Mariner 10 vloog langs.";
    }
    void speaksSymbolsAndUnits()
    {
        QFETCH(QString, written);
        QFETCH(QString, spoken);
        QCOMPARE(SpokenWords::of(written), spoken);
    }

    void choosesTheDutchVoice_data()
    {
        QTest::addColumn<QList<QLocale>>("offered");
        QTest::addColumn<QLocale>("chosen");
        const QLocale belgian(QLocale::Dutch, QLocale::Belgium);
        const QLocale dutch(QLocale::Dutch, QLocale::Netherlands);
        const QLocale english(QLocale::English, QLocale::UnitedKingdom);
        QTest::newRow("Belgian Dutch first") << QList<QLocale>{english, dutch, belgian} << belgian;
        QTest::newRow("then Dutch") << QList<QLocale>{english, dutch} << dutch;
        QTest::newRow("then Dutch of anywhere") << QList<QLocale>{QLocale(QLocale::Dutch, QLocale::Suriname)}
                                                << QLocale(QLocale::Dutch, QLocale::Suriname);
        QTest::newRow("none") << QList<QLocale>{english} << QLocale(QLocale::C);
    }
    void choosesTheDutchVoice()
    {
        QFETCH(QList<QLocale>, offered);
        QFETCH(QLocale, chosen);
        QCOMPARE(QtSpeechEngine::dutchLocale(offered), chosen);
    }

    void keepsTheUsersOwnRate_data()
    {
        QTest::addColumn<QByteArray>("configuration");
        QTest::addColumn<bool>("own");
        QTest::newRow("rate set") << QByteArray("AudioOutputMethod \"pulse\"\nDefaultRate 30\n") << true;
        QTest::newRow("slower rate set") << QByteArray("  DefaultRate -40\n") << true;
        QTest::newRow("commented out") << QByteArray("# DefaultRate 0\n") << false;
        QTest::newRow("other settings") << QByteArray("DefaultVolume 100\n") << false;
        QTest::newRow("no file") << QByteArray() << false;
    }
    void keepsTheUsersOwnRate()
    {
        QFETCH(QByteArray, configuration);
        QFETCH(bool, own);
        QCOMPARE(QtSpeechEngine::setsOwnRate(configuration), own);
    }
};

QTEST_APPLESS_MAIN(TestSpeechText)
#include "tst_speechtext.moc"
