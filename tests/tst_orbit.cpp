#include "base/contentstore.h"
#include "base/pictureloader.h"
#include "base/units.h"
#include "controls/picturebox.h"
#include "controls/textlabel.h"
#include "explorer/globe3d/globecanvas.h"
#include "explorer/orbitcounter.h"
#include "explorer/orbitscreen.h"
#include "support/testruntime.h"

#include <QApplication>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

// The orbit screens' frame cycle and counters, driven tick by tick, and the screens on a
// platform without OpenGL: the globe's canvas stays black while everything else works.
class TestOrbit : public QObject
{
    Q_OBJECT

    ContentStore m_content;

    OrbitCounter counterOf(const QString &screen) { return OrbitCounter(OrbitScreen::countingOf(m_content.screen(screen))); }

    static void tick(OrbitCounter &counter, int ticks)
    {
        for (int i = 0; i < ticks; ++i)
            counter.tick();
    }

    // The tick on which the n-th count falls: the eleventh, then every ninth.
    static int countTick(int n) { return 11 + 9 * (n - 1); }

private slots:
    void framesRunUnnumberedThenOneToEightAndRound()
    {
        OrbitCounter counter = counterOf(QStringLiteral("frmMars3b"));
        QStringList pieces;
        for (int i = 0; i < 12; ++i) {
            pieces << counter.nextFramePiece();
            counter.tick();
        }
        QCOMPARE(pieces.join(QLatin1Char(' ')), QStringLiteral(" 1 2 3 4 5 6 7 8 0 1 2"));
    }

    void countersPerBody_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<int>("ticks");
        QTest::addColumn<QString>("days");
        QTest::addColumn<QString>("dayUnit");
        QTest::addColumn<QString>("years");
        QTest::addColumn<QString>("yearUnit");
        QTest::addColumn<QString>("hours");

        QTest::newRow("nothing counted in the first turn") << "frmAarde3b" << 10 << "0" << "dagen" << "0" << "jaar" << "0";
        QTest::newRow("Earth first count: 1 dag") << "frmAarde3b" << countTick(1) << "1" << "dag" << "0" << "jaar" << "0";
        QTest::newRow("Earth second count: 2 dagen") << "frmAarde3b" << countTick(2) << "2" << "dagen" << "0" << "jaar" << "0";
        QTest::newRow("Earth day 365") << "frmAarde3b" << countTick(365) << "365" << "dagen" << "0" << "jaar" << "0";
        QTest::newRow("Earth rolls over to 1 dag, 1 jaar") << "frmAarde3b" << countTick(366) << "1" << "dag" << "1" << "jaar" << "0";
        QTest::newRow("Earth second year: jaren") << "frmAarde3b" << countTick(731) << "1" << "dag" << "2" << "jaren" << "0";
        QTest::newRow("Earth jaren stays") << "frmAarde3b" << countTick(740) << "10" << "dagen" << "2" << "jaren" << "0";
        QTest::newRow("Earth 365 after a year is the next year") << "frmAarde3b" << countTick(730) << "0" << "dagen" << "2" << "jaren" << "0";
        QTest::newRow("Mars 1,18 after a year shown 1: 1 dag") << "frmMars3b" << countTick(359) << "1" << "dag" << "1" << "jaar" << "0";
        QTest::newRow("Pluto 364,6 after a year: 2 jaren 0 dagen") << "frmPluto3b" << countTick(114) << "0" << "dagen" << "2" << "jaren" << "0";
        QTest::newRow("Pluto the count after: 6 dagen") << "frmPluto3b" << countTick(115) << "6" << "dagen" << "2" << "jaren" << "0";
        QTest::newRow("Sun remainder 1: 1 dag") << "frmZon3b" << countTick(338) << "1" << "dag" << "25" << "jaren" << "0";
        QTest::newRow("Mars 1.02 written 1 dag") << "frmMars3b" << countTick(1) << "1" << "dag" << "0" << "jaar" << "0";
        QTest::newRow("Mars 2.04: 2 dagen") << "frmMars3b" << countTick(2) << "2" << "dagen" << "0" << "jaar" << "0";
        QTest::newRow("Moon 27 dagen at once") << "frmMaan3b" << countTick(1) << "27" << "dagen" << "0" << "jaar" << "0";
        QTest::newRow("Sun plain 27") << "frmZon3b" << countTick(1) << "27" << "dagen" << "0" << "jaar" << "0";
        QTest::newRow("Sun plain 54") << "frmZon3b" << countTick(2) << "54" << "dagen" << "0" << "jaar" << "0";
        QTest::newRow("Sun plain 81") << "frmZon3b" << countTick(3) << "81" << "dagen" << "0" << "jaar" << "0";
        QTest::newRow("Sun first year at 14: 13 left") << "frmZon3b" << countTick(14) << "13" << "dagen" << "1" << "jaar" << "0";
        QTest::newRow("Sun second year at 28") << "frmZon3b" << countTick(28) << "26" << "dagen" << "2" << "jaren" << "0";
        QTest::newRow("Mercury rounds 58.65 to 59") << "frmMercurius3b" << countTick(1) << "59" << "dagen" << "0" << "jaar" << "0";
        QTest::newRow("Mercury sixth count 351.9") << "frmMercurius3b" << countTick(6) << "352" << "dagen" << "0" << "jaar" << "0";
        QTest::newRow("Mercury year at seventh: 45,55") << "frmMercurius3b" << countTick(7) << "45,55" << "dagen" << "1" << "jaar" << "0";
        // A remainder after the year is written at its step's precision, never with the
        // leftovers of binary fractions (17.0600000000001).
        QTest::newRow("Moon year at 14th count: 17,06") << "frmMaan3b" << countTick(14) << "17,06" << "dagen" << "1" << "jaar" << "0";
        QTest::newRow("Pluto year at 58th count: 6,2") << "frmPluto3b" << countTick(58) << "6,2" << "dagen" << "1" << "jaar" << "0";
        QTest::newRow("Mars year at 358th count: 0,16") << "frmMars3b" << countTick(358) << "0,16" << "dagen" << "1" << "jaar" << "0";
        QTest::newRow("Mercury after the year, ## again") << "frmMercurius3b" << countTick(8) << "104" << "dagen" << "1" << "jaar" << "0";
        QTest::newRow("Pluto 6.4 to 6") << "frmPluto3b" << countTick(1) << "6" << "dagen" << "0" << "jaar" << "0";
        QTest::newRow("Pluto 12.8 to 13") << "frmPluto3b" << countTick(2) << "13" << "dagen" << "0" << "jaar" << "0";
        QTest::newRow("Venus 243") << "frmVenus3b" << countTick(1) << "243" << "dagen" << "0" << "jaar" << "0";
        QTest::newRow("Venus 486 rolls to 121") << "frmVenus3b" << countTick(2) << "121" << "dagen" << "1" << "jaar" << "0";
        QTest::newRow("Jupiter first count: no day, 10 uren") << "frmJupiter3b" << countTick(1) << "0" << "dagen" << "0" << "jaar" << "10";
        QTest::newRow("Jupiter hours cleared at frame 4") << "frmJupiter3b" << countTick(1) + 2 << "0" << "dagen" << "0" << "jaar" << "";
        QTest::newRow("Jupiter first day at third count") << "frmJupiter3b" << countTick(3) << "1" << "dag" << "0" << "jaar" << "10";
        QTest::newRow("Saturn first day at third count") << "frmSaturnus3b" << countTick(3) << "1" << "dag" << "0" << "jaar" << "10";
        QTest::newRow("Saturn no day at second count") << "frmSaturnus3b" << countTick(2) << "0" << "dagen" << "0" << "jaar" << "10";
        QTest::newRow("Uranus first day at second count") << "frmUranus3b" << countTick(2) << "1" << "dag" << "0" << "jaar" << "17";
        QTest::newRow("Neptune no day at first count") << "frmNeptunus3b" << countTick(1) << "0" << "dagen" << "0" << "jaar" << "16";
        QTest::newRow("Neptune first day at second count") << "frmNeptunus3b" << countTick(2) << "1" << "dag" << "0" << "jaar" << "16";
        QTest::newRow("Neptune 2 dagen at fourth count") << "frmNeptunus3b" << countTick(4) << "2" << "dagen" << "0" << "jaar" << "16";
    }

    void countersPerBody()
    {
        QFETCH(QString, screen);
        QFETCH(int, ticks);
        OrbitCounter counter = counterOf(screen);
        tick(counter, ticks);
        QFETCH(QString, days);
        QFETCH(QString, dayUnit);
        QFETCH(QString, years);
        QFETCH(QString, yearUnit);
        QFETCH(QString, hours);
        const OrbitCaptions &captions = counter.captions();
        QCOMPARE(captions.days, days);
        QCOMPARE(captions.dayUnit, dayUnit);
        QCOMPARE(captions.years, years);
        QCOMPARE(captions.yearUnit, yearUnit);
        QCOMPARE(captions.hours, hours);
    }

    // Every counter of every body, at every count over six years: a whole number, or one with
    // no more decimals than its step has (two for 1.02), short enough for its label.
    void countersKeepTheirStepsPrecisionForYears_data()
    {
        QTest::addColumn<QString>("screen");
        for (const QString &name : m_content.screenNames())
            if (m_content.screen(name).kind == QLatin1String("orbit"))
                QTest::newRow(qPrintable(name)) << name;
    }
    void countersKeepTheirStepsPrecisionForYears()
    {
        QFETCH(QString, screen);
        const OrbitCounting counting = OrbitScreen::countingOf(m_content.screen(screen));
        OrbitCounter counter(counting);
        const int decimals = counting.kind == OrbitCounting::Kind::Days ? OrbitCounter::decimalsOf(counting.dayStep) : 0;
        const QRegularExpression written(decimals ? QStringLiteral("^(\\d{1,3}(,\\d{1,%1})?)?$").arg(decimals) : QStringLiteral("^\\d{0,3}$"));
        int ticks = 0;
        while (counter.yearCount() < 6) {
            counter.tick();
            ++ticks;
            QVERIFY2(written.match(counter.captions().days).hasMatch(),
                     qPrintable(QStringLiteral("tick %1: \"%2\"").arg(ticks).arg(counter.captions().days)));
            QVERIFY2(ticks < 1'000'000, "six years go by");
        }
    }

    // Every body over its first rollovers: the day unit follows the number shown, the year
    // unit the year count, and a remainder beside a year never reads a whole year.
    void unitsFollowTheNumbersOverRollovers_data() { countersKeepTheirStepsPrecisionForYears_data(); }
    void unitsFollowTheNumbersOverRollovers()
    {
        QFETCH(QString, screen);
        OrbitCounter counter = counterOf(screen);
        int ticks = 0;
        while (counter.yearCount() < 3) {
            counter.tick();
            ++ticks;
            const OrbitCaptions &shown = counter.captions();
            const QString where = QStringLiteral("tick %1: %2 %3 %4 %5").arg(ticks).arg(shown.years, shown.yearUnit, shown.days, shown.dayUnit);
            QVERIFY2(shown.dayUnit == (shown.days == QLatin1String("1") ? "dag" : "dagen"), qPrintable(where));
            QVERIFY2(shown.yearUnit == (counter.yearCount() > 1 ? "jaren" : "jaar"), qPrintable(where));
            QVERIFY2(counter.yearCount() == 0 || QLocale(QLocale::Dutch).toDouble(shown.days.isEmpty() ? QStringLiteral("0") : shown.days) < 364.5,
                     qPrintable(where));
        }
    }

    void hourRemainderMayGoBelowZero_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QList<int>>("remainders");
        QTest::newRow("Jupiter") << "frmJupiter3b" << QList<int>{10, 20, 6, 16, 2, 12, -2, 8, 18, 4, 14, 0, 10};
        QTest::newRow("Saturn") << "frmSaturnus3b" << QList<int>{10, 20, 6, 16, 2, 12, -2, 8};
        QTest::newRow("Uranus") << "frmUranus3b" << QList<int>{17, 10, 3, -4, 13};
        QTest::newRow("Neptune") << "frmNeptunus3b" << QList<int>{16, 8, 0, 16};
    }

    void hourRemainderMayGoBelowZero()
    {
        QFETCH(QString, screen);
        QFETCH(QList<int>, remainders);
        OrbitCounter counter = counterOf(screen);
        QList<int> seen;
        tick(counter, countTick(1));
        seen << counter.hourRemainder();
        for (int i = 1; i < remainders.size(); ++i) {
            tick(counter, 9);
            seen << counter.hourRemainder();
        }
        QCOMPARE(seen, remainders);
    }

    void venusRotationDaysFromTheFirstTickRestartingAt24()
    {
        OrbitCounter counter = counterOf(QStringLiteral("frmVenus3b"));
        QStringList figures;
        for (int i = 0; i < 22; ++i) {
            counter.tick();
            figures << counter.captions().rotationDays;
        }
        // 24.3 a tick; past 250 it restarts at the whole number 24 and climbs again.
        QCOMPARE(figures.join(QLatin1Char(' ')), QStringLiteral("24 49 73 97 122 146 170 194 219 243 "
                                                                "24 48 73 97 121 146 170 194 218 243 24 48"));
    }

    void yearsKeepCountingPast16Bits()
    {
        OrbitCounter counter = counterOf(QStringLiteral("frmVenus3b"));
        // 243 days a turn: well over 32767 years within a few weeks of ticks at 2.4 s.
        tick(counter, countTick(50000));
        QCOMPARE(counter.yearCount(), qint64(50000 * 243 / 365));
        QVERIFY(counter.captions().years.toLongLong() > 32767);
    }

    void numberFormats_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("plain");
        QTest::addColumn<QString>("rounded");
        QTest::newRow("whole") << 27.0 << "27" << "27";
        QTest::newRow("Mercury's remainder") << 58.65 * 7 - 365 << "45,55" << "46";
        QTest::newRow("half rounds up") << 12.5 << "12,5" << "13";
        QTest::newRow("below a half is empty") << 0.3 << "0,3" << "";
        QTest::newRow("zero") << 0.0 << "0" << "";
    }

    void numberFormats()
    {
        QFETCH(double, value);
        QFETCH(QString, plain);
        QFETCH(QString, rounded);
        QCOMPARE(OrbitCounter::plainText(value), plain);
        QCOMPARE(OrbitCounter::rounded(value), rounded);
    }

    // The screens themselves, on the offscreen platform without OpenGL.

    void screenCountsOnItsClockWithABlackCanvas_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<int>("firstCountMs");
        QTest::addColumn<QString>("days");
        QTest::newRow("Mars at 300 ms") << "frmMars3b" << 3300 << "1";
        QTest::newRow("Saturn at 600 ms") << "frmSaturnus3b" << 6600 << "0";
        QTest::newRow("Venus at 2400 ms") << "frmVenus3b" << 26400 << "243";
    }

    void screenCountsOnItsClockWithABlackCanvas()
    {
        QFETCH(QString, screen);
        QFETCH(int, firstCountMs);
        TestRuntime run(QStringLiteral(KORVALINDE_DIST_DIR));
        auto *orbit = qobject_cast<OrbitScreen *>(run.navigator().openFresh(screen));
        QVERIFY(orbit);
        auto *frame = orbit->controlAs<PictureBox>("imgRoteren");
        auto *daysLabel = orbit->controlAs<TextLabel>("lblDagen");
        QVERIFY(frame && daysLabel);

        run.clock().advance(firstCountMs - 1);
        QCOMPARE(daysLabel->text(), QStringLiteral("0"));
        QVERIFY2(frame->hasPicture(), "the frames are shown");
        run.clock().advance(1);
        QFETCH(QString, days);
        QCOMPARE(daysLabel->text(), days);

        GlobeCanvas &canvas = orbit->globe().canvas();
        QVERIFY2(!canvas.isDrawing() && canvas.picture().isNull(), "no OpenGL here");
        const QImage shown = canvas.grab().toImage();
        QCOMPARE(shown.pixelColor(shown.rect().center()), QColor(Qt::black));
        QVERIFY2(run.messages().all().isEmpty(), qPrintable(run.messageLog()));
    }

    void numbersGrowToTheLeftBesideTheirUnits()
    {
        TestRuntime run(QStringLiteral(KORVALINDE_DIST_DIR));
        Screen *orbit = run.navigator().openFresh(QStringLiteral("frmMercurius3b"));
        auto *days = orbit->controlAs<TextLabel>("lblDagen");
        const int rightEdge = Units::pixels(1800 + 225);
        run.clock().advance(300 * countTick(7));
        QCOMPARE(days->text(), QStringLiteral("45,55"));
        QVERIFY2(days->width() >= days->fontMetrics().horizontalAdvance(days->text()), "the whole number shows");
        QCOMPARE(days->geometry().right() + 1, rightEdge);
        QVERIFY(days->geometry().right() < orbit->control("Label1")->x());
    }

    void unitsShowWholeAsTheyChange()
    {
        TestRuntime run(QStringLiteral(KORVALINDE_DIST_DIR));
        Screen *orbit = run.navigator().openFresh(QStringLiteral("frmAarde3b"));
        auto *unit = orbit->controlAs<TextLabel>("lblDagen2");
        run.clock().advance(300 * countTick(2)); // "dag", then "dagen"
        QCOMPARE(unit->text(), QStringLiteral("dagen"));
        QVERIFY2(unit->width() >= unit->fontMetrics().horizontalAdvance(unit->text()), "the whole unit shows");
        Screen *sun = run.navigator().openFresh(QStringLiteral("frmZon3b"));
        auto *years = sun->controlAs<TextLabel>("lblJaren2");
        run.clock().advance(300 * countTick(28)); // two years of 27-day turns
        QCOMPARE(years->text(), QStringLiteral("jaren"));
        QVERIFY2(years->width() >= years->fontMetrics().horizontalAdvance(years->text()), "the whole unit shows");
    }

    void plainUnitLabelFollowsTheNumber()
    {
        // The Sun's screen has its day unit in Label1, which says "dag" too.
        TestRuntime run(QStringLiteral(KORVALINDE_DIST_DIR));
        Screen *sun = run.navigator().openFresh(QStringLiteral("frmZon3b"));
        run.clock().advance(300 * countTick(338));
        QCOMPARE(sun->controlAs<TextLabel>("lblDagen")->text(), QStringLiteral("1"));
        QCOMPARE(sun->controlAs<TextLabel>("Label1")->text(), QStringLiteral("dag"));
        run.clock().advance(300 * 9);
        QCOMPARE(sun->controlAs<TextLabel>("Label1")->text(), QStringLiteral("dagen"));
    }

    void firstTickShowsTheUnnumberedFrameThenFrameOne()
    {
        TestRuntime run(QStringLiteral(KORVALINDE_DIST_DIR));
        Screen *orbit = run.navigator().openFresh(QStringLiteral("frmAarde3b"));
        auto *frame = orbit->controlAs<PictureBox>("imgRoteren");
        const auto framePicture = [&](const QString &file) {
            return PictureLoader::read(QStringLiteral(KORVALINDE_DIST_DIR "/Beeld2/") + file, frame->size())
                .convertToFormat(QImage::Format_ARGB32);
        };
        run.clock().advance(300);
        QCOMPARE(frame->picture().convertToFormat(QImage::Format_ARGB32), framePicture("roterenC0.gif"));
        run.clock().advance(300);
        QCOMPARE(frame->picture().convertToFormat(QImage::Format_ARGB32), framePicture("roterenC01.gif"));
    }

    void venusTurnsTheOtherWay()
    {
        const QStringList orbits = {"frmZon3b", "frmMercurius3b", "frmVenus3b", "frmAarde3b", "frmMaan3b", "frmMars3b",
                                    "frmJupiter3b", "frmSaturnus3b", "frmUranus3b", "frmNeptunus3b", "frmPluto3b"};
        TestRuntime run(QStringLiteral(KORVALINDE_DIST_DIR));
        for (const QString &name : orbits) {
            auto *orbit = qobject_cast<OrbitScreen *>(run.navigator().openFresh(name));
            QVERIFY(orbit);
            // Venus turns the other way; Uranus turns about its own axis, lying on its side.
            const QVector3D expected = name == QLatin1String("frmVenus3b")    ? QVector3D(0, 1, 0)
                                     : name == QLatin1String("frmUranus3b") ? QVector3D(0.990f, 0.139f, 0)
                                                                            : QVector3D(0, -1, 0);
            QCOMPARE(orbit->globe().scene().globe()->rotationAxis(), expected);
            QCOMPARE(orbit->globe().scene().globe()->rotationAngle(), 0.1f);
            QCOMPARE(orbit->globe().scene().globe()->position(), QVector3D(0, 0, 10));
            orbit->closeAndDispose();
            TestRuntime::settle();
        }
        QVERIFY2(run.messages().all().isEmpty(), qPrintable(run.messageLog()));
    }

    void missingFilesGiveOneMessageEachAndTheScreenGoesOn()
    {
        QTemporaryDir empty;
        TestRuntime run(empty.path());
        Screen *orbit = run.navigator().openFresh(QStringLiteral("frmMars3b"));
        QVERIFY(orbit);
        // The photograph, the texture and the mesh.
        QCOMPARE(run.messages().all().size(), 3);
        run.clock().advance(3300);
        QCOMPARE(run.messages().all().size(), 4); // the frames: once, not at every tick
        QVERIFY(run.messages().all().last().text.contains(QLatin1String("roterenMars0.gif")));
        QCOMPARE(orbit->controlAs<TextLabel>("lblDagen")->text(), QStringLiteral("1"));
    }
};

int main(int argc, char *argv[])
{
    // No display at all, so that the offscreen platform cannot reach OpenGL through one.
    qunsetenv("DISPLAY");
    qunsetenv("WAYLAND_DISPLAY");
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    application.setAttribute(Qt::AA_Use96Dpi, true);
    TestOrbit test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_orbit.moc"
