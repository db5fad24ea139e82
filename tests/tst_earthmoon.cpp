#include "base/units.h"
#include "explorer/earthrotationscreen.h"
#include "explorer/globe3d/globecanvas.h"
#include "explorer/moonorbitscreen.h"
#include "support/testmain.h"
#include "support/testruntime.h"

#include <QDir>
#include <QPainter>
#include <QPushButton>
#include <QTemporaryDir>
#include <cfenv>
#include <cmath>

// The Earth rotation screen (direction messages, arrow keys) and the Moon orbit screen
// (the Moon's path, the orbit button).
class TestEarthMoon : public QObject
{
    Q_OBJECT

    // The Moon's place, anticlockwise on the screen: CInt with the processor's own
    // round-half-to-even, and up (a smaller top) for a growing sine.
    static QPoint expectedMoonPlace(qint64 angle)
    {
        const double radians = double(angle) * 0.017444444444444446;
        return QPoint(int(std::nearbyint(4012 + 3600 * std::cos(radians))), int(std::nearbyint(3772 - 3600 * std::sin(radians))));
    }

    static QVector3D axisOf(const QMatrix4x4 &m, int column) { return m.column(column).toVector3D(); }

private slots:
    void roundsHalvesToEven_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<qint64>("rounded");
        QTest::newRow("3772.5") << 3772.5 << qint64(3772);
        QTest::newRow("4012.5") << 4012.5 << qint64(4012);
        QTest::newRow("3.5") << 3.5 << qint64(4);
        QTest::newRow("-2.5") << -2.5 << qint64(-2);
        QTest::newRow("-3.5") << -3.5 << qint64(-4);
        QTest::newRow("below a half") << 7606.9999 << qint64(7607);
        QTest::newRow("above a half") << 3959.51 << qint64(3960);
    }

    void roundsHalvesToEven()
    {
        QFETCH(double, value);
        QFETCH(qint64, rounded);
        QCOMPARE(MoonPath::roundHalfEven(value), rounded);
    }

    void moonPath()
    {
        QCOMPARE(MoonPath::RadiansPerDegree, 0.017444444444444446);
        MoonPath path(QRect(2400, 2160, 3900, 3900), QRect(3720, 9000, 675, 675));
        QCOMPARE(path.place(), QPoint(7612, 3772)); // angle 0: a = 3772, b = 4012
        path.step();
        QCOMPARE(path.place(), QPoint(7607, 3584)); // 3772 - 188.3: up from three o'clock
        // One round of 120 steps ends short of its start: 6.28 radians, not 2 pi.
        MoonPath round = path;
        for (int i = 0; i < 120; ++i)
            round.step();
        QCOMPARE(round.place(), expectedMoonPlace(363));
        QVERIFY(round.place() != path.place());
    }

    void moonAngleGoesPast16Bits()
    {
        MoonPath path(QRect(2400, 2160, 3900, 3900), QRect(3720, 9000, 675, 675));
        for (int i = 0; i < 10922; ++i)
            path.step();
        QCOMPARE(path.angle(), qint64(32766));
        QCOMPARE(path.place(), expectedMoonPlace(32766));
        path.step(); // the step a 16-bit angle could not take
        QCOMPARE(path.angle(), qint64(32769));
        QCOMPARE(path.place(), expectedMoonPlace(32769));
        // A week at 600 ms a step.
        for (int i = 0; i < 7 * 24 * 6000; ++i)
            path.step();
        QCOMPARE(path.place(), expectedMoonPlace(path.angle()));
    }

    void moonScreenMovesTheMoonAndStartsAfreshEachTime()
    {
        TestRuntime run(QStringLiteral(KORVALINDE_DIST_DIR));
        Screen *page = run.navigator().openFresh(QStringLiteral("frmAarde3g"));
        page->clickControl(QStringLiteral("cmdOmloop"));
        TestRuntime::settle();
        auto *moonScreen = qobject_cast<MoonOrbitScreen *>(run.front());
        QVERIFY(moonScreen);
        QWidget *moon = moonScreen->control(QStringLiteral("Maan"));
        QCOMPARE(moon->pos(), Units::pixels(QPoint(7560, 3960)));
        run.clock().advance(599);
        QCOMPARE(moonScreen->moonPlace(), QPoint(7560, 3960));
        run.clock().advance(1);
        QCOMPARE(moonScreen->moonPlace(), QPoint(7607, 3584));
        QCOMPARE(moon->pos(), Units::pixels(QPoint(7607, 3584)));
        run.clock().advance(600 * 29);
        QCOMPARE(moonScreen->moonPlace(), expectedMoonPlace(90));

        moonScreen->clickControl(QStringLiteral("imgVerder"));
        TestRuntime::settle();
        QCOMPARE(run.frontName(), QStringLiteral("frmAarde3g"));
        run.front()->clickControl(QStringLiteral("cmdOmloop"));
        TestRuntime::settle();
        moonScreen = qobject_cast<MoonOrbitScreen *>(run.front());
        QVERIFY(moonScreen);
        QCOMPARE(moonScreen->path().angle(), qint64(0));
        run.clock().advance(600);
        QCOMPARE(moonScreen->moonPlace(), QPoint(7607, 3584));
        QVERIFY2(run.messages().all().isEmpty(), qPrintable(run.messageLog()));
    }

    // The Moon keeps one face towards the Earth: a red mark on the side of the Moon picture
    // that faces the Earth at the start stays on the Earth's side wherever the Moon is.
    void moonKeepsOneFaceTowardsTheEarth_data()
    {
        QTest::addColumn<int>("ticks");
        QTest::newRow("start") << 0;
        QTest::newRow("first tick") << 1;
        QTest::newRow("a quarter round, above the Earth") << 30;
        QTest::newRow("half round, left of the Earth") << 60;
        QTest::newRow("three quarters, below the Earth") << 90;
        QTest::newRow("second round") << 157;
    }
    void moonKeepsOneFaceTowardsTheEarth()
    {
        QFETCH(int, ticks);
        QTemporaryDir folder;
        QVERIFY(QDir(folder.path()).mkpath(QStringLiteral("Beeld3")));
        QImage earth(260, 260, QImage::Format_RGB32);
        earth.fill(Qt::blue);
        QVERIFY(earth.save(folder.filePath(QStringLiteral("Beeld3/aarde02.gif")), "PNG"));
        QImage moon(90, 90, QImage::Format_RGB32);
        moon.fill(Qt::gray);
        QPainter mark(&moon);
        mark.fillRect(QRect(0, 35, 20, 20), Qt::red); // the side that faces the Earth at the start
        mark.end();
        QVERIFY(moon.save(folder.filePath(QStringLiteral("Beeld3/maan02.gif")), "PNG"));

        TestRuntime run(folder.path());
        auto *screen = qobject_cast<MoonOrbitScreen *>(run.navigator().openFresh(QStringLiteral("frmRoteren3")));
        QVERIFY(screen);
        screen->rotatiePlaneet1(); // the Moon on its path at angle 0
        run.clock().advance(600 * ticks);
        QVERIFY2(run.messages().all().isEmpty(), qPrintable(run.messageLog()));

        QWidget *moonPicture = screen->control(QStringLiteral("Maan"));
        const QImage shown = moonPicture->grab().toImage();
        QPointF sum;
        int count = 0;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                if (const QColor c = shown.pixelColor(x, y); c.red() > 200 && c.green() < 80)
                    sum += QPointF(x, y), ++count;
        QVERIFY2(count > 20, "the mark is on the Moon");
        const QPointF toMark = sum / count - QRectF(shown.rect()).center();
        const QPointF toEarth = QRectF(screen->control(QStringLiteral("Aarde"))->geometry()).center()
                              - QRectF(moonPicture->geometry()).center();
        const double between = qRadiansToDegrees(std::acos(QPointF::dotProduct(toMark, toEarth)
                                                           / std::hypot(toMark.x(), toMark.y()) / std::hypot(toEarth.x(), toEarth.y())));
        QVERIFY2(between < 5, qPrintable(QStringLiteral("the mark points %1 degrees away from the Earth").arg(between)));
    }

    // Seen from above the north pole, as the orbit is drawn, the Moon goes round the Earth
    // anticlockwise: tick by tick, from each place to the next, the Earth stays on its left.
    void moonGoesRoundAnticlockwise_data()
    {
        QTest::addColumn<int>("from"); // the tick the run of ticks starts at
        QTest::newRow("from the start, up from three o'clock") << 0;
        QTest::newRow("over the top") << 28;
        QTest::newRow("past nine o'clock") << 58;
        QTest::newRow("in the second round") << 118;
    }
    void moonGoesRoundAnticlockwise()
    {
        QFETCH(int, from);
        TestRuntime run(QStringLiteral(KORVALINDE_DIST_DIR));
        auto *screen = qobject_cast<MoonOrbitScreen *>(run.navigator().openFresh(QStringLiteral("frmRoteren3")));
        QVERIFY(screen);
        const QPointF earth = QRectF(screen->control(QStringLiteral("Aarde"))->geometry()).center();
        run.clock().advance(600 * qMax(1, from));
        QWidget *moon = screen->control(QStringLiteral("Maan"));
        QPointF last = QRectF(moon->geometry()).center() - earth;
        for (int tick = 0; tick < 4; ++tick) {
            run.clock().advance(600);
            const QPointF now = QRectF(moon->geometry()).center() - earth;
            // The turn from the last place to this one, anticlockwise positive with y down.
            const double turn = qRadiansToDegrees(std::atan2(last.y() * now.x() - last.x() * now.y(),
                                                             QPointF::dotProduct(last, now)));
            QVERIFY2(turn > 1 && turn < 6, qPrintable(QStringLiteral("tick %1: the Moon turned %2 degrees round the Earth")
                                                          .arg(from + tick + 1).arg(turn)));
            last = now;
        }
    }

    void orbitButtonShowsAndHidesTheOrbit()
    {
        TestRuntime run(QStringLiteral(KORVALINDE_DIST_DIR));
        Screen *screen = run.navigator().openFresh(QStringLiteral("frmRoteren3"));
        QWidget *orbit = screen->control(QStringLiteral("shpOmloop"));
        auto *button = screen->controlAs<QPushButton>(QStringLiteral("cmdOmloop"));
        QVERIFY(orbit->isHidden());
        QCOMPARE(button->text(), QStringLiteral("toon de omloopbaan"));
        button->click();
        QVERIFY(!orbit->isHidden());
        QCOMPARE(button->text(), QStringLiteral("verberg de omloopbaan"));
        button->click();
        QVERIFY(orbit->isHidden());
        QCOMPARE(button->text(), QStringLiteral("toon de omloopbaan"));
    }

    void directionButtonTellsAndReverses()
    {
        TestRuntime run(QStringLiteral(KORVALINDE_DIST_DIR));
        auto *screen = qobject_cast<EarthRotationScreen *>(run.navigator().openFresh(QStringLiteral("frmRoteren1")));
        QVERIFY(screen);
        Frame3D *globe = screen->globe().scene().globe();
        QCOMPARE(globe->rotationAxis(), QVector3D(0, -1, 0));
        QVERIFY(screen->turnsEastward());
        run.messages().clear();

        screen->clickControl(QStringLiteral("cmdRoteren"));
        QCOMPARE(run.messages().all().size(), 1);
        const auto westward = run.messages().all().first();
        QCOMPARE(westward.icon, Messages::Icon::Information);
        QCOMPARE(westward.title, QStringLiteral("WIST JE DAT ...."));
        QCOMPARE(westward.text, QStringLiteral("Enkel de planeet Venus, de maan Triton (van de planeet Neptunus) en ...\r\n"
                                               "bewegen in deze (westelijke = van boven de noordpool gezien met de klok mee draaiend) richting.\r\n"
                                               "Ook de planeet Uranus en de dwergplaneet Pluto draaien zo om hun as."));
        QCOMPARE(globe->rotationAxis(), QVector3D(0, 1, 0));
        QCOMPARE(globe->rotationAngle(), 0.1f);
        QVERIFY(!screen->turnsEastward());

        screen->clickControl(QStringLiteral("cmdRoteren"));
        QCOMPARE(run.messages().all().size(), 2);
        QCOMPARE(run.messages().all().last().text, QStringLiteral("De meeste planeten, manen, ...    bewegen\r\n"
                                                                  "in deze (oostelijke = van boven de noordpool gezien tegen de klok in) richting."));
        QCOMPARE(globe->rotationAxis(), QVector3D(0, -1, 0));
        QVERIFY(screen->turnsEastward());
    }

    void arrowKeysTiltByFiveDegrees_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QVector3D>("zAxis"); // the globe's z axis after one key
        const float s = 0.0871557f, c = 0.9961947f;
        QTest::newRow("left") << int(Qt::Key_Left) << QVector3D(-s, 0, c);
        QTest::newRow("right") << int(Qt::Key_Right) << QVector3D(s, 0, c);
        QTest::newRow("up") << int(Qt::Key_Up) << QVector3D(0, -s, c);
        QTest::newRow("down") << int(Qt::Key_Down) << QVector3D(0, s, c);
    }

    void arrowKeysTiltByFiveDegrees()
    {
        QFETCH(int, key);
        QFETCH(QVector3D, zAxis);
        TestRuntime run(QStringLiteral(KORVALINDE_DIST_DIR));
        auto *screen = qobject_cast<EarthRotationScreen *>(run.navigator().openFresh(QStringLiteral("frmRoteren1")));
        GlobeCanvas &canvas = screen->globe().canvas();
        Frame3D *globe = screen->globe().scene().globe();
        QTest::keyClick(&canvas, Qt::Key(key), Qt::ShiftModifier); // the shift state does not matter
        QVERIFY2((axisOf(globe->orientation(), 2) - zAxis).length() < 1e-5, "turned 5 degrees");
        QTest::keyClick(&canvas, Qt::Key(key));
        const float angle = std::acos(QVector3D::dotProduct(axisOf(globe->orientation(), 2), QVector3D(0, 0, 1)));
        QVERIFY2(qAbs(qRadiansToDegrees(angle) - 10) < 1e-3, "each key turns a further 5 degrees");
        // The continuous turn goes on meanwhile.
        QCOMPARE(globe->rotationAxis(), QVector3D(0, -1, 0));
    }

    void otherKeysDoNothing()
    {
        TestRuntime run(QStringLiteral(KORVALINDE_DIST_DIR));
        auto *screen = qobject_cast<EarthRotationScreen *>(run.navigator().openFresh(QStringLiteral("frmRoteren1")));
        Frame3D *globe = screen->globe().scene().globe();
        const QMatrix4x4 before = globe->orientation();
        for (Qt::Key key : {Qt::Key_A, Qt::Key_Space, Qt::Key_PageUp, Qt::Key_Home, Qt::Key_Escape})
            QTest::keyClick(&screen->globe().canvas(), key);
        QCOMPARE(globe->orientation(), before);
    }

    void canvasHasTheFocusAtOpeningAndTheButtonKeepsItAfterItsMessage()
    {
        TestRuntime run(QStringLiteral(KORVALINDE_DIST_DIR));
        auto *screen = qobject_cast<EarthRotationScreen *>(run.navigator().openFresh(QStringLiteral("frmRoteren1")));
        QVERIFY(QTest::qWaitForWindowActive(screen));
        QCOMPARE(QApplication::focusWidget(), &screen->globe().canvas());
        auto *button = screen->controlAs<QPushButton>(QStringLiteral("cmdRoteren"));
        button->setFocus();
        button->click();
        QCOMPARE(QApplication::focusWidget(), button);
        // The globe says what it is and how its keys work.
        QVERIFY2(screen->globe().canvas().accessibleName().startsWith(QStringLiteral("Draaiende aardbol")),
                 qPrintable(screen->globe().canvas().accessibleName()));
        // A click on the globe gives it the focus too.
        button->setFocus();
        GlobeCanvas &canvas = screen->globe().canvas();
        QCOMPARE(screen->childAt(canvas.mapTo(screen, QPoint(300, 300))), &canvas);
        QTest::mouseClick(&canvas, Qt::LeftButton, {}, QPoint(300, 300));
        QCOMPARE(QApplication::focusWidget(), &screen->globe().canvas());
        QVERIFY2(run.messages().all().size() == 1, qPrintable(run.messageLog())); // only the direction message
    }
};

KORVALINDE_OFFSCREEN_TEST_MAIN(TestEarthMoon)
#include "tst_earthmoon.moc"
