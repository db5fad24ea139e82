/*
 * Checks which strings of the content definitions are listed as translatable and under which keys,
 * and that translating them leaves the rest alone. DefinitionTexts turns a JSON object or the text
 * of a word list into a list of texts, which the tests flatten to "context|key" strings and
 * compare with the expected ones. For screens a translating function is also passed in, and the
 * translated object is listed, translated back or parsed again. Each test builds its own input, so
 * the tests share no state and can run in any order.
 */
#include "base/contentstore.h"
#include "base/definitiontexts.h"

#include <QDir>
#include <QJsonDocument>
#include <QTest>

namespace {

QJsonObject json(const QByteArray &text)
{
    // Text that is not valid JSON gives an empty object here, not an error, so a typo in a literal
    // below shows up as missing keys.
    return QJsonDocument::fromJson(text).object();
}

// A definition with a text of every kind and, beside each, strings that are no texts.
QJsonObject screenFixture()
{
    QFile file(QStringLiteral(KORVALINDE_SOURCE_DIR "/tests/data/definitiontexts-screen.json"));
    // Ends the whole run: an empty object in place of the fixture would only give confusing
    // differences later.
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(file.fileName()));
    return json(file.readAll());
}

// Keeps the order of the list and any duplicates, so a position in the result is also the position
// of the text in the list it came from.
QStringList keysOf(const QList<TranslatableText> &texts)
{
    QStringList keys;
    for (const TranslatableText &text : texts)
        keys << text.context + QLatin1Char('|') + text.key;
    return keys;
}

// Takes its own copy to sort. Duplicates stay, so comparing two sorted lists ignores the order but
// still notices a text listed twice.
QStringList sorted(QStringList keys)
{
    keys.sort();
    return keys;
}


} // namespace

class TestDefinitionTexts : public QObject
{
    Q_OBJECT

private slots:
    // Every text is found under its screen and control, a number with a separator too; names,
    // files, colours, links, styles and bare numbers are not.
    void screenTextsAreFoundByScreenAndControl()
    {
        const QStringList keys = keysOf(DefinitionTexts::ofScreen(screenFixture()));
        // Array entries keep their own index: help.lines.2 is expected although there is no
        // help.lines.1. Nested arrays give one index per level, as in heights.0.0.
        const QStringList expected{"frmProef|caption", "frmProef|help.title", "frmProef|help.lines.0",
                                   "frmProef|help.lines.2", "frmProef|hotspots.lbl01.name", "frmProef|words.locale",
                                   "frmProef|words.compass.0", "frmProef|words.compass.1", "frmProef|words.heights.0.0",
                                   "frmProef|lbl01.text", "frmProef|lblDiameter.text", "frmProef|lblKoude.text", "frmProef|imgPlaneet.description", "frmProef|imgKnop.tooltip",
                                   "frmProef|imgKnop.spokenName", "frmProef|imgKnop.message.title",
                                   "frmProef|imgKnop.message.lines.0"};
        QCOMPARE(QSet<QString>(keys.begin(), keys.end()), QSet<QString>(expected.begin(), expected.end()));
        // The sets above fold duplicates together; the size shows whether a text was listed twice.
        QCOMPARE(keys.size(), expected.size());
    }

    // A translation replaces the texts and nothing else, and its room is noted for the translator.
    void translationReplacesOnlyTheTexts()
    {
        const QJsonObject dutch = screenFixture();
        const QJsonObject translated = DefinitionTexts::translatedScreen(dutch, [](const TranslatableText &text) {
            return text.dutch + QStringLiteral(" (vertaald)");
        });
        const QList<TranslatableText> before = DefinitionTexts::ofScreen(dutch);
        const QList<TranslatableText> after = DefinitionTexts::ofScreen(translated);
        // Must come before the loop: equal keys mean equal lengths and the same text at each
        // index.
        QCOMPARE(keysOf(after), keysOf(before));
        for (qsizetype i = 0; i < before.size(); ++i)
            QCOMPARE(after[i].dutch, before[i].dutch + QStringLiteral(" (vertaald)"));
        // Undo the translation: what is left must be the Dutch definition, every other field as it was.
        const QJsonObject undone = DefinitionTexts::translatedScreen(translated, [](const TranslatableText &text) {
            // The mark " (vertaald)" is 11 characters long, so "Hier (vertaald)", 15 characters,
            // goes back to "Hier". Change both together.
            return text.dutch.chopped(11);
        });
        QCOMPARE(undone, dutch);
        QCOMPARE(before.at(keysOf(before).indexOf("frmProef|lbl01.text")).note, QStringLiteral("label, 100 x 20 pixels"));
    }

    void otherContentTexts()
    {
        const QJsonObject chrome = json("{\"panelFill\": \"#FFFFC0\", \"glossaryNames\": {\"imgInfo1\": \"WOORDENLIJST\"}, \"variants\": {\"continuing\": {\"buttons\": [{\"name\": \"imgVerder\", \"image\": \"chrome/verder.svg\", \"tooltip\": \"VERDER\", \"action\": \"music\"}]}}}");
        // The key leaves out the "variants" level and names a button by its name, not by its
        // index.
        QCOMPARE(sorted(keysOf(DefinitionTexts::ofChrome(chrome))), sorted({"chrome|glossaryNames.imgInfo1", "chrome|continuing.buttons.imgVerder.tooltip"}));
        const QJsonObject places = json("{\"default\": \"Brussel\", \"places\": [{\"name\": \"Brussel\", \"timeZone\": \"Europe/Brussels\"}, {\"name\": \"Luik\"}]}");
        QCOMPARE(sorted(keysOf(DefinitionTexts::ofPlaces(places))), sorted({"places|Brussel.name", "places|Luik.name"}));
        // The backslashes are escaped twice, for C++ and for JSON: four in the source are one in
        // the path.
        const QJsonObject quiz = json("{\"set\": \"mars\", \"questions\": [{\"id\": \"mars01\", \"level\": 1, \"question\": \"Waar?\", \"answers\": [{\"text\": \"Hier\", \"right\": true}, {\"text\": \"Daar\"}], \"why\": \"Omdat.\", \"screen\": \"frmMars2\", \"keywords\": [\"hier\"], \"picture\": \"\\\\Beeld3\\\\mars04.jpg\"}]}");
        QCOMPARE(sorted(keysOf(DefinitionTexts::ofQuiz(quiz))),
                 sorted({"quiz/mars|mars01.question", "quiz/mars|mars01.answers.0.text", "quiz/mars|mars01.answers.1.text",
                              "quiz/mars|mars01.why", "quiz/mars|mars01.keywords.0"}));
        // Covers a Windows line end, an empty line and a final line end; none of them may add an
        // entry or end up in a text.
        const QList<TranslatableText> words = DefinitionTexts::ofWordList(QStringLiteral("aarde|De derde planeet.\r\n\nmaan|Een bol.\n"));
        // Not sorted, unlike the checks above: the words must come in the order of the lines.
        QCOMPARE(keysOf(words), QStringList({"wordlist|aarde", "wordlist|maan"}));
        // The key is only the word before the bar, but the text to translate is the whole line,
        // word included.
        QCOMPARE(words.first().dutch, QStringLiteral("aarde|De derde planeet."));
    }

    // Every real definition, translated, still reads as a definition with the same controls.
    void everyTranslatedDefinitionStillReads()
    {
        const QString root = QStringLiteral(":/content");
        ContentStore store(root);
        QFile chromeFile(root + QStringLiteral("/chrome.json"));
        QVERIFY(chromeFile.open(QIODevice::ReadOnly));
        // The screen parser takes the chrome catalogue as an argument, so it is read once, before
        // the loop.
        const ChromeCatalogue chrome = ChromeCatalogue::parse(chromeFile.readAll(), chromeFile.fileName());
        const auto mark = [](const TranslatableText &text) { return text.dutch + QStringLiteral(" (vertaald)"); };
        for (const QString &name : store.screenNames()) {
            QFile file(root + QStringLiteral("/screens/") + name + QStringLiteral(".json"));
            QVERIFY(file.open(QIODevice::ReadOnly));
            // Works on the raw JSON of the file, since the store hands out definitions that are
            // already parsed.
            const QJsonObject translated = DefinitionTexts::translatedScreen(QJsonDocument::fromJson(file.readAll()).object(), mark);
            const ScreenDefinition definition = ScreenDefinition::parse(QJsonDocument(translated).toJson(), file.fileName(), chrome);
            const ScreenDefinition &dutch = store.screen(name);
            QCOMPARE(definition.controls.size(), dutch.controls.size());
            // A screen may have no caption; one that is there must carry the mark, which shows
            // that the translation reached the parsed definition.
            QVERIFY2(definition.caption.isEmpty() || definition.caption.endsWith(" (vertaald)"), qPrintable(name));
        }
    }
};

// Runs without a GUI application, so no display is needed; a test here that creates widgets would
// need another main.
QTEST_GUILESS_MAIN(TestDefinitionTexts)
#include "tst_definitiontexts.moc"
