// The sentence splitter and the table of spoken words, on sentences of the pages: Dutch, and
// the French and English of the translated pages.
#include "speech/sentencesplitter.h"
#include "speech/spokenwords.h"
#include "speech/qtspeechengine.h"

#include <QTest>

// Pins down how texts are prepared for speech: where a sentence ends, how symbols, units and
// abbreviations are written out, and which voice and rate are chosen. Each test is a pair of
// private slots: the one ending in _data fills a table of named rows, and Qt Test runs its partner
// once per row, where QFETCH reads the columns back. The class holds no members, so rows and tests
// do not depend on each other. The functions under test are called without an object, so no speech
// engine is built here.
class TestSpeechText : public QObject
{
    Q_OBJECT

private slots:
    // Rows for split() without a language, which goes by the Dutch rules. The expected sentences
    // carry no blanks at their ends: what separates two sentences belongs to neither.
    void splitsSentences_data()
    {
        // QFETCH looks a column up by this name and type while the test runs, so a change here
        // needs the same change there; the compiler does not notice a mismatch.
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("sentences");
        // The no-break space cannot be told from a plain blank in the source, hence a named
        // constant. It comes back in the expected sentences, so the splitter has to leave it as it
        // is.
        const QString nbsp(QChar(0x00A0));
        QTest::newRow("two sentences") << "De zon is ongeveer 4,5 miljard jaar oud. Ze heeft nog brandstof."
                                       << QStringList{"De zon is ongeveer 4,5 miljard jaar oud.", "Ze heeft nog brandstof."};
        QTest::newRow("a unit ends a sentence") << "Haar middellijn is 1,4" + nbsp + "miljoen km. Dat is 109 keer die van de aarde."
                                                << QStringList{"Haar middellijn is 1,4" + nbsp + "miljoen km.", "Dat is 109 keer die van de aarde."};
        QTest::newRow("degrees end a sentence") << "Het is er ongeveer -180" + nbsp + "°C. Niemand kan er leven."
                                                << QStringList{"Het is er ongeveer -180" + nbsp + "°C.", "Niemand kan er leven."};
        // A stop between digits, as in 1.000, has no blank after it and ends nothing.
        QTest::newRow("thousands and decimals") << "Er liggen 1.000 kraters, elk 2,5 x zo breed. Klaar!"
                                                << QStringList{"Er liggen 1.000 kraters, elk 2,5 x zo breed.", "Klaar!"};
        // A capital after the stop is not proof of a new sentence: bv. stands before the name
        // Titan, so the abbreviation itself has to be recognised.
        QTest::newRow("bv.") << "Grote manen, bv. Titan, hebben lucht. Kleine niet."
                             << QStringList{"Grote manen, bv. Titan, hebben lucht.", "Kleine niet."};
        // Neither the inner nor the last stop of o.a. may cut, though the capital of Io follows.
        // After ca. comes a digit, while the stop after Europa does end its sentence: three
        // sentences, not five.
        QTest::newRow("o.a. and ca.") << "Er zijn o.a. Io en Europa. Ze draaien ca. 2 dagen rond. Zo."
                                      << QStringList{"Er zijn o.a. Io en Europa.", "Ze draaien ca. 2 dagen rond.", "Zo."};
        QTest::newRow("nl. before a capital") << "Er is maar één maan, nl. Triton. Die is koud."
                                              << QStringList{"Er is maar één maan, nl. Triton.", "Die is koud."};
        QTest::newRow("a web address") << "Kijk op www.mira.be voor meer. Of bel."
                                       << QStringList{"Kijk op www.mira.be voor meer.", "Of bel."};
        // A sentence can open with an apostrophe and a small letter. The capital comes only after
        // the no-break space, so looking at the first letter alone would miss this start.
        QTest::newRow("'s nachts starts a sentence") << "Overdag is het heet. 's" + nbsp + "Nachts zakt de temperatuur."
                                                     << QStringList{"Overdag is het heet.", "'s" + nbsp + "Nachts zakt de temperatuur."};
        QTest::newRow("question and quote") << "Wist je dat? Men noemt het 'broeikaseffect'. Echt waar!"
                                            << QStringList{"Wist je dat?", "Men noemt het 'broeikaseffect'.", "Echt waar!"};
        // The bracket after the stop still belongs to the first sentence; cutting right at the
        // stop would leave it at the head of the second.
        QTest::newRow("closing bracket") << "Ze wegen veel (meer dan de aarde.) Daarna niet."
                                         << QStringList{"Ze wegen veel (meer dan de aarde.)", "Daarna niet."};
        // A number with a stop at the very start numbers a title and stays with it. In the next
        // row 1930. also has a capital after it, but closes a sentence, so a digit before the stop
        // cannot decide alone.
        QTest::newRow("numbered title") << "4. Atmosfeer, klimaat en temperatuur." << QStringList{"4. Atmosfeer, klimaat en temperatuur."};
        QTest::newRow("a year ends a sentence") << "Hij werd ontdekt in 1930. Nu is hij een dwergplaneet."
                                                << QStringList{"Hij werd ontdekt in 1930.", "Nu is hij een dwergplaneet."};
        // Three dots count as one end and stay together with the words before them.
        QTest::newRow("ellipsis") << "En dan... Boem!" << QStringList{"En dan...", "Boem!"};
        // The small letter after enz. shows that the sentence goes on.
        QTest::newRow("lower case goes on") << "Gas, stof enz. en nog meer. Einde."
                                            << QStringList{"Gas, stof enz. en nog meer.", "Einde."};
        // A line break ends a sentence without any full stop, and neither \r nor \n may remain in
        // the pieces.
        QTest::newRow("line breaks") << "Diameter : 6 779 km\r\nOmlooptijd : 687 dagen" << QStringList{"Diameter : 6 779 km", "Omlooptijd : 687 dagen"};
        QTest::newRow("no full stop") << "Enkele cijfers over Mars" << QStringList{"Enkele cijfers over Mars"};
        // Blanks alone give an empty list, not a list with one empty string, so a caller has
        // nothing to speak.
        QTest::newRow("blanks only") << "  \r\n " << QStringList{};
    }
    // Runs once per row. A failing QCOMPARE leaves the function at once, so a wrong position is
    // reported before the lists are compared.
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
        // Comparing the lists whole also catches a sentence too many or too few: a cut after bv.
        // would give three entries where two are expected.
        QCOMPARE(found, sentences);
    }

    // Rows for of() without a language, which speaks Dutch. The whole string is compared, so words
    // and punctuation that need no change must come through untouched.
    void speaksSymbolsAndUnits_data()
    {
        QTest::addColumn<QString>("written");
        QTest::addColumn<QString>("spoken");
        const QString nbsp(QChar(0x00A0));
        // The unit follows a word here, not a digit, and must still be found. The no-break spaces
        // come out as plain blanks, and the closing stop stays.
        QTest::newRow("°C after miljoen") << "In de kern is het ongeveer 15" + nbsp + "miljoen" + nbsp + "°C."
                                          << "In de kern is het ongeveer 15 miljoen graden Celsius.";
        // Blanks between groups of three digits vanish, so that 5 500 is read as one number; the
        // blank before the unit remains.
        QTest::newRow("digit groups") << "aan de fotosfeer 'maar' 5" + nbsp + "500" + nbsp + "°C"
                                      << "aan de fotosfeer 'maar' 5500 graden Celsius";
        QTest::newRow("three groups") << "120" + nbsp + "536" + nbsp + "km" << "120536 kilometer";
        // Plain blanks join groups just like no-break ones. 5000000000 does not fit in 32 bits, so
        // the joining must not pass through an int of that size.
        QTest::newRow("groups of zeros") << "Dat is meer dan 1" + nbsp + "000" + nbsp + "000 km of 5 000 000 000 jaar."
                                         << "Dat is meer dan 1000000 kilometer of 5000000000 jaar.";
        // 02 and 269 look like a number with one group of three, but 12 and 80 follow in pairs.
        // Joining the first two would give 02269 and spoil the number.
        QTest::newRow("a phone number stays") << "02" + nbsp + "269" + nbsp + "12" + nbsp + "80" << "02 269 12 80";
        // The same hyphen has two readings: before a number that follows a blank it is min,
        // between two years, as in 1990-1994 below, it is tot.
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
        // The compound unit has to win over the shorter one inside it: if km were replaced first,
        // km/s would become kilometer/s.
        QTest::newRow("speed") << "Hij vliegt 30 km/s, de auto 120 km/u." << "Hij vliegt 30 kilometer per seconde, de auto 120 kilometer per uur.";
        QTest::newRow("kg and cm") << "maar 0,7" + nbsp + "kg en 2 cm" << "maar 0,7 kilogram en 2 centimeter";
        // The letter m is a unit only when it stands alone; the m of maanden also follows a number
        // and a blank, and must not turn into meter.
        QTest::newRow("metres, not maanden") << "Hij is 8 m hoog en 3 maanden oud" << "Hij is 8 meter hoog en 3 maanden oud";
        // A degree sign without C gives graden alone, and the stop after the word is kept.
        QTest::newRow("graden without scale") << "De as staat 23,5° scheef." << "De as staat 23,5 graden scheef.";
        QTest::newRow("equals") << "N = noordpool" << "N is noordpool";
        QTest::newRow("plus") << "een mantel : (steen) + (ijs : water)" << "een mantel : (steen) plus (ijs : water)";
        // The arrows are dropped together with the blanks after them, so the text begins with its
        // first word.
        QTest::newRow("arrows") << "<<<  Tik enkele beginletters in" << "Tik enkele beginletters in";
        // The stops go with the abbreviations, so none is left in mid-sentence. The commas around
        // them stay.
        QTest::newRow("abbreviations") << "Grote manen, bv. Titan, o.a. Io, ca. 5, nl. Triton, d.w.z. koud"
                                       << "Grote manen, bijvoorbeeld Titan, onder andere Io, ongeveer 5, namelijk Triton, dat wil zeggen koud";
        // The number of a title loses its stop, so that title and number are one phrase. The next
        // row guards the limit: in "Er zijn er 4." the number is not at the start, and its stop is
        // a real end.
        QTest::newRow("numbered title, one phrase") << "4. Atmosfeer, klimaat en temperatuur." << "4 Atmosfeer, klimaat en temperatuur.";
        QTest::newRow("a number inside keeps its stop") << "Er zijn er 4. Meer niet." << "Er zijn er 4. Meer niet.";
        // A number before an ordinary word is no quantity with a unit: Mariner 10 stays as
        // written.
        QTest::newRow("plain words stay") << "De ruimtesonde Mariner 10 vloog langs." << "De ruimtesonde Mariner 10 vloog langs.";
    }
    void speaksSymbolsAndUnits()
    {
        QFETCH(QString, written);
        QFETCH(QString, spoken);
        QCOMPARE(SpokenWords::of(written), spoken);
    }

    // Rows for split() with a language code. They cover fr and en, de as a language without rules
    // of its own, and xx as a code that is no language.
    void splitsSentencesInTheirLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("sentences");
        const QString nbsp(QChar(0x00A0));
        QTest::newRow("fr decimal comma") << "fr" << "Le Soleil a environ 4,5 milliards d'années. Il a encore du combustible."
                                          << QStringList{"Le Soleil a environ 4,5 milliards d'années.", "Il a encore du combustible."};
        // M. and the m. of metres in the next row both stand before a capital, yet only the second
        // ends a sentence. The two have to be told apart, so a match that ignores case would break
        // one of the rows.
        QTest::newRow("fr M. before a name") << "fr" << "C'est M. Leverrier qui l'a calculée. Elle est bleue."
                                             << QStringList{"C'est M. Leverrier qui l'a calculée.", "Elle est bleue."};
        QTest::newRow("fr m. of metres ends") << "fr" << "Les geysers montent à 8 m. Ils sont faits d'azote."
                                              << QStringList{"Les geysers montent à 8 m.", "Ils sont faits d'azote."};
        // This abbreviation has a no-break space in its middle and another behind it. It must be
        // recognised as a whole, or p. and ex. would each end a sentence.
        QTest::newRow("fr p. ex.") << "fr" << "Les grandes lunes, p." + nbsp + "ex." + nbsp + "Titan, ont de l'air. Les petites non."
                                   << QStringList{"Les grandes lunes, p." + nbsp + "ex." + nbsp + "Titan, ont de l'air.", "Les petites non."};
        QTest::newRow("fr env. before a number") << "fr" << "Il y fait env. 20 °C. Puis il gèle."
                                                 << QStringList{"Il y fait env. 20 °C.", "Puis il gèle."};
        QTest::newRow("fr c.-à-d.") << "fr" << "La plus petite planète, c.-à-d. Mercure, est chaude. Elle n'a pas de lune."
                                    << QStringList{"La plus petite planète, c.-à-d. Mercure, est chaude.", "Elle n'a pas de lune."};
        // Unlike p. ex. or c.-à-d., which lead on to what follows, etc. can be the last word: with
        // a capital after it, the sentence ends.
        QTest::newRow("fr etc. before a capital ends") << "fr" << "Io, Europe, Ganymède, etc. Ces lunes tournent autour de Jupiter."
                                                       << QStringList{"Io, Europe, Ganymède, etc.", "Ces lunes tournent autour de Jupiter."};
        QTest::newRow("fr ordinals") << "fr" << "La sonde s'est posée le 1er août 2012. Mars est la 4e planète. Elle est rouge."
                                     << QStringList{"La sonde s'est posée le 1er août 2012.", "Mars est la 4e planète.", "Elle est rouge."};
        // French sets a blank before the question mark. The mark still belongs to the sentence
        // before it.
        QTest::newRow("fr question after a blank") << "fr" << "Le savais-tu" + nbsp + "? On l'appelle la planète rouge."
                                                   << QStringList{"Le savais-tu" + nbsp + "?", "On l'appelle la planète rouge."};
        // The ellipsis is a single character here, not three dots, and has to end a sentence just
        // the same.
        QTest::newRow("fr ellipsis") << "fr" << "Et puis… Boum" + nbsp + "!" << QStringList{"Et puis…", "Boum" + nbsp + "!"};
        // The closing guillemet comes after the mark and a no-break space, and goes with the
        // sentence it closes. In the next row dit-il follows in small letters, so the same mark
        // and guillemet end nothing.
        QTest::newRow("fr guillemets close the sentence") << "fr" << "Il a crié : « Regarde" + nbsp + "!" + nbsp + "» Puis il est parti."
                                                          << QStringList{"Il a crié : « Regarde" + nbsp + "!" + nbsp + "»", "Puis il est parti."};
        QTest::newRow("fr guillemets, then lower case") << "fr" << "« Regarde ! » dit-il. Rien."
                                                        << QStringList{"« Regarde ! » dit-il.", "Rien."};
        QTest::newRow("fr numbered title") << "fr" << "4. Atmosphère, climat et température." << QStringList{"4. Atmosphère, climat et température."};
        QTest::newRow("en decimal point") << "en" << "Mars is 1.5 times as far from the Sun. It is smaller."
                                          << QStringList{"Mars is 1.5 times as far from the Sun.", "It is smaller."};
        QTest::newRow("en e.g.") << "en" << "Large moons, e.g. Titan, have air. Small ones do not."
                                 << QStringList{"Large moons, e.g. Titan, have air.", "Small ones do not."};
        QTest::newRow("en i.e.") << "en" << "There is only one big moon, i.e. Triton. It is cold."
                                 << QStringList{"There is only one big moon, i.e. Triton.", "It is cold."};
        QTest::newRow("en Mr. and Dr.") << "en" << "Mr. Tombaugh found it, not Dr. Lowell. Now it is a dwarf planet."
                                        << QStringList{"Mr. Tombaugh found it, not Dr. Lowell.", "Now it is a dwarf planet."};
        QTest::newRow("en St.") << "en" << "It is seen from St. Petersburg. It is bright."
                                << QStringList{"It is seen from St. Petersburg.", "It is bright."};
        QTest::newRow("en a year ends") << "en" << "It was found in 1930. Now it is a dwarf planet."
                                        << QStringList{"It was found in 1930.", "Now it is a dwarf planet."};
        QTest::newRow("en ellipsis") << "en" << "And then... Boom!" << QStringList{"And then...", "Boom!"};
        // With curly quotes the stop can follow the closing quote or the mark can precede it.
        // Either way the quote stays with the sentence it closes.
        QTest::newRow("en quotes") << "en" << "It is called the ‘greenhouse effect’. He said “Look!” Then he left."
                                   << QStringList{"It is called the ‘greenhouse effect’.", "He said “Look!”", "Then he left."};
        // A straight quote looks the same opening or closing. Here it follows the blank, so it
        // opens the second sentence and must not be pulled into the first.
        QTest::newRow("en an opening quote starts a sentence") << "en" << "It is hot. 'Hot' means over 400 °C."
                                                               << QStringList{"It is hot.", "'Hot' means over 400 °C."};
        // Abbreviations count only in their own language. In English bv. is a plain word with a
        // stop, so the text falls into three pieces.
        QTest::newRow("en bv. is no English abbreviation") << "en" << "It is big, bv. Titan. Yes."
                                                           << QStringList{"It is big, bv.", "Titan.", "Yes."};
        // For German only the common abbreviations hold: ca. and Dr. do not cut, but vgl. is not
        // among them and does. The third piece, "Seite 2.", records that limit.
        QTest::newRow("a language without rules: the common abbreviations")
            << "de" << "Er ist ca. 5 km groß, sagt Dr. Müller. Titan ist größer, vgl. Seite 2."
            << QStringList{"Er ist ca. 5 km groß, sagt Dr. Müller.", "Titan ist größer, vgl.", "Seite 2."};
        QTest::newRow("a language without rules: no Dutch abbreviation") << "de" << "Große Monde, bv. Titan. Ja."
                                                                         << QStringList{"Große Monde, bv.", "Titan.", "Ja."};
        // An unknown code falls back to Dutch, so bv. is an abbreviation again. A real language
        // without rules, as in the two German rows, does not fall back.
        QTest::newRow("a code that is no language is Dutch") << "xx" << "Grote manen, bv. Titan, hebben lucht. Kleine niet."
                                                             << QStringList{"Grote manen, bv. Titan, hebben lucht.", "Kleine niet."};
    }
    void splitsSentencesInTheirLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, text);
        QFETCH(QStringList, sentences);
        QStringList found;
        for (const Sentence &sentence : SentenceSplitter::split(text, language)) {
            // The positions must count in the text as it was passed in, no-break spaces included;
            // otherwise mid() would return a shifted piece.
            QCOMPARE(text.mid(sentence.start, sentence.length), sentence.text);
            found << sentence.text;
        }
        QCOMPARE(found, sentences);
    }

    // Rows for the spoken words by language. Beyond the vocabulary they test grammar: singular and
    // plural, the French de after a million, and the place of the word for square.
    void speaksSymbolsAndUnitsInTheirLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("written");
        QTest::addColumn<QString>("spoken");
        const QString nbsp(QChar(0x00A0));
        // The text already has de before the unit, so no second one may be added. In the next row
        // it is missing, and "million km" becomes "million de kilomètres".
        QTest::newRow("fr °C after millions") << "fr" << "Au cœur, il fait environ 15" + nbsp + "millions de" + nbsp + "°C."
                                               << "Au cœur, il fait environ 15 millions de degrés Celsius.";
        QTest::newRow("fr million before a unit") << "fr" << "Son diamètre est de 1,4" + nbsp + "million km."
                                                  << "Son diamètre est de 1,4 million de kilomètres.";
        QTest::newRow("fr minus") << "fr" << "Sans ces gaz, il ferait en moyenne -18" + nbsp + "°C."
                                  << "Sans ces gaz, il ferait en moyenne moins 18 degrés Celsius.";
        // French keeps the singular below two, so 1,5 gives kilomètre and only 2 gives degrés. The
        // decimals therefore have to be read along with the number.
        QTest::newRow("fr singular below two") << "fr" << "1 °C, 1,5 km, 0,7 kg, 2 °C, 8 m et 1 m"
                                               << "1 degré Celsius, 1,5 kilomètre, 0,7 kilogramme, 2 degrés Celsius, 8 mètres et 1 mètre";
        QTest::newRow("fr digit groups") << "fr" << "le cœur de Jupiter, à 20" + nbsp + "000" + nbsp + "°C"
                                         << "le cœur de Jupiter, à 20000 degrés Celsius";
        // The à between the two temperatures is already a word and stays; the hyphen between the
        // years becomes à, and the one before 173 becomes moins.
        QTest::newRow("fr range") << "fr" << "de -173" + nbsp + "°C (la nuit) à 127" + nbsp + "°C, Magellan (1990-1994)"
                                  << "de moins 173 degrés Celsius (la nuit) à 127 degrés Celsius, Magellan (1990 à 1994)";
        // Only the first word of a speed takes the plural: 30 kilomètres par seconde, but 1 mètre
        // par seconde.
        QTest::newRow("fr speeds") << "fr" << "Il file à 30 km/s, la voiture à 120 km/h, le vent à 1 m/s."
                                   << "Il file à 30 kilomètres par seconde, la voiture à 120 kilomètres par heure, le vent à 1 mètre par seconde.";
        // The word for square follows the noun in French and takes its plural too: kilomètres
        // carrés.
        QTest::newRow("fr area, percent, about, times") << "fr" << "± 75 % des 5 km² ; 9,5 x la Terre ; 2 × plus lourd"
                                                        << "environ 75 pour cent des 5 kilomètres carrés ; 9,5 fois la Terre ; 2 fois plus lourd";
        QTest::newRow("fr degrees of tilt, UA") << "fr" << "L'axe penche de 23,5°. Elle est à 1 UA, Jupiter à 5,2 UA."
                                                << "L'axe penche de 23,5 degrés. Elle est à 1 unité astronomique, Jupiter à 5,2 unités astronomiques.";
        // Covers the irregular ordinals: 1er and 1re differ by gender, cinquième and neuvième
        // change their stem, 21e takes "et unième", and 80e loses the s of quatre-vingts. XXe is a
        // Roman number; Ce has the same shape, C being a hundred, but is a word and must stay.
        QTest::newRow("fr ordinals") << "fr" << "le 1er août, la 1re sonde, la 2e, la 5e, la 9e, le 21e, le 80e, le XXe siècle, Ce"
                                     << "le premier août, la première sonde, la deuxième, la cinquième, la neuvième, le vingt et unième, "
                                        "le quatre-vingtième, le vingtième siècle, Ce";
        // The tens are the Belgian ones: 71 is built on septante and 95 on nonante, not on
        // soixante and quatre-vingt.
        QTest::newRow("fr Belgian tens") << "fr" << "la 71e et la 95e" << "la septante et unième et la nonante-cinquième";
        QTest::newRow("fr abbreviations") << "fr" << "p. ex. Titan, env. 5 km, c.-à-d. froid, en 46 av. J.-C., etc."
                                          << "par exemple Titan, environ 5 kilomètres, c'est-à-dire froid, en 46 avant Jésus-Christ, et cetera";
        // The sign in n° is the degree sign's look-alike, so it must be taken as numéro before a
        // rule for degrees can reach it.
        QTest::newRow("fr M. and n°") << "fr" << "M. Leverrier, la sonde n° 2" << "Monsieur Leverrier, la sonde numéro 2";
        // An m after a number is no metre when an apostrophe follows: the end of the unit has to
        // be checked against the curly apostrophe as well.
        QTest::newRow("fr m' is no metre") << "fr" << "Il a 3 m’a-t-on dit" << "Il a 3 m’a-t-on dit";
        QTest::newRow("fr equals, plus, arrows") << "fr" << "<<< N = pôle Nord, (roche) + (glace)"
                                                 << "N est pôle Nord, (roche) plus (glace)";
        QTest::newRow("en °C and minus") << "en" << "Without these gases it would be -18" + nbsp + "°C on average."
                                         << "Without these gases it would be minus 18 degrees Celsius on average.";
        // English has the singular after exactly 1 only: 0.7 kilograms and 1.5 kilometres, where
        // French says kilogramme and kilomètre.
        QTest::newRow("en singular after one alone") << "en" << "1 °C, 1.5 km, 0.7 kg, 1 km/s, 1 AU and 5.2 AU"
                                                     << "1 degree Celsius, 1.5 kilometres, 0.7 kilograms, 1 kilometre per second, "
                                                        "1 astronomical unit and 5.2 astronomical units";
        // Groups parted by blanks are joined, but the comma in 5,500 stays as written.
        QTest::newRow("en digit groups") << "en" << "1" + nbsp + "392" + nbsp + "000" + nbsp + "km, 5,500 °C"
                                         << "1392000 kilometres, 5,500 degrees Celsius";
        QTest::newRow("en speeds") << "en" << "It flies at 30 km/s, the car at 120 km/h." << "It flies at 30 kilometres per second, the car at 120 kilometres per hour.";
        // In English square comes before the unit, and nothing is put between million and the
        // unit, unlike the French de.
        QTest::newRow("en area, percent, about, times") << "en" << "± 71 % of 510 million km²; 9.5 x the Earth, 2.5 × as heavy"
                                                        << "about 71 per cent of 510 million square kilometres; 9.5 times the Earth, 2.5 times as heavy";
        QTest::newRow("en range and tilt") << "en" << "Magellan (1990-1994), tilted 23.5°" << "Magellan (1990 to 1994), tilted 23.5 degrees";
        QTest::newRow("en abbreviations") << "en" << "Large moons, e.g. Titan, i.e. cold, approx. 5 cm, etc."
                                          << "Large moons, for example Titan, that is cold, approximately 5 centimetres, et cetera";
        QTest::newRow("en titles") << "en" << "Mr. Tombaugh and Dr. Lowell of St. Louis" << "Mister Tombaugh and Doctor Lowell of Saint Louis";
        QTest::newRow("en numbered title") << "en" << "4. Atmosphere, climate and temperature." << "4 Atmosphere, climate and temperature.";
        // Without rules for the language the symbols stay, and the digit groups are not joined
        // either. Dutch words in a German sentence would be worse than the bare signs.
        QTest::newRow("a language without rules: as written") << "de" << "30 km/s, 20" + nbsp + "000 °C, ± 5 %"
                                                              << "30 km/s, 20 000 °C, ± 5 %";
        QTest::newRow("a code that is no language is Dutch") << "xx" << "30 km/s" << "30 kilometer per seconde";
    }
    // Each row goes through both ways in: of() with a language, and the callable that
    // forLanguage() returns. They must give the same words.
    void speaksSymbolsAndUnitsInTheirLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, written);
        QFETCH(QString, spoken);
        QCOMPARE(SpokenWords::of(written, language), spoken);
        // The screen reader's table is the same.
        QCOMPARE(SpokenWords::forLanguage(language)(written), spoken);
    }

    // The preferred locale stands last in the offered lists, so a choice that simply takes the
    // first Dutch one would fail. The order is Belgium, then the Netherlands, then any other
    // country.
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
        // The C locale is the answer for "no such voice"; an English voice is not taken as a
        // substitute.
        QTest::newRow("none") << QList<QLocale>{english} << QLocale(QLocale::C);
    }
    void choosesTheDutchVoice()
    {
        QFETCH(QList<QLocale>, offered);
        QFETCH(QLocale, chosen);
        QCOMPARE(QtSpeechEngine::dutchLocale(offered), chosen);
    }

    // The same choice for a given language code: a preferred country first, then any locale of
    // that language, and the C locale if there is none.
    void choosesTheVoiceOfTheLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QList<QLocale>>("offered");
        QTest::addColumn<QLocale>("chosen");
        const QLocale belgianFrench(QLocale::French, QLocale::Belgium);
        const QLocale french(QLocale::French, QLocale::France);
        const QLocale swiss(QLocale::French, QLocale::Switzerland);
        const QLocale british(QLocale::English, QLocale::UnitedKingdom);
        const QLocale american(QLocale::English, QLocale::UnitedStates);
        const QLocale dutch(QLocale::Dutch, QLocale::Netherlands);
        // The service's locales as Debian 12's espeak-ng offers them, in its order.
        const QList<QLocale> debian{american, british, swiss, french, belgianFrench, dutch};
        QTest::newRow("Belgian French") << "fr" << debian << belgianFrench;
        // Swiss French is offered first, yet France wins; only in the next row, without Belgium
        // and France, is the Swiss voice taken.
        QTest::newRow("then French of France") << "fr" << QList<QLocale>{swiss, french} << french;
        QTest::newRow("then any French") << "fr" << QList<QLocale>{dutch, swiss} << swiss;
        QTest::newRow("no French") << "fr" << QList<QLocale>{dutch, british} << QLocale(QLocale::C);
        // American comes before British in the list, so this row shows that the preference decides
        // and not the order offered.
        QTest::newRow("British English") << "en" << debian << british;
        QTest::newRow("then any English") << "en" << QList<QLocale>{american} << american;
        QTest::newRow("Dutch") << "nl" << debian << dutch;
        const QLocale german(QLocale::German, QLocale::Germany);
        QTest::newRow("a language without rules: its voice") << "de" << QList<QLocale>{dutch, german, british} << german;
        // The list holds English, French and Dutch voices but no German one. Since none of them
        // may stand in, the result is the C locale.
        QTest::newRow("a language without rules: no voice") << "de" << debian << QLocale(QLocale::C);
    }
    void choosesTheVoiceOfTheLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QList<QLocale>, offered);
        QFETCH(QLocale, chosen);
        QCOMPARE(QtSpeechEngine::localeFor(language, offered), chosen);
    }

    // Rows of configuration text, given as bytes, with whether a DefaultRate is really set in it.
    // The user's own rate may stand on any line, with blanks before it, and may be negative.
    void keepsTheUsersOwnRate_data()
    {
        QTest::addColumn<QByteArray>("configuration");
        QTest::addColumn<bool>("own");
        QTest::newRow("rate set") << QByteArray("AudioOutputMethod \"pulse\"\nDefaultRate 30\n") << true;
        QTest::newRow("slower rate set") << QByteArray("  DefaultRate -40\n") << true;
        // The name alone is not enough: behind a # the line is a comment and sets nothing.
        QTest::newRow("commented out") << QByteArray("# DefaultRate 0\n") << false;
        QTest::newRow("other settings") << QByteArray("DefaultVolume 100\n") << false;
        // An empty array stands for a missing configuration, which counts as no rate of the user's
        // own.
        QTest::newRow("no file") << QByteArray() << false;
    }
    void keepsTheUsersOwnRate()
    {
        QFETCH(QByteArray, configuration);
        QFETCH(bool, own);
        QCOMPARE(QtSpeechEngine::setsOwnRate(configuration), own);
    }
};

// Makes a main() without an application object, so nothing tested here may need one or an event
// loop. The .moc include below it is needed because the Q_OBJECT class is declared in a source
// file and not in a header.
QTEST_APPLESS_MAIN(TestSpeechText)
#include "tst_speechtext.moc"
