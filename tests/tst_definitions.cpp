/*
 * Checks the JSON definitions of the screens, both as shipped and as small texts written here. Two
 * tests walk over all definitions in ContentStore, looking at kinds, link targets and the
 * descriptions of pictures. The others pass JSON to ScreenDefinition::parse() together with a
 * ChromeCatalogue, which has to be parsed first, and check either the DefinitionError that is
 * thrown or the controls that come out.
 */
#include "app/screenregistry.h"
#include "base/contentstore.h"
#include "support/testmain.h"

#include <QFile>
#include <QJsonArray>

class TestDefinitions : public QObject
{
    Q_OBJECT

    static QByteArray chromeJson()
    {
        // Read from the compiled-in resources, so the parsing tests work with the program's own
        // chrome variants.
        QFile file(":/content/chrome.json");
        file.open(QIODevice::ReadOnly);
        return file.readAll();
    }

private slots:
    void everyDefinitionIsSound()
    {
        ContentStore content;
        const QStringList names = content.screenNames();
        // The 174 screens of the first release, with tonight's sky and the next eclipses, and
        // the twelve quiz screens.
        QCOMPARE(names.size(), 176 + 12);
        const QStringList kinds = ScreenRegistry::kinds();
        for (const QString &name : names) {
            // A definition that cannot be read throws a DefinitionError. Caught here, it fails the
            // test with its own message instead of leaving the test function as an exception.
            try {
                const ScreenDefinition &screen = content.screen(name);
                QVERIFY2(kinds.contains(screen.kind), qPrintable(name + ": unknown kind " + screen.kind));
                for (const LinkDefinition &link : screen.links)
                    if (link.order != LinkDefinition::Order::Close)
                        QVERIFY2(names.contains(link.target), qPrintable(name + " links to " + link.target));
            } catch (const DefinitionError &error) {
                QFAIL(error.what());
            }
        }
    }

    void errorsNameFileAndField_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("field");
        // An opening without braces that ends in a comma: each row puts "{" before it and adds one
        // more field and the closing brace, so the field under test is the only thing wrong.
        const QByteArray head = R"("name": "frmX", "kind": "page", "caption": "x", )";
        QTest::newRow("not json") << QByteArray("{ \"name\": ") << "offset";
        QTest::newRow("missing caption") << QByteArray(R"({"name": "frmX", "kind": "page"})") << "caption";
        QTest::newRow("unknown control field")
            << "{" + head + R"("controls": [{"name": "lbl01", "type": "label", "rect": [0,0,10,10], "colour": "#FF0000"}]})"
            << "controls.lbl01.colour";
        QTest::newRow("bad colour")
            << "{" + head + R"("controls": [{"name": "lbl01", "type": "label", "rect": [0,0,10,10], "color": "red"}]})"
            << "controls.lbl01.color";
        QTest::newRow("missing rect") << "{" + head + R"("controls": [{"name": "img", "type": "picture"}]})" << "controls.img.rect";
        // The expected place is given by index here, while rows with a known type expect the
        // control's name, as in "controls.lbl01.color".
        QTest::newRow("unknown type") << "{" + head + R"("controls": [{"name": "x", "type": "button", "rect": [0,0,1,1]}]})"
                                      << "controls[0].type";
        QTest::newRow("twice the same name")
            << "{" + head + R"("controls": [{"name": "a", "type": "picture", "rect": [0,0,1,1]}, {"name": "a", "type": "picture", "rect": [0,0,1,1]}]})"
            << "controls.a";
        QTest::newRow("link from nothing")
            << "{" + head + R"("links": [{"control": "imgVerder", "target": "frmY", "instance": "shared"}]})" << "links[0].control";
        QTest::newRow("unknown chrome variant") << "{" + head + R"("chrome": {"variant": "sideways"}})" << "chrome.variant";
        QTest::newRow("described and decorative")
            << "{" + head + R"("controls": [{"name": "img", "type": "picture", "rect": [0,0,1,1], "description": "Een bol.", "decorative": true}]})"
            << "controls.img.decorative";
    }
    void errorsNameFileAndField()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, field);
        const ChromeCatalogue chrome = ChromeCatalogue::parse(chromeJson(), "chrome.json");
        try {
            // Must throw. If it returns, QFAIL on the next line ends the test.
            ScreenDefinition::parse(json, "frmX.json", chrome);
            QFAIL("a broken definition was accepted");
        } catch (const DefinitionError &error) {
            const QString message = QString::fromUtf8(error.what());
            // Only the beginning is compared, so the parser may word the rest freely: for a
            // missing caption the message has to start with "frmX.json: caption".
            QVERIFY2(message.startsWith("frmX.json: " + field), qPrintable(message));
        }
    }

    // A screen reader meets every picture and globe of a page: each says what it shows or is
    // marked as carrying nothing. A description reads as a sentence of its own (not a caption
    // that is on the page already), and a picture file reads the same on every page it is on.
    // The chrome row's buttons come from chrome.json and are named by their tool tips.
    void everyPictureIsDescribedOrDecorative()
    {
        ContentStore content;
        QStringList problems;
        QHash<QString, QString> readingOfFile;
        for (const QString &name : content.screenNames()) {
            // The screen's own controls, without the chrome row expanded into them.
            const QJsonArray controls = content.screen(name).json.value(QStringLiteral("controls")).toArray();
            // Gathered before the pictures are looked at, so that a label listed after a picture
            // is compared as well.
            QStringList labels;
            for (const QJsonValue &value : controls)
                if (value[QLatin1String("type")].toString() == QLatin1String("label"))
                    labels << value[QLatin1String("text")].toString().simplified();
            for (const QJsonValue &value : controls) {
                const QString type = value[QLatin1String("type")].toString();
                if (type != QLatin1String("picture") && type != QLatin1String("canvas3d"))
                    continue;
                const QString where = name + QLatin1Char('.') + value[QLatin1String("name")].toString();
                const QString description = value[QLatin1String("description")].toString().simplified();
                // The marker stands in for a description, so a file that is decorative on one page
                // and described on another is reported as a difference.
                const QString reading = value[QLatin1String("decorative")].toBool() ? QStringLiteral("(decorative)") : description;
                if (reading.isEmpty()) {
                    problems << where + " has neither a description nor decorative";
                    continue;
                }
                const QString file = value[QLatin1String("file")].toString();
                if (!file.isEmpty()) {
                    // On the first meeting the default is the reading itself, so nothing differs.
                    // Afterwards the first reading stays the standard: with readings A, B, A only
                    // the second is reported.
                    const QString first = readingOfFile.value(file, reading);
                    if (first != reading)
                        problems << QStringLiteral("%1 reads \"%2\", %3 reads \"%4\" elsewhere").arg(where, reading, file, first);
                    readingOfFile.insert(file, first);
                }
                // A decorative picture without a description is done here. This also ensures that
                // front() below has a character to look at.
                if (description.isEmpty())
                    continue;
                // Both limits are allowed: 20 and 200 characters pass, 19 and 201 are reported.
                if (description.size() < 20 || description.size() > 200)
                    problems << QStringLiteral("%1: %2 characters, not 20 to 200").arg(where).arg(description.size());
                if (!description.front().isUpper() || !description.endsWith(QLatin1Char('.')))
                    problems << where + ": a description starts with a capital and ends with a full stop";
                // Both sides went through simplified(), so a line break or double space in the
                // label does not hide a repetition; capitals are ignored too.
                if (labels.contains(description, Qt::CaseInsensitive))
                    problems << where + " repeats a label of its page: " + description;
            }
        }
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    }

    void chromeRowIsExpanded()
    {
        const ChromeCatalogue chrome = ChromeCatalogue::parse(chromeJson(), "chrome.json");
        // The definition lists no controls of its own, so every name found afterwards comes from
        // expanding its "chrome" entry.
        const ScreenDefinition screen = ScreenDefinition::parse(
            R"({"name": "frmX", "kind": "page", "caption": "x", "chrome": {"variant": "continuing", "glossary": "imgInfo1", "panel": "Shape2"}})",
            "frmX.json", chrome);
        QStringList names;
        for (const ControlDefinition &control : screen.controls)
            names << control.name;
        // The order is compared as well as the names: the panel comes first, before the buttons.
        QCOMPARE(names, QStringList({"Shape2", "imgMuziek", "imgInfo1", "imgVerder", "imgVoorlezen"}));
        QCOMPARE(screen.control("imgInfo1")->json.value("tooltip").toString(), QStringLiteral("WOORDENLIJST"));
        QCOMPARE(screen.control("imgVerder")->json.value("tooltip").toString(), QStringLiteral("VERDER : naar het VOLGENDE SCHERM"));
        // Neither the tool tips nor this rectangle are in the JSON above; parse() has to fill them
        // in for the chosen variant.
        QCOMPARE(screen.control("imgVerder")->rect, QRect(1800, 7560, 630, 630));
    }
};

KORVALINDE_OFFSCREEN_TEST_MAIN(TestDefinitions)
#include "tst_definitions.moc"
