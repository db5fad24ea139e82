// Tonight's sky and the next eclipses as a child meets them: the words for directions and
// heights, when a body counts as seen, and the two screens on fixed days of the injected clock.

#include "controls/listbox.h"
#include "controls/textlabel.h"
#include "framework/pagetext.h"
#include "framework/sharedstate.h"
#include "support/testmain.h"
#include "support/testruntime.h"
#include "tonight/placelist.h"
#include "tonight/skymodel.h"
#include "tonight/skywords.h"
#include "tonight/tonightreport.h"
#include "tonight/tonightscreen.h"

#include <QJsonArray>
#include <QTimeZone>

namespace {

const QString Tonight = QStringLiteral("frmKijken1b");
const QString Eclipses = QStringLiteral("frmVerduistering6b");
const QString Warning = QStringLiteral("Kijk nooit rechtstreeks naar de zon: dat beschadigt je ogen voor altijd.");

QDateTime utc(int year, int month, int day, int hour, int minute = 0)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute), QTimeZone::utc());
}

QString text(Screen *screen, const QString &label)
{
    auto *widget = screen->controlAs<TextLabel>(label);
    return widget && widget->isVisibleTo(screen) ? widget->text() : QString();
}

// Every body's sentences on the tonight screen, one a line.
QStringList skySentences(Screen *screen)
{
    QStringList sentences;
    for (int i = 1; screen->control(QStringLiteral("lblHemel%1").arg(i)); ++i)
        if (const QString t = text(screen, QStringLiteral("lblHemel%1").arg(i)); !t.isEmpty())
            sentences << t;
    return sentences;
}

QString sentenceAbout(Screen *screen, const QString &name)
{
    for (const QString &sentence : skySentences(screen))
        if (sentence.startsWith(name))
            return sentence;
    return {};
}

BodyPosition body(SkyBody which, double altitude, double elongation = 90)
{
    BodyPosition position;
    position.body = which;
    position.altitude = altitude;
    position.elongation = elongation;
    return position;
}

} // namespace

Q_DECLARE_METATYPE(SkyBody)

class TestTonight : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        m_run = std::make_unique<TestRuntime>(QStringLiteral(KORVALINDE_DIST_DIR));
        m_run->navigator().showShared(QStringLiteral("frmMenu"))->hide();
    }
    void cleanup()
    {
        m_run->navigator().closeAll();
        TestRuntime::settle();
        m_run.reset();
    }

    // The compass point, the height word and the fists for a direction and a height, with
    // the borders between them.
    void words_data()
    {
        QTest::addColumn<double>("azimuth");
        QTest::addColumn<QString>("compass");
        QTest::addColumn<double>("altitude");
        QTest::addColumn<QString>("height");
        QTest::addColumn<QString>("fists");
        QTest::newRow("north, just up") << 0.0 << "noorden" << 5.0 << "laag" << "1 vuist";
        QTest::newRow("just short of north-east") << 22.4 << "noorden" << 14.9 << "laag" << "1 vuist";
        QTest::newRow("just past north-east's border") << 22.6 << "noordoosten" << 15.0 << "laag" << "2 vuisten";
        QTest::newRow("south-east, half high") << 135.0 << "zuidoosten" << 20.0 << "halfhoog" << "2 vuisten";
        QTest::newRow("south") << 180.0 << "zuiden" << 44.9 << "halfhoog" << "4 vuisten";
        QTest::newRow("west, high") << 270.0 << "westen" << 45.0 << "hoog" << "5 vuisten";
        QTest::newRow("north-west") << 315.0 << "noordwesten" << 80.0 << "hoog" << "8 vuisten";
        QTest::newRow("north again, from the west") << 359.0 << "noorden" << 90.0 << "hoog" << "9 vuisten";
    }
    void words()
    {
        QFETCH(double, azimuth);
        QFETCH(QString, compass);
        QFETCH(double, altitude);
        QFETCH(QString, height);
        QFETCH(QString, fists);
        const SkyWords words(m_run->runtime.content().screen(Tonight).json.value(QStringLiteral("words")).toObject());
        QCOMPARE(words.compassPoint(azimuth), compass);
        QCOMPARE(words.height(altitude), height);
        QCOMPARE(words.fistsText(altitude), fists);
    }

    // A planet counts as seen from 5 degrees high with the Sun 6 degrees under the horizon;
    // the Moon is seen in twilight too; close to the Sun a body is lost in its glare.
    void visibility_data()
    {
        QTest::addColumn<SkyBody>("which");
        QTest::addColumn<double>("altitude");
        QTest::addColumn<double>("elongation");
        QTest::addColumn<double>("sun");
        QTest::addColumn<int>("expected");
        using V = TonightReport::Visibility;
        QTest::newRow("5 degrees, Sun at -6") << SkyBody::Jupiter << 5.0 << 90.0 << -6.0 << int(V::Visible);
        QTest::newRow("4.9 degrees") << SkyBody::Jupiter << 4.9 << 90.0 << -6.0 << int(V::TooLow);
        QTest::newRow("Sun at -5.9") << SkyBody::Jupiter << 30.0 << 90.0 << -5.9 << int(V::SkyTooBright);
        QTest::newRow("under the horizon") << SkyBody::Mars << -0.1 << 90.0 << -20.0 << int(V::BelowHorizon);
        QTest::newRow("Mercury in the Sun's glare") << SkyBody::Mercury << 3.0 << 11.0 << -8.0 << int(V::TooCloseToSun);
        QTest::newRow("Moon in twilight") << SkyBody::Moon << 10.0 << 40.0 << -2.0 << int(V::Visible);
        QTest::newRow("new Moon") << SkyBody::Moon << -3.0 << 4.0 << -8.0 << int(V::TooCloseToSun);
    }
    void visibility()
    {
        QFETCH(SkyBody, which);
        QFETCH(double, altitude);
        QFETCH(double, elongation);
        QFETCH(double, sun);
        QFETCH(int, expected);
        QCOMPARE(int(TonightReport::visibility(body(which, altitude, elongation), body(SkyBody::Sun, sun))), expected);
    }

    // The picture first shows an hour after sunset, on the quarter; the buttons move it by an
    // hour, to tomorrow and to next week; in summer time the hours are summer time's.
    void hourAndDays()
    {
        m_run->runtime.context().now = [] { return utc(2027, 1, 4, 10); };
        auto *screen = qobject_cast<TonightScreen *>(m_run->navigator().openFresh(Tonight));
        QVERIFY(screen);
        // Sunset 16.50 (PyEphem: 15:50:57 UT); an hour later, on the quarter: 17.45.
        QVERIFY2(text(screen, "lblDag").contains("De zon gaat onder om 16.5"), qPrintable(text(screen, "lblDag")));
        QVERIFY2(text(screen, "lblDag").startsWith("Maandag 4 januari 2027 in Brussel."), qPrintable(text(screen, "lblDag")));
        QCOMPARE(screen->moment(), utc(2027, 1, 4, 16, 45));
        QCOMPARE(text(screen, "lblUur"), QStringLiteral("De tekening toont de hemel om 17.45 uur."));
        screen->clickControl("cmdLater");
        QCOMPARE(text(screen, "lblUur"), QStringLiteral("De tekening toont de hemel om 18.45 uur."));
        screen->clickControl("cmdVroeger");
        screen->clickControl("cmdVroeger");
        QCOMPARE(screen->moment(), utc(2027, 1, 4, 15, 45));
        screen->clickControl("cmdMorgen");
        QCOMPARE(screen->evening(), QDate(2027, 1, 5));
        QCOMPARE(screen->moment(), utc(2027, 1, 5, 16, 45));
        screen->clickControl("cmdVolgendeWeek");
        QCOMPARE(screen->evening(), QDate(2027, 1, 12));
        QVERIFY2(text(screen, "lblDag").startsWith("Dinsdag 12 januari 2027"), qPrintable(text(screen, "lblDag")));

        // Midsummer: sunset 21.59 summer time (19:59:55 UT), the picture at 23.00.
        m_run->runtime.context().now = [] { return utc(2027, 6, 21, 10); };
        auto *summer = qobject_cast<TonightScreen *>(m_run->navigator().openFresh(Tonight));
        QCOMPARE(summer->moment(), utc(2027, 6, 21, 21, 0));
        QCOMPARE(text(summer, "lblUur"), QStringLiteral("De tekening toont de hemel om 23.00 uur."));
    }

    // Four nights as a child would look at them (positions checked against PyEphem):
    // Venus high in the west with Jupiter and Saturn up, a full Moon, a new Moon.
    void nights_data()
    {
        QTest::addColumn<QDateTime>("today");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("sentence");
        const QDateTime venus = utc(2028, 3, 22, 12);
        QTest::newRow("Venus in the west") << venus << "Venus" << "Venus staat halfhoog in het westen, 3 vuisten boven de horizon. Ze is het helderste lichtje daar.";
        QTest::newRow("Jupiter up") << venus << "Jupiter" << "Jupiter staat halfhoog in het oosten, 2 vuisten boven de horizon. Hij is het helderste lichtje daar.";
        QTest::newRow("Saturn low") << venus << "Saturnus" << "Saturnus staat laag in het westen, 1 vuist boven de horizon. Hij gaat onder om 21.";
        QTest::newRow("Mars in the glare") << venus << "Mars" << "Mars staat te dicht bij de zon.";
        QTest::newRow("full Moon") << utc(2027, 1, 22, 12) << "De maan" << "De maan staat laag in het noordoosten, 1 vuist boven de horizon. Je ziet een volle maan. Ze blijft op tot de ochtend.";
        QTest::newRow("after the Moon") << utc(2027, 1, 22, 12) << "Saturnus" << "Saturnus staat halfhoog in het zuiden, 4 vuisten boven de horizon. Hij is het helderste lichtje daar na de maan.";
        QTest::newRow("new Moon") << utc(2027, 1, 7, 12) << "De maan" << "De maan staat te dicht bij de zon.";
        QTest::newRow("rising later") << utc(2027, 1, 7, 12) << "Jupiter" << "Jupiter komt pas op om 20.1";
    }
    void nights()
    {
        QFETCH(QDateTime, today);
        QFETCH(QString, name);
        QFETCH(QString, sentence);
        m_run->runtime.context().now = [today] { return today; };
        Screen *screen = m_run->navigator().openFresh(Tonight);
        QVERIFY2(sentenceAbout(screen, name).startsWith(sentence), qPrintable(skySentences(screen).join('\n')));
        // Those that can be seen come first, brightest first.
        QVERIFY2(!skySentences(screen).first().contains("onder de horizon"), qPrintable(skySentences(screen).join('\n')));
    }

    // What the screen says reaches the page reader as sentences: the title, the day, the
    // hour, each body's sentences and what the picture shows.
    void readAsSentences()
    {
        Screen *screen = m_run->navigator().openFresh(Tonight);
        QStringList said;
        for (const PageTextItem &item : PageText::of(*screen))
            said << item.text;
        QVERIFY2(said.first() == "Wat zie je vanavond?", qPrintable(said.join('\n')));
        for (const QString &sentence : skySentences(screen) + QStringList{text(screen, "lblDag"), text(screen, "lblUur")})
            QVERIFY2(said.contains(sentence.simplified()), qPrintable(sentence + " is not read:\n" + said.join('\n')));
        QVERIFY2(said.join(' ').contains("Een tekening van de hemel boven de horizon"), qPrintable(said.join('\n')));
    }

    // The town chosen on one sky screen is the town of the others for the rest of the run.
    void placeKeptForTheRun()
    {
        Screen *screen = m_run->navigator().openFresh(Tonight);
        auto *list = screen->controlAs<ListBox>("lstPlaatsen");
        QVERIFY(list);
        QCOMPARE(list->entry(list->currentRow()), QStringLiteral("Brussel"));
        const int amsterdam = int(list->entries().indexOf("Amsterdam"));
        QVERIFY(amsterdam > 0);
        emit list->entryChosen(amsterdam);
        QVERIFY2(text(screen, "lblDag").contains("in Amsterdam."), qPrintable(text(screen, "lblDag")));
        m_run->navigator().close(screen);
        TestRuntime::settle();
        Screen *eclipses = m_run->navigator().openFresh(Eclipses);
        QVERIFY2(text(eclipses, "lblPlaats").contains("Amsterdam"), qPrintable(text(eclipses, "lblPlaats")));
        auto *again = m_run->navigator().openFresh(Tonight)->controlAs<ListBox>("lstPlaatsen");
        QCOMPARE(again->entry(again->currentRow()), QStringLiteral("Amsterdam"));
    }

    // A day past the years the positions are good for gives a clear message instead of a sky.
    void farFuture()
    {
        m_run->runtime.context().now = [] { return utc(2150, 1, 4, 12); };
        Screen *screen = m_run->navigator().openFresh(Tonight);
        QVERIFY(screen);
        QVERIFY2(skySentences(screen) == QStringList{"Zo ver in de toekomst of het verleden kan KORVALINDE de hemel niet berekenen: alleen voor de jaren 1900 tot 2100. Kies een andere dag."},
                 qPrintable(skySentences(screen).join('\n')));
        QCOMPARE(text(screen, "lblDag"), QStringLiteral("Zondag 4 januari 2150 in Brussel."));
        QCOMPARE(text(screen, "lblUur"), QString());
        screen->clickControl("cmdLater");
        QVERIFY2(skySentences(screen).first().startsWith("Zo ver in de toekomst"), qPrintable(skySentences(screen).join('\n')));
        Screen *eclipses = m_run->navigator().openFresh(Eclipses);
        QVERIFY2(text(eclipses, "lblVerduistering1").startsWith("Zo ver in de toekomst"), qPrintable(text(eclipses, "lblVerduistering1")));
        QVERIFY2(!eclipses->control("lblWaarschuwing")->isVisibleTo(eclipses), "no eclipse, no warning box");
        QVERIFY(m_run->messages().all().isEmpty());
    }

    // A broken entry of a place list is no place the sky can be computed for.
    void brokenPlaces()
    {
        const PlaceList list = PlaceList::fromJson(QJsonObject{
            {"default", "Nergens"},
            {"places", QJsonArray{QJsonObject{{"name", "Zonder breedte"}, {"longitude", 4.0}, {"timeZone", "Europe/Brussels"}},
                                  QJsonObject{{"name", "Geen zone"}, {"latitude", 50.0}, {"longitude", 4.0}},
                                  QJsonObject{{"name", "Tekst"}, {"latitude", "50"}, {"longitude", 4.0}, {"timeZone", "Europe/Brussels"}}}}});
        for (const SkyPlace &place : list.places())
            QVERIFY2(SkyModel::check(place, utc(2027, 1, 4, 18)) == SkyModel::Problem::InvalidPlace, qPrintable(place.name));
        QCOMPARE(list.placeOrDefault("Nergens").name, QStringLiteral("Zonder breedte"));
        QVERIFY(PlaceList::builtIn().find("Brussel"));
        for (const SkyPlace &place : PlaceList::builtIn().places())
            QVERIFY2(place.isValid(), qPrintable(place.name));
    }

    // From today the list begins with the solar eclipse of 2 August 2027, in summer time,
    // with the warning; lunar eclipses carry none.
    void eclipseList()
    {
        m_run->runtime.context().now = [] { return utc(2027, 1, 4, 10); };
        Screen *screen = m_run->navigator().openFresh(Eclipses);
        const QString first = text(screen, "lblVerduistering1");
        QVERIFY2(first.startsWith("Maandag 2 augustus 2027 om 11.0"), qPrintable(first));
        QVERIFY2(first.contains("een gedeeltelijke zonsverduistering, de zon voor 43 % bedekt.") && first.endsWith(Warning), qPrintable(first));
        const QString second = text(screen, "lblVerduistering2");
        QVERIFY2(second.startsWith("Woensdag 12 januari 2028 om 5.13 uur: een gedeeltelijke maansverduistering, de maan voor 3 % bedekt."), qPrintable(second));
        QVERIFY2(!second.contains(Warning), qPrintable(second));
        QVERIFY2(text(screen, "lblVerduistering4").contains("een totale maansverduistering"), qPrintable(text(screen, "lblVerduistering4")));
        QVERIFY(screen->control("lblWaarschuwing")->isVisibleTo(screen));
    }

private:
    std::unique_ptr<TestRuntime> m_run;
};

KORVALINDE_OFFSCREEN_TEST_MAIN(TestTonight)
#include "tst_tonight.moc"
