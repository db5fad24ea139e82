/*
 * Runs the glossary through Qt Test from raw bytes up to clicks on the screen. The reader tests
 * hand byte arrays to WordList::parse and Windows1252 directly, and one test checks the generated
 * word list against the texts of the pages. The screen tests write Data/woordenlijst.txt under a
 * temporary current directory, start a TestRuntime, open the glossary from a page and then click
 * or type in it. The list has to be written before the glossary opens, because that is when it is
 * read. The directory and that one file are the state the tests share, and init() removes the file
 * before each test and each data row.
 */
#include "controls/listbox.h"
#include "controls/simplecombo.h"
#include "glossary/windows1252.h"
#include "glossary/wordlist.h"
#include "support/testmain.h"
#include "support/testruntime.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QStyleHints>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <utility>

namespace {

// sorries() recognises the warning by this title alone, so a changed title would make every count
// of warnings zero.
const QString SorryTitle = QStringLiteral("Sorry vriendje !");
// Compared character for character, including the space before each "!" and the one at the very
// end.
const QString SorryText = QStringLiteral("Er is blijkbaar iets niet in orde ! Klik even op de knop 'HELP MIJ' om te kijken "
                                         "wat het probleem kan zijn ! ");
// The three entries of the edge cases: a meaning, a meaning followed by a second "|", none.
const QByteArray ThreeLines = "aarde|de planeet waarop wij wonen\r\nmaan|draait rond de aarde|meer tekst\r\nzon|\r\n";

} // namespace

// The glossary's word list and its two screens. The screens read the word list under the
// current directory, so each screen test works in a folder of its own with its own list.
class TestGlossary : public QObject
{
    Q_OBJECT

    QTemporaryDir m_current;
    // The current directory belongs to the whole process, so the old one is kept here and put back
    // before m_current is destroyed and removes its folder.
    QString m_startDirectory;

    // Replaces the word list with exactly these bytes. Text beyond ASCII has to be passed in as
    // Windows-1252, since nothing is encoded here.
    void writeWordList(const QByteArray &bytes)
    {
        QDir(m_current.path()).mkpath(QStringLiteral("Data"));
        QFile file(m_current.filePath(QStringLiteral("Data/woordenlijst.txt")));
        // A failing QVERIFY marks the test as failed but returns from this helper only; the
        // calling test goes on to its next line.
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // Opened without QIODevice::Text, so CR LF and bare LF reach the disk as given. The bytes
        // are flushed when the QFile goes out of scope, which is before any glossary is opened.
        file.write(bytes);
    }

    static SimpleCombo *combo(Screen *glossary) { return glossary->controlAs<SimpleCombo>(QStringLiteral("cboZoek")); }
    static QLineEdit *typingLine(Screen *glossary) { return combo(glossary)->typingLine(); }
    static QPlainTextEdit *meaningBox(Screen *glossary)
    {
        return glossary->controlAs<QPlainTextEdit>(QStringLiteral("txtZoek1"));
    }
    // Says nothing about the meaning box, so it holds both before ZOEKEN is pressed and after the
    // meaning is shown.
    static bool promptShown(Screen *glossary)
    {
        const bool labels = glossary->control("lblZoek")->isVisible() && glossary->control("lblZoek2")->isVisible();
        QWidget *button = glossary->control("cmdZoek");
        return labels && button->isVisible() && button->isEnabled();
    }
    // Stricter than the opposite of promptShown(): both labels, the button and the box must be
    // hidden, the button also disabled and the box also emptied. Since isVisible() is false for
    // each child of a hidden window, the answer means something only while the glossary itself is
    // shown.
    static bool nothingShown(Screen *glossary)
    {
        QWidget *button = glossary->control("cmdZoek");
        return !glossary->control("lblZoek")->isVisible() && !glossary->control("lblZoek2")->isVisible()
               && !button->isVisible() && !button->isEnabled() && !meaningBox(glossary)->isVisible()
               && meaningBox(glossary)->toPlainText().isEmpty();
    }
    // Clicks a word in the list, as the child does.
    static void clickWord(Screen *glossary, int row)
    {
        ListBox *list = combo(glossary)->list();
        const QModelIndex index = list->model()->index(row, 0);
        // The row must lie inside the viewport before its rectangle is taken, or the click at the
        // rectangle's centre would miss it. This matters for rows further down a long list.
        list->scrollTo(index);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(index).center());
    }
    static QList<RecordedMessages::Message> sorries(TestRuntime &run)
    {
        // Collected anew at each call, so a test that wants only later warnings must clear the
        // messages or compare counts. The result is a copy that does not grow with later messages.
        QList<RecordedMessages::Message> found;
        for (const auto &message : run.messages().all())
            if (message.title == SorryTitle)
                found.append(message);
        return found;
    }
    // A page with a glossary button, and the glossary opened over it.
    static Screen *openGlossary(TestRuntime &run, const QString &page = QStringLiteral("frmMars3c"))
    {
        Screen *screen = run.navigator().openFresh(page);
        // Pages name their glossary button in one of two ways; a null answer for imgInfo1 selects
        // imgWoordenlijst.
        screen->clickControl(screen->control(QStringLiteral("imgInfo1")) ? QStringLiteral("imgInfo1")
                                                                         : QStringLiteral("imgWoordenlijst"));
        // The child's first click comes a moment after the glossary is shown, not as the
        // second half of the double-click that opened it.
        run.clock().advance(QGuiApplication::styleHints()->mouseDoubleClickInterval());
        // Null when the glossary is not loaded, so a test that doubts the opening checks the
        // pointer before using it.
        return run.navigator().loadedSharedInstance(QStringLiteral("frmWoordenlijst"));
    }

private slots:
    void initTestCase()
    {
        // Has to be read before the next line changes the current directory, or cleanupTestCase()
        // would "restore" the temporary folder.
        m_startDirectory = QDir::currentPath();
        QVERIFY(QDir::setCurrent(m_current.path()));
    }
    void cleanupTestCase() { QDir::setCurrent(m_startDirectory); }
    // Without this a list left by an earlier test would still be there, and missingWordList()
    // would find words. The result is ignored because there is often no file to remove.
    void init() { QFile::remove(m_current.filePath(QStringLiteral("Data/woordenlijst.txt"))); }

    // ---- the reader, without a window

    void readerSplitsLines_data()
    {
        // Words and meanings are parallel lists: the entry at index i of one belongs to index i of
        // the other, and an entry without a meaning holds an empty string there.
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("words");
        QTest::addColumn<QStringList>("meanings");
        // The meaning ends at a second separator: "maan|draait rond de aarde|meer tekst" gives
        // "draait rond de aarde", and "meer tekst" is dropped. "zon|" stays an entry, with an
        // empty meaning.
        QTest::newRow("three lines: meaning, second separator, none")
            << ThreeLines << QStringList{"aarde", "maan", "zon"}
            << QStringList{"de planeet waarop wij wonen", "draait rond de aarde", ""};
        QTest::newRow("LF line ends, last line without one")
            << QByteArray("as|een lijn\nbaan|een weg") << QStringList{"as", "baan"} << QStringList{"een lijn", "een weg"};
        // Only the line end is taken off. The spaces around word and meaning stay, so " korst "
        // keeps both of its spaces.
        QTest::newRow("nothing trimmed") << QByteArray(" korst | de buitenste laag \r\n") << QStringList{" korst "}
                                         << QStringList{" de buitenste laag "};
        // Skipped lines leave no gap: six line ends here give two entries, at indexes 0 and 1.
        QTest::newRow("empty lines skipped") << QByteArray("a|1\r\n\r\n\nb|2\r\n\r\n") << QStringList{"a", "b"}
                                             << QStringList{"1", "2"};
        QTest::newRow("line without separator: word without meaning")
            << QByteArray("komeet\r\nkern|het binnenste") << QStringList{"komeet", "kern"} << QStringList{"", "het binnenste"};
        // Neither sorted nor merged, so an index in the list matches the order of the file's
        // entries. The screen test with two equal words depends on this.
        QTest::newRow("duplicates and file order kept") << QByteArray("zon|ster\r\nas|lijn\r\nas|as van een wiel\r\n")
                                                        << QStringList{"zon", "as", "as"}
                                                        << QStringList{"ster", "lijn", "as van een wiel"};
        // A line with only the separator in front still counts as an entry, unlike an empty line.
        QTest::newRow("empty word") << QByteArray("|zonder woord") << QStringList{""} << QStringList{"zonder woord"};
        QTest::newRow("empty file") << QByteArray() << QStringList{} << QStringList{};
    }
    void readerSplitsLines()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, words);
        QFETCH(QStringList, meanings);
        const WordList list = WordList::parse(bytes);
        QCOMPARE(list.words(), words);
        QCOMPARE(list.meanings(), meanings);
    }

    void readerDecodesWindows1252_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        // The literal is split after \xef because a hex escape takes in each hex digit that
        // follows: "\xefef" would be read as one number too large for a char. In "\xebn" the n
        // ends the escape by itself.
        QTest::newRow("e acute, e and i diaeresis") << QByteArray("caf\xe9 zee\xebn na\xef" "ef") << QStringLiteral("café zeeën naïef");
        QTest::newRow("euro sign and curly quotes") << QByteArray("\x80 5 \x93ja\x94") << QStringLiteral("€ 5 “ja”");
        QTest::newRow("undefined byte") << QByteArray("a\x81z") << QStringLiteral("a\uFFFDz");
        // The length is given because a QByteArray built from a plain char pointer would stop at
        // the NUL and hold only "a".
        QTest::newRow("NUL byte") << QByteArray("a\0z", 3) << QStringLiteral("a\uFFFDz");
    }
    void readerDecodesWindows1252()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        // The same bytes stand on both sides of the separator, so one row checks the decoding of
        // words and of meanings.
        const WordList list = WordList::parse(bytes + "|" + bytes);
        QCOMPARE(list.words(), QStringList{text});
        QCOMPARE(list.meanings(), QStringList{text});
    }

    // The 32 bytes where the code page differs from Latin-1, each against its character as
    // the code page defines it; the five it leaves undefined are read as U+FFFD.
    void highBytesFollowTheCodePage_data()
    {
        QTest::addColumn<int>("byte");
        QTest::addColumn<int>("character");
        const int undefined = 0xFFFD;
        const std::pair<int, int> table[] = {
            {0x80, 0x20AC}, {0x81, undefined}, {0x82, 0x201A}, {0x83, 0x0192}, // €, -, ‚, ƒ
            {0x84, 0x201E}, {0x85, 0x2026}, {0x86, 0x2020}, {0x87, 0x2021},    // „, …, †, ‡
            {0x88, 0x02C6}, {0x89, 0x2030}, {0x8A, 0x0160}, {0x8B, 0x2039},    // ˆ, ‰, Š, ‹
            {0x8C, 0x0152}, {0x8D, undefined}, {0x8E, 0x017D}, {0x8F, undefined}, // Œ, -, Ž, -
            {0x90, undefined}, {0x91, 0x2018}, {0x92, 0x2019}, {0x93, 0x201C}, // -, ‘, ’, “
            {0x94, 0x201D}, {0x95, 0x2022}, {0x96, 0x2013}, {0x97, 0x2014},    // ”, •, –, —
            {0x98, 0x02DC}, {0x99, 0x2122}, {0x9A, 0x0161}, {0x9B, 0x203A},    // ˜, ™, š, ›
            {0x9C, 0x0153}, {0x9D, undefined}, {0x9E, 0x017E}, {0x9F, 0x0178}, // œ, -, ž, Ÿ
        };
        // Each row is named after its byte in hex and its character, so a failure names the exact
        // entry, such as "0x80 €" or "0x81 undefined".
        for (const auto &[byte, character] : table)
            QTest::newRow(qPrintable(QStringLiteral("0x%1 %2").arg(byte, 0, 16).arg(
                              character == undefined ? QStringLiteral("undefined") : QString(QChar(character)))))
                << byte << character;
    }
    void highBytesFollowTheCodePage()
    {
        QFETCH(int, byte);
        QFETCH(int, character);
        // The letters on both sides show whether a byte is dropped or takes its neighbour along:
        // 0x80 must give "a€z", three characters from three bytes.
        const QByteArray bytes = "a" + QByteArray(1, char(byte)) + "z";
        const QString text = QStringLiteral("a") + QChar(character) + QStringLiteral("z");
        const WordList list = WordList::parse(bytes + "|" + bytes);
        QCOMPARE(list.words(), QStringList{text});
        QCOMPARE(list.meanings(), QStringList{text});
        // The word list is written through the same table: each character back to its byte.
        bool ok = false;
        const QByteArray encoded = Windows1252::encode(text, &ok);
        // Undefined bytes do not survive the way back: 0x81 is read as U+FFFD, and encoding that
        // gives "?" with ok set to false. So the result has to be judged by ok, because a "?" may
        // also be a real question mark.
        if (character == 0xFFFD) {
            QVERIFY2(!ok, "U+FFFD has no byte in the code page");
            QCOMPARE(encoded, QByteArray("a?z"));
        } else {
            QVERIFY2(ok, "every defined character has its byte");
            QCOMPARE(encoded, bytes);
        }
    }

    void codePageRoundTrip()
    {
        // Zero is left out because the NUL row above expects it to be read as U+FFFD, which has no
        // byte to return to.
        for (int byte = 1; byte < 256; ++byte) {
            const QByteArray one(1, char(byte));
            const QString decoded = Windows1252::decode(one);
            bool ok = false;
            const QByteArray encoded = Windows1252::encode(decoded, &ok);
            const bool undefined = byte == 0x81 || byte == 0x8D || byte == 0x8F || byte == 0x90 || byte == 0x9D;
            // The two flags must be opposites: for 0x41 undefined is false and ok must be true,
            // for 0x8D undefined is true and ok must be false.
            QVERIFY2(ok != undefined, qPrintable(QString::number(byte, 16)));
            if (!undefined)
                QCOMPARE(encoded, one);
        }
        // Starts as true so that the check below passes only if encode() itself sets it to false.
        bool ok = true;
        QCOMPARE(Windows1252::encode(QStringLiteral("π"), &ok), QByteArray("?"));
        QVERIFY(!ok);
    }

    void readerFailures()
    {
        const WordList missing = WordList::read(m_current.filePath(QStringLiteral("nergens/woordenlijst.txt")));
        QCOMPARE(missing.status(), WordList::Status::Missing);
        QCOMPARE(missing.size(), 0);
        // A folder exists but cannot be opened and read as a file, which sets Unreadable apart
        // from Missing. Both leave an empty list, so only the status tells them apart.
        const WordList folder = WordList::read(m_current.path());
        QCOMPARE(folder.status(), WordList::Status::Unreadable);
        QCOMPARE(folder.size(), 0);
    }

    void moreThan32767EntriesStayApart()
    {
        QByteArray bytes;
        for (int i = 0; i < 40000; ++i)
            bytes += "woord" + QByteArray::number(i) + "|betekenis " + QByteArray::number(i) + "\r\n";
        const WordList list = WordList::parse(bytes);
        QCOMPARE(list.size(), 40000);
        // The indexes lie around 32767, the largest signed 16-bit number, where 32768 would wrap
        // round to -32768. Each entry carries its own number, so a wrong index shows up as a wrong
        // text.
        for (int i : {32766, 32767, 32768, 39999}) {
            QCOMPARE(list.words()[i], QStringLiteral("woord%1").arg(i));
            QCOMPARE(list.meanings()[i], QStringLiteral("betekenis %1").arg(i));
        }
    }

    void twentyMegabyteLine()
    {
        // 20,971,520 bytes in a single meaning. The reader must keep the full length, since any
        // shortening is left to the screen, and must still find the short line that follows.
        const QByteArray huge(20 * 1024 * 1024, 'x');
        const WordList list = WordList::parse("lang|" + huge + "\r\nkort|gewoon\r\n");
        QCOMPARE(list.words(), (QStringList{"lang", "kort"}));
        QCOMPARE(list.meanings()[0].size(), huge.size());
        QCOMPARE(list.meanings()[1], QStringLiteral("gewoon"));
    }

    // ---- the generated word list

    void generatedWordList()
    {
        // Reads the list in the distribution folder by its full path, so the temporary current
        // directory and its own list play no part here.
        QFile file(QStringLiteral(KORVALINDE_DIST_DIR "/Data/woordenlijst.txt"));
        QVERIFY2(file.open(QIODevice::ReadOnly), "the asset generator makes the word list");
        const QByteArray bytes = file.readAll();
        QList<QByteArray> lines = bytes.split('\n');
        // Splitting at LF leaves one empty piece after the final line end: "a\r\nb\r\n" becomes
        // "a\r", "b\r" and "". takeLast() checks that piece and also removes it, so the loop below
        // sees only entries.
        QVERIFY2(lines.takeLast().isEmpty(), "the last line ends in CR LF too");
        QVERIFY2(lines.size() >= 300, qPrintable(QStringLiteral("%1 entries").arg(lines.size())));
        QStringList words;
        for (const QByteArray &line : lines) {
            // The count rules out a stray CR in the middle of a line, which endsWith() alone would
            // let through.
            QVERIFY2(line.endsWith('\r') && line.count('\r') == 1, "every line ends in CR LF: " + line);
            QVERIFY2(line.count('|') == 1, "one separator between word and meaning: " + line);
            const QString text = Windows1252::decode(line);
            QVERIFY2(!text.contains(QChar(0xFFFD)), "only bytes that Windows-1252 defines: " + line);
            words.append(text.section(QLatin1Char('|'), 0, 0));
            // The line still ends in its CR, and that counts in the size: a meaning of ten
            // characters gives 11 and passes, one of nine gives 10 and fails.
            QVERIFY2(text.section(QLatin1Char('|'), 1).size() > 10, "every word has a meaning: " + line);
        }
        QVERIFY2(words.contains(QStringLiteral("zeeën (maan)")), "accented words come through the code page");
        // Alphabetical as a child looks words up: capitals and accents do not count.
        const auto key = [](const QString &word) {
            // Form D splits an accented letter into the letter and a combining mark, and the marks
            // are then left out: "Zeeën" becomes "zeeen". Spaces and punctuation stay and take
            // part in the order.
            QString folded;
            for (const QChar c : word.normalized(QString::NormalizationForm_D))
                if (c.category() != QChar::Mark_NonSpacing)
                    folded.append(c.toLower());
            return folded;
        };
        // Equal neighbours are allowed, so a word may occur twice or differ from the next one only
        // in capitals or accents.
        for (qsizetype i = 1; i < words.size(); ++i)
            QVERIFY2(key(words[i - 1]) <= key(words[i]), qPrintable(words[i - 1] + " before " + words[i]));

        // Hard words of the pages, each of which the pages use, and the list explains.
        QString pageTexts;
        // Looks in this one folder only, because no flag for subfolders is given.
        QDirIterator screens(QStringLiteral(KORVALINDE_SOURCE_DIR "/content/screens"), {"*.json"});
        while (screens.hasNext()) {
            QFile screen(screens.next());
            QVERIFY(screen.open(QIODevice::ReadOnly));
            // A file without a "controls" array adds nothing and raises no error; a word found
            // only there would then fail the check on the page texts. The line end after each text
            // keeps two neighbouring controls from joining into a word that neither contains.
            for (const QJsonValue control : QJsonDocument::fromJson(screen.readAll()).object().value("controls").toArray())
                pageTexts += control.toObject().value("text").toString().toLower() + QLatin1Char('\n');
        }
        const QStringList hardWords = {"atmosfeer", "baan", "dwergplaneet", "komeet", "korst", "mantel", "rotatie",
                                       "verduistering", "zonsverduistering", "kernschaduw", "halfschaduw", "evenaar",
                                       "kernfusie", "protuberans", "corona", "planetoïde", "kuipergordel", "gasreus",
                                       "zwaartekracht", "telescoop", "ruimtesonde", "broeikaseffect", "getijden",
                                       "omlooptijd", "krater", "schijngestalten", "gletsjer", "meteoriet"};
        for (const QString &word : hardWords) {
            // The two checks differ in strictness. In the page texts a word may be part of a
            // longer one, so "verduistering" is also found inside "zonsverduistering"; in the word
            // list it must be a whole entry, apart from capitals.
            QVERIFY2(pageTexts.contains(word), qPrintable(word + " is a word of the pages"));
            QVERIFY2(words.contains(word, Qt::CaseInsensitive), qPrintable(word + " is missing from the word list"));
        }
    }

    // ---- the glossary screen

    void threeLineExample()
    {
        writeWordList(ThreeLines);
        TestRuntime run(QStringLiteral(KORVALINDE_DIST_DIR));
        Screen *glossary = openGlossary(run);
        QVERIFY(glossary);
        QCOMPARE(glossary->windowTitle(), QStringLiteral("  KORVALINDE  -  WOORDENLIJST"));
        QCOMPARE(combo(glossary)->list()->entries(), (QStringList{"aarde", "maan", "zon"}));
        QVERIFY2(typingLine(glossary)->text().isEmpty() && nothingShown(glossary), "it opens with nothing chosen");

        clickWord(glossary, 1);
        // The meaning is already in the box while the box is still hidden; pressing ZOEKEN only
        // has to show it.
        QCOMPARE(meaningBox(glossary)->toPlainText(), QStringLiteral("draait rond de aarde"));
        QCOMPARE(typingLine(glossary)->text(), QStringLiteral("maan"));
        QVERIFY2(promptShown(glossary) && !meaningBox(glossary)->isVisible(), "choosing shows the prompt, not the meaning");
        glossary->clickControl("cmdZoek");
        QVERIFY(meaningBox(glossary)->isVisible());

        // Row 2 is "zon", the entry without a meaning, so choosing it brings the warning instead
        // of the prompt.
        clickWord(glossary, 2);
        const auto warnings = sorries(run);
        QCOMPARE(warnings.size(), 1);
        QCOMPARE(warnings.first().text, SorryText);
        QCOMPARE(warnings.first().icon, Messages::Icon::Warning);
        QVERIFY2(typingLine(glossary)->text().isEmpty(), "the warning empties the typing line");
        QVERIFY2(nothingShown(glossary), "and hides the prompt, the button and the meaning");
        // Counts messages of every title, so nothing else was shown besides the one warning.
        QCOMPARE(run.messages().all().size(), 1);
    }

    void typingAfterMeaningHidesIt()
    {
        writeWordList(ThreeLines);
        TestRuntime run(QStringLiteral(KORVALINDE_DIST_DIR));
        Screen *glossary = openGlossary(run);
        clickWord(glossary, 0);
        glossary->clickControl("cmdZoek");
        QVERIFY(meaningBox(glossary)->isVisible());
        // Ctrl+A selects "aarde", so the next letters replace it instead of being added to it.
        QTest::keyClick(typingLine(glossary), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(typingLine(glossary), "MA");
        QVERIFY2(nothingShown(glossary), "typing hides the meaning, the prompt and the button");
        // "MA" marks row 1, "maan", by its first letters and whatever the capitals, although
        // nothing has been chosen yet.
        QCOMPARE(combo(glossary)->list()->currentRow(), 1);
        QVERIFY2(sorries(run).isEmpty(), "typing alone never shows a meaning or a warning");
        QTest::keyClicks(typingLine(glossary), "x");
        // "MAx" begins no word in the list, so the mark is taken away and not left on the last
        // match.
        QCOMPARE(combo(glossary)->list()->currentRow(), -1);
    }

    void secondWordWhileMeaningShown()
    {
        writeWordList(ThreeLines);
        TestRuntime run(QStringLiteral(KORVALINDE_DIST_DIR));
        Screen *glossary = openGlossary(run);
        clickWord(glossary, 0);
        glossary->clickControl("cmdZoek");
        // ZOEKEN is not pressed again: with the box already open, choosing a word replaces its
        // text at once, unlike the first choice after opening.
        clickWord(glossary, 1);
        QVERIFY2(meaningBox(glossary)->isVisible(), "the box stays shown");
        QCOMPARE(meaningBox(glossary)->toPlainText(), QStringLiteral("draait rond de aarde"));
        QVERIFY(promptShown(glossary));
    }

    void keysChooseWords()
    {
        writeWordList(ThreeLines);
        TestRuntime run(QStringLiteral(KORVALINDE_DIST_DIR));
        Screen *glossary = openGlossary(run);
        // With nothing chosen the first Down goes to row 0 and the next one to row 1.
        QTest::keyClick(typingLine(glossary), Qt::Key_Down);
        QCOMPARE(typingLine(glossary)->text(), QStringLiteral("aarde"));
        QVERIFY2(promptShown(glossary), "a key in the typing line chooses, without counting as typing");
        QTest::keyClick(typingLine(glossary), Qt::Key_Down);
        QCOMPARE(meaningBox(glossary)->toPlainText(), QStringLiteral("draait rond de aarde"));
        QTest::keyClick(typingLine(glossary), Qt::Key_Return);
        QVERIFY2(meaningBox(glossary)->isVisible(), "Enter presses ZOEKEN");
        // End jumps to the last row, "zon", which has no meaning. A choice by key must therefore
        // warn just as a click does.
        QTest::keyClick(typingLine(glossary), Qt::Key_End);
        QCOMPARE(sorries(run).size(), 1);
    }

    void duplicatesKeepTheirMeanings()
    {
        writeWordList("as|de lijn waarrond een planeet draait\r\nas|wat overblijft na een vuur\r\n");
        TestRuntime run(QStringLiteral(KORVALINDE_DIST_DIR));
        Screen *glossary = openGlossary(run);
        QCOMPARE(combo(glossary)->list()->count(), 2);
        // Both rows read "as", so the meaning has to be found by row. A search by word would stop
        // at the first entry and already fail on this click.
        clickWord(glossary, 1);
        QCOMPARE(meaningBox(glossary)->toPlainText(), QStringLiteral("wat overblijft na een vuur"));
        clickWord(glossary, 0);
        QCOMPARE(meaningBox(glossary)->toPlainText(), QStringLiteral("de lijn waarrond een planeet draait"));
    }

    void leavingReadsAnewOpeningKeepsState()
    {
        writeWordList(ThreeLines);
        TestRuntime run(QStringLiteral(KORVALINDE_DIST_DIR));
        Screen *glossary = openGlossary(run, QStringLiteral("frmMars3c"));
        clickWord(glossary, 0);
        glossary->clickControl("cmdZoek");

        // Opened again from another screen without leaving: the same glossary, as it was left.
        writeWordList("komeet|een bol van ijs en stof\r\n");
        Screen *again = openGlossary(run, QStringLiteral("frmKijken2"));
        QCOMPARE(again, glossary);
        QCOMPARE(run.front(), glossary);
        // Still the three old entries, although the file now holds one: bringing a loaded glossary
        // back to the front does not read the file.
        QCOMPARE(combo(glossary)->list()->count(), 3);
        QCOMPARE(typingLine(glossary)->text(), QStringLiteral("aarde"));
        QVERIFY(meaningBox(glossary)->isVisible() && promptShown(glossary));

        // Left and opened again: the file is read anew and nothing is chosen.
        glossary->clickControl("imgVerder");
        TestRuntime::settle();
        // The old glossary is no longer loaded from here on, so the rest of the test uses only the
        // pointer to the fresh one.
        QVERIFY(!run.navigator().loadedSharedInstance("frmWoordenlijst"));
        Screen *fresh = openGlossary(run, QStringLiteral("frmKijken2"));
        QCOMPARE(combo(fresh)->list()->entries(), QStringList{"komeet"});
        QVERIFY(typingLine(fresh)->text().isEmpty() && nothingShown(fresh));
    }

    void helpAndBack()
    {
        writeWordList(ThreeLines);
        TestRuntime run(QStringLiteral(KORVALINDE_DIST_DIR));
        Screen *glossary = openGlossary(run);
        clickWord(glossary, 1);
        glossary->clickControl("imgHelp");
        Screen *help = run.front();
        QCOMPARE(help->screenName(), QStringLiteral("frmHelp2"));
        QVERIFY2(!glossary->isVisible() && run.navigator().loadedScreens().contains(glossary), "hidden, still loaded");
        QCOMPARE(help->windowTitle(), QStringLiteral("Hulp bij het gebruik van :   KORVALINDE  -  WOORDENLIJST"));
        const QStringList lines = help->controlAs<QPlainTextEdit>("Text1")->toPlainText().split(QLatin1Char('\n'));
        // Sixteen pieces come from fifteen line ends; the last piece is empty because the text
        // ends in a line end.
        QCOMPARE(lines.size(), 16);
        QCOMPARE(lines.first(), QStringLiteral("ALS ER EEN SORRY-BERICHTJE VERSCHIJNT :"));
        QCOMPARE(lines[8], QStringLiteral("- Als alles goed gaat, verschijnt de knop \"ZOEKEN\". Je kan met de"));
        QCOMPARE(lines[14], QStringLiteral("Veel succes !"));
        QVERIFY(lines[1].isEmpty() && lines[13].isEmpty() && lines[15].isEmpty());
        QCOMPARE(help->focusWidget(), help->control("cmdEinde"));
        // The page beneath takes no click while the help is open.
        QCOMPARE(QApplication::activeModalWidget(), help);
        // The page was loaded before the glossary and the help, and stands first in the list.
        Screen *page = run.navigator().loadedScreens().first();
        QCOMPARE(page->screenName(), QStringLiteral("frmMars3c"));
        run.clock().advance(1000);
        QWidget *button = page->control("imgVerder");
        // The click goes to the native window and not to the button, because QTest delivers a
        // click on a widget straight to it, past the modal help. mapTo() turns the button's centre
        // into window coordinates.
        QTest::mouseClick(button->window()->windowHandle(), Qt::LeftButton, {},
                          button->mapTo(button->window(), button->rect().center()));
        TestRuntime::settle();
        // Had the click come through, imgVerder would have acted on the page beneath; instead the
        // help is still in front and the page still loaded.
        QCOMPARE(run.front(), help);
        QVERIFY(run.navigator().loadedScreens().contains(page));

        QCOMPARE(help->controlAs<QPushButton>("cmdEinde")->shortcut(), QKeySequence(Qt::ALT | Qt::Key_S));
        help->clickControl("cmdEinde");
        TestRuntime::settle();
        QCOMPARE(run.front(), glossary);
        // Closing the help unloads it, whereas the glossary was only hidden and so kept its chosen
        // word.
        QVERIFY(!run.navigator().loadedSharedInstance("frmHelp2"));
        QCOMPARE(typingLine(glossary)->text(), QStringLiteral("maan"));
        QVERIFY2(promptShown(glossary), "the glossary comes back as it was left");
    }

    void missingWordList()
    {
        // No list is written here, and init() has removed any earlier one, so the glossary opens
        // without its file.
        TestRuntime run(QStringLiteral(KORVALINDE_DIST_DIR));
        Screen *glossary = openGlossary(run);
        QVERIFY(glossary && glossary->isVisible());
        QCOMPARE(combo(glossary)->list()->count(), 0);
        QCOMPARE(run.messages().all().size(), 1);
        QVERIFY2(run.messages().all().first().text.contains("woordenlijst"), qPrintable(run.messageLog()));
        // Typing and the Down key must cope with a list of no rows: there is no word to mark or
        // choose, and no prompt may appear.
        QTest::keyClicks(typingLine(glossary), "zon");
        QTest::keyClick(typingLine(glossary), Qt::Key_Down);
        QVERIFY(nothingShown(glossary));
    }

    // Enter on typed letters shows the meaning of the word they mark; letters that mark no
    // word get a short answer, and the child types on.
    void enterOnTypedWords_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("meaning"); // empty: the word is not in the list
        QTest::newRow("whole word") << "maan" << "draait rond de aarde";
        QTest::newRow("first letters, other case") << "MA" << "draait rond de aarde";
        QTest::newRow("not in the list") << "komeet" << "";
    }
    void enterOnTypedWords()
    {
        QFETCH(QString, typed);
        QFETCH(QString, meaning);
        writeWordList(ThreeLines);
        TestRuntime run(QStringLiteral(KORVALINDE_DIST_DIR));
        Screen *glossary = openGlossary(run);
        // Only what typing and Enter bring up may count below, so messages from the opening are
        // cleared first.
        run.messages().clear();
        QTest::keyClicks(typingLine(glossary), typed);
        QTest::keyClick(typingLine(glossary), Qt::Key_Return);
        if (meaning.isEmpty()) {
            QCOMPARE(run.messages().all().size(), 1);
            QCOMPARE(run.messages().all().first().title, QStringLiteral("Niet gevonden"));
            QVERIFY2(run.messages().all().first().text.contains(typed), "the answer names the typed word");
            QVERIFY(!meaningBox(glossary)->isVisible());
            // The focus must still be in the typing line, or the child would have to click there
            // before typing on.
            QCOMPARE(glossary->focusWidget(), typingLine(glossary));
        } else {
            QVERIFY2(meaningBox(glossary)->isVisible(), "Enter shows the meaning");
            QCOMPARE(meaningBox(glossary)->toPlainText(), meaning);
            QVERIFY2(run.messages().all().isEmpty(), qPrintable(run.messageLog()));
        }
    }

    void hugeLineShownCutShort()
    {
        const QByteArray huge(20 * 1024 * 1024, 'x');
        // Word and meaning are 20 MiB each, with an ordinary entry on either side to show that the
        // rows around the huge one still work.
        writeWordList("aarde|planeet\r\n" + huge + "|" + huge + "\r\nzon|ster\r\n");
        TestRuntime run(QStringLiteral(KORVALINDE_DIST_DIR));
        Screen *glossary = openGlossary(run);
        ListBox *list = combo(glossary)->list();
        QCOMPARE(list->count(), 3);
        // The row's own data is short, so the list view never has to lay out the full word. The
        // limits here and below are upper bounds, not the exact lengths at which the text is cut.
        QVERIFY2(list->model()->index(1, 0).data().toString().size() < 1000, "a list row shows the start of the word");
        clickWord(glossary, 1);
        QTest::keyClick(typingLine(glossary), Qt::Key_Return);
        QVERIFY(meaningBox(glossary)->isVisible());
        const QString shown = meaningBox(glossary)->toPlainText();
        QVERIFY2(shown.startsWith("xxxx") && shown.size() < 10000, "the meaning box shows the start of the meaning");
        clickWord(glossary, 2);
        QCOMPARE(meaningBox(glossary)->toPlainText(), QStringLiteral("ster"));
    }

    void bigWordListStaysReachable()
    {
        QByteArray bytes;
        for (int i = 0; i < 40000; ++i)
            bytes += "woord" + QByteArray::number(i) + "|betekenis " + QByteArray::number(i) + "\r\n";
        writeWordList(bytes);
        TestRuntime run(QStringLiteral(KORVALINDE_DIST_DIR));
        Screen *glossary = openGlossary(run);
        // Reaches entry 40000 in one key press; its index 39999 lies beyond the signed 16-bit
        // range.
        QTest::keyClick(typingLine(glossary), Qt::Key_End);
        QCOMPARE(typingLine(glossary)->text(), QStringLiteral("woord39999"));
        QCOMPARE(meaningBox(glossary)->toPlainText(), QStringLiteral("betekenis 39999"));
        // The exact word must win over longer ones with the same beginning: "woord32770" to
        // "woord32779" are in the list too, further down. setText() sends no key presses, so the
        // mark has to follow the changed text itself.
        typingLine(glossary)->setText(QStringLiteral("woord3277"));
        QCOMPARE(combo(glossary)->list()->currentRow(), 3277);
    }
};

// The class with Q_OBJECT is defined in a source file and not in a header, so its moc output has
// to be included here, after the class.
KORVALINDE_OFFSCREEN_TEST_MAIN(TestGlossary)
#include "tst_glossary.moc"
