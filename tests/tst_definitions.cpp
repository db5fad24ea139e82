#include "shell/contentstore.h"
#include "shell/screenregistry.h"
#include "support/testmain.h"

#include <QFile>

class TestDefinitions : public QObject
{
    Q_OBJECT

    static QByteArray chromeJson()
    {
        QFile file(":/content/chrome.json");
        file.open(QIODevice::ReadOnly);
        return file.readAll();
    }

private slots:
    void everyDefinitionIsSound()
    {
        ContentStore content;
        const QStringList names = content.screenNames();
        QCOMPARE(names.size(), 174);
        const QStringList kinds = ScreenRegistry::kinds();
        for (const QString &name : names) {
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
        QTest::newRow("unknown type") << "{" + head + R"("controls": [{"name": "x", "type": "button", "rect": [0,0,1,1]}]})"
                                      << "controls[0].type";
        QTest::newRow("twice the same name")
            << "{" + head + R"("controls": [{"name": "a", "type": "picture", "rect": [0,0,1,1]}, {"name": "a", "type": "picture", "rect": [0,0,1,1]}]})"
            << "controls.a";
        QTest::newRow("link from nothing")
            << "{" + head + R"("links": [{"control": "imgVerder", "target": "frmY", "instance": "shared"}]})" << "links[0].control";
        QTest::newRow("unknown chrome variant") << "{" + head + R"("chrome": {"variant": "sideways"}})" << "chrome.variant";
    }
    void errorsNameFileAndField()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, field);
        const ChromeCatalogue chrome = ChromeCatalogue::parse(chromeJson(), "chrome.json");
        try {
            ScreenDefinition::parse(json, "frmX.json", chrome);
            QFAIL("a broken definition was accepted");
        } catch (const DefinitionError &error) {
            const QString message = QString::fromUtf8(error.what());
            QVERIFY2(message.startsWith("frmX.json: " + field), qPrintable(message));
        }
    }

    void chromeRowIsExpanded()
    {
        const ChromeCatalogue chrome = ChromeCatalogue::parse(chromeJson(), "chrome.json");
        const ScreenDefinition screen = ScreenDefinition::parse(
            R"({"name": "frmX", "kind": "page", "caption": "x", "chrome": {"variant": "continuing", "glossary": "imgInfo1", "panel": "Shape2"}})",
            "frmX.json", chrome);
        QStringList names;
        for (const ControlDefinition &control : screen.controls)
            names << control.name;
        QCOMPARE(names, QStringList({"Shape2", "imgMuziek", "imgInfo1", "imgVerder", "imgVoorlezen"}));
        QCOMPARE(screen.control("imgInfo1")->json.value("tooltip").toString(), QStringLiteral("WOORDENLIJST"));
        QCOMPARE(screen.control("imgVerder")->json.value("tooltip").toString(), QStringLiteral("VERDER : naar het VOLGENDE SCHERM"));
        QCOMPARE(screen.control("imgVerder")->rect, QRect(1800, 7560, 630, 630));
    }
};

KORVALINDE_OFFSCREEN_TEST_MAIN(TestDefinitions)
#include "tst_definitions.moc"
