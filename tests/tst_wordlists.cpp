// The glossary's word list in the other languages: the asset generator's builder (its
// order, its fall-back to Dutch, its choice between two entries for one word, its checks),
// the catalogue it reads the entries from, and the lists it made into the program's folder.

#include "glossary/windows1252.h"
#include "glossary/wordlist.h"
#include "translations.h"
#include "wordlist/wordlistbuilder.h"

#include <QCollator>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// "word\ttranslated line" pairs as the builder's catalogue.
WordListBuilder::Lookup lookupOf(const QStringList &pairs)
{
    // The first field before the tab becomes the key and the rest of the string the value, so
    // "aarde\tTerre|la planète" maps "aarde" to "Terre|la planète". If two pairs share a word, the
    // later one replaces the earlier.
    QHash<QString, QString> table;
    for (const QString &pair : pairs)
        table.insert(pair.section(QLatin1Char('\t'), 0, 0), pair.section(QLatin1Char('\t'), 1));
    // The function takes its own copy of the table, because it is called after this one has
    // returned. It ignores the Dutch line, its second argument, and gives an empty string for a
    // word without a pair. That is how a row leaves an entry untranslated.
    return [table](const QString &word, const QString &) { return table.value(word); };
}

// Splitting "a|b\r\nc|d\r\n" at LF gives "a|b\r", "c|d\r" and an empty tail. The tail is skipped
// and one CR is cut from each of the others, leaving two lines. A line that ends in a bare LF
// reads the same here, so callers must check the line ends on the bytes themselves.
QStringList linesOf(const QByteArray &bytes)
{
    QStringList lines;
    for (const QByteArray &line : bytes.split('\n'))
        if (!line.isEmpty())
            lines.append(Windows1252::decode(line.chopped(line.endsWith('\r') ? 1 : 0)));
    return lines;
}

} // namespace

// Qt Test runs the private slots as tests and pairs a slot ending in _data with the test of that
// name. The first two tests work in memory, the catalogue test in a temporary folder, and the last
// one on files that must have been generated beforehand.
class TestWordLists : public QObject
{
    Q_OBJECT

private slots:
    // Each row must stream its values in the order of these columns, and QFETCH finds them by the
    // same names and types. The Dutch lines stand out of order on purpose, so that a list passed
    // through unsorted fails.
    void translatedLists_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QStringList>("dutch");
        QTest::addColumn<QStringList>("translations");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<int>("notes");
        // The language's own order: accents do not count, and œ sorts as "oe".
        QTest::newRow("French order") << "fr_BE"
            << QStringList{"aarde|de planeet", "oog|waarmee je ziet", "nacht|als het donker is",
                           "verduistering|de zon of de maan verdwijnt", "ster|een verre zon", "water|nat"}
            << QStringList{"aarde\tTerre|la planète", "oog\tœil|ce qui voit", "nacht\tnuit|quand il fait noir",
                           "verduistering\téclipse|le Soleil ou la Lune disparaît", "ster\tétoile|un soleil lointain",
                           "water\teau|ce qui mouille"}
            << QStringList{"eau|ce qui mouille", "éclipse|le Soleil ou la Lune disparaît", "étoile|un soleil lointain",
                           "nuit|quand il fait noir", "œil|ce qui voit", "Terre|la planète"}
            << 0;
        // Capitals do not count; an untranslated entry keeps its Dutch line, in the order.
        QTest::newRow("English order, Dutch left") << "en_GB"
            << QStringList{"aarde|de planeet", "maan|draait rond de aarde", "zon|onze ster", "komeet|ijs en stof"}
            << QStringList{"aarde\tEarth|the planet we live on", "maan\tMoon|goes round the Earth",
                           "komeet\tcomet|a ball of ice and dust"}
            << QStringList{"comet|a ball of ice and dust", "Earth|the planet we live on", "Moon|goes round the Earth",
                           "zon|onze ster"}
            << 0;
        // Both translations are the same word apart from the capital, so three Dutch lines give
        // two entries. The one kept comes from "asteroïde", although "planetoïde" is listed first:
        // here the order of the input does not decide. The dropped entry accounts for the one
        // note.
        QTest::newRow("two words for one") << "fr_BE"
            << QStringList{"planetoïde|een kleine rotsbol", "asteroïde|een rotsblok", "ster|een verre zon"}
            << QStringList{"planetoïde\tAstéroïde|un petit corps rocheux", "asteroïde\tastéroïde|un bloc de roche",
                           "ster\tétoile|un soleil lointain"}
            << QStringList{"astéroïde|un bloc de roche", "étoile|un soleil lointain"}
            << 1;
        // "corona" has no translation and would stay in Dutch, but "kroon" translates to that very
        // word. The translated line is kept, the Dutch one goes, and the clash is reported as a
        // note instead of an error.
        QTest::newRow("a translation before a Dutch entry") << "en_GB"
            << QStringList{"corona|de buitenste laag van de zon", "kroon|een krans op het hoofd"}
            << QStringList{"kroon\tcorona|the Sun's outer layer"}
            << QStringList{"corona|the Sun's outer layer"}
            << 1;
    }
    void translatedLists()
    {
        QFETCH(QString, locale);
        QFETCH(QStringList, dutch);
        QFETCH(QStringList, translations);
        QFETCH(QStringList, expected);
        QFETCH(int, notes);
        QString error;
        QStringList said;
        const QByteArray bytes = WordListBuilder::translated(dutch.join(QLatin1Char('\n')), lookupOf(translations),
                                                             QLocale(locale), &error, &said);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QCOMPARE(linesOf(bytes), expected);
        // linesOf() accepts a bare LF, so the CR LF pairs are counted apart. Six expected entries
        // need six pairs, which means that the last line must be ended too.
        QCOMPARE(bytes.count("\r\n"), expected.size());
        // The notes themselves are printed when their number is off, which a plain comparison of
        // the two counts would not show.
        QVERIFY2(said.size() == notes, qPrintable(said.join(QLatin1Char('\n'))));
    }

    void badTranslationsFail_data()
    {
        QTest::addColumn<QString>("translation");
        QTest::newRow("no bar") << "Terre la planète";
        QTest::newRow("two bars") << "Terre|la planète|bleue";
        QTest::newRow("blank after the word") << "Terre |la planète";
        QTest::newRow("no meaning") << "Terre|";
        // The Greek letter has no byte in Windows-1252, while the accented letters in the other
        // rows do. This row therefore fails on the encoding and not on the form of the line.
        QTest::newRow("outside the code page") << "Terre|la planète π";
    }
    // A translation is held to the checks of the Dutch list; the error names the Dutch word.
    void badTranslationsFail()
    {
        QFETCH(QString, translation);
        QString error;
        QStringList notes;
        // Only "aarde" gets the bad line. "zon" has no pair and is a valid Dutch entry, so the
        // error can come from nowhere else.
        const QByteArray bytes = WordListBuilder::translated(QStringLiteral("aarde|de planeet\nzon|onze ster"),
                                                             lookupOf({QStringLiteral("aarde\t") + translation}),
                                                             QLocale(QStringLiteral("fr_BE")), &error, &notes);
        // One bad entry must leave no bytes at all, not a list with that entry missing.
        QVERIFY(bytes.isEmpty());
        QVERIFY2(error.contains(QLatin1String("\"aarde\"")), qPrintable(error));
    }

    // The catalogue compiled from a translator's PO file finds an entry by its Dutch word
    // and line, gives the Dutch back for an empty translation, and knows its language.
    void catalogueFindsEntriesByWord()
    {
        const QString lrelease = QStringLiteral(KORVALINDE_LRELEASE);
        if (!QFile::exists(lrelease))
            QSKIP("Qt's lrelease is not installed");
        QTemporaryDir dir;
        // The folder is named "fr" while the PO header says "fr_BE". The checks on code and locale
        // below expect one of each, so mixing up the two would show.
        QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("fr")));
        QFile po(dir.filePath(QStringLiteral("fr/wordlist.po")));
        QVERIFY(po.open(QIODevice::WriteOnly));
        // With X-Qt-Contexts set, lrelease splits msgctxt at the bar: "wordlist" becomes the
        // context and "aarde" the disambiguation. These are the values that the lookups below pass
        // along with the Dutch line.
        po.write("msgid \"\"\nmsgstr \"\"\n\"Language: fr_BE\\n\"\n\"X-Language: fr_BE\\n\"\n\"Content-Type: text/plain; charset=UTF-8\\n\"\n"
                 "\"X-Qt-Contexts: true\\n\"\n\n"
                 "msgctxt \"wordlist|aarde\"\nmsgid \"aarde|de planeet\"\nmsgstr \"Terre|la planète\"\n\n"
                 "msgctxt \"wordlist|maan\"\nmsgid \"maan|draait rond de aarde\"\nmsgstr \"\"\n");
        // Closing writes out what is still buffered, so lrelease reads the whole file.
        po.close();
        QProcess release;
        release.start(lrelease, {QStringLiteral("-silent"), po.fileName(), QStringLiteral("-qm"),
                                 dir.filePath(QStringLiteral("fr/wordlist.qm"))});
        // This is false when the program could not start as well as when it takes over 30 seconds.
        // The exit code means something only after it has passed.
        QVERIFY(release.waitForFinished(30000));
        QCOMPARE(release.exitCode(), 0);

        Translations translations;
        QString error;
        QVERIFY2(translations.load(dir.path(), &error), qPrintable(error));
        QCOMPARE(translations.languages().size(), 1);
        const Translations::Language &french = translations.languages().first();
        QCOMPARE(french.code, QStringLiteral("fr"));
        QCOMPARE(french.locale.name(), QStringLiteral("fr_BE"));
        bool found = false;
        QCOMPARE(Translations::lookUp(french.wordList.get(), QStringLiteral("wordlist"), QStringLiteral("aarde|de planeet"),
                                      QStringLiteral("aarde"), &found),
                 QStringLiteral("Terre|la planète"));
        QVERIFY(found);
        // The flag is still true from the lookup of "aarde", so the last check passes only if a
        // lookup also clears it when it finds nothing.
        QCOMPARE(Translations::lookUp(french.wordList.get(), QStringLiteral("wordlist"),
                                      QStringLiteral("maan|draait rond de aarde"), QStringLiteral("maan"), &found),
                 QStringLiteral("maan|draait rond de aarde"));
        QVERIFY(!found);
    }

    // Each language's list in the program's folder reads as the glossary reads it, in that
    // language's order, one entry per word.
    void generatedListsFollowTheirLanguage()
    {
        const QDir dist(QStringLiteral(KORVALINDE_DIST_DIR));
        // Lets through names such as "fr" or "fr_BE" and skips folders with capitals or digits in
        // other places, such as "Beeld3".
        static const QRegularExpression code(QStringLiteral("^[a-z]{2,3}(_[A-Z]{2})?$"));
        int lists = 0;
        for (const QString &language : dist.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            QFile file(dist.filePath(language + QStringLiteral("/Data/woordenlijst.txt")));
            if (!code.match(language).hasMatch() || !file.open(QIODevice::ReadOnly))
                continue;
            ++lists;
            const QByteArray bytes = file.readAll();
            // Equal counts mean that no LF stands without its CR, and the ending check covers the
            // last line.
            QVERIFY2(bytes.endsWith("\r\n") && bytes.count("\r\n") == bytes.count('\n'), "every line ends in CR LF");
            const WordList list = WordList::parse(bytes);
            QVERIFY2(list.size() >= 300, qPrintable(QStringLiteral("%1: %2 entries").arg(language).arg(list.size())));
            QCollator collator{QLocale(language)};
            collator.setCaseSensitivity(Qt::CaseInsensitive);
            // Words are kept in lower case, so "Terre" and "terre" count as one, while words that
            // differ by an accent stay apart.
            QSet<QString> words;
            for (qsizetype i = 0; i < list.size(); ++i) {
                const QString &word = list.words()[i];
                QVERIFY2(!word.contains(QChar(0xFFFD)) && !list.meanings()[i].contains(QChar(0xFFFD)),
                         qPrintable(language + ": only bytes that Windows-1252 defines: " + word));
                QVERIFY2(list.meanings()[i].size() > 10, qPrintable(language + ": " + word + " has a meaning"));
                QVERIFY2(!words.contains(word.toLower()), qPrintable(language + ": " + word + " is listed twice"));
                words.insert(word.toLower());
                // The first word has none before it. Equal is allowed because the collator may
                // rank two different words the same; real duplicates were caught above.
                if (i > 0)
                    QVERIFY2(collator.compare(list.words()[i - 1], word) <= 0,
                             qPrintable(language + ": " + list.words()[i - 1] + " before " + word));
            }
        }
        // Folders without a list were passed over, so without this count a run that checked
        // nothing would pass.
        if (lists == 0)
            QSKIP("no language has a word list of its own yet (po/<language>/wordlist.po)");
    }
};

QTEST_GUILESS_MAIN(TestWordLists)
#include "tst_wordlists.moc"
