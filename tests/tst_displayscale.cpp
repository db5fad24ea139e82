#include "base/units.h"
#include "framework/displayscale.h"
#include "framework/readingorder.h"

#include <QHash>
#include <QTest>
#include <cmath>

// The program's one scale, chosen from the display, and the reading order of the controls:
// plain functions, no window.
class TestDisplayScale : public QObject
{
    Q_OBJECT

private slots:
    void fittingScale_data()
    {
        QTest::addColumn<QSize>("available");
        QTest::addColumn<double>("scale");
        // The design area is 801 x 561; the narrower side decides.
        QTest::newRow("800 x 600 (a hair too narrow)") << QSize(800, 600) << 0.998;
        QTest::newRow("1024 x 768") << QSize(1024, 768) << 1.278;
        QTest::newRow("1280 x 1024") << QSize(1280, 1024) << 1.598;
        QTest::newRow("1366 x 768") << QSize(1366, 768) << 1.368;
        QTest::newRow("1920 x 1080") << QSize(1920, 1080) << 1.925;
        QTest::newRow("1920 x 1040 (a panel below)") << QSize(1920, 1040) << 1.853;
        QTest::newRow("2560 x 1440") << QSize(2560, 1440) << 2.566;
        QTest::newRow("3840 x 2160") << QSize(3840, 2160) << 3.850;
        QTest::newRow("exactly the design") << QSize(801, 561) << 1.0;
        QTest::newRow("exactly twice") << QSize(1602, 1122) << 2.0;
        QTest::newRow("portrait 1080 x 1920") << QSize(1080, 1920) << 1.348;
        QTest::newRow("nothing known") << QSize() << 1.0;
    }

    void fittingScale()
    {
        QFETCH(QSize, available);
        QFETCH(double, scale);
        const QSize design = Units::designArea().size();
        QCOMPARE(design, QSize(801, 561));
        const double chosen = DisplayScale::fitting(available, design);
        QVERIFY2(qAbs(chosen - scale) < 1e-9, qPrintable(QString::number(chosen, 'f', 6)));
        // The scaled design area never overflows the available area.
        if (!available.isEmpty() && available.width() >= 200) {
            QVERIFY(design.width() * chosen <= available.width());
            QVERIFY(design.height() * chosen <= available.height());
        }
    }

    void decision_data()
    {
        QTest::addColumn<QString>("environment"); // NAME=value pairs separated by blanks
        QTest::addColumn<bool>("displayKnown");
        QTest::addColumn<double>("scale");        // 0: left to Qt
        QTest::newRow("fits the display") << "" << true << 1.925;
        QTest::newRow("override 1") << "KORVALINDE_SCALE=1" << true << 1.0;
        QTest::newRow("override 2") << "KORVALINDE_SCALE=2" << true << 2.0;
        QTest::newRow("override 1.5, display unknown") << "KORVALINDE_SCALE=1.5" << false << 1.5;
        QTest::newRow("override with blanks") << "KORVALINDE_SCALE=_2_" << true << 2.0;
        QTest::newRow("override wins over Qt's") << "KORVALINDE_SCALE=1 QT_SCALE_FACTOR=3" << true << 1.0;
        QTest::newRow("not a number: fits") << "KORVALINDE_SCALE=groot" << true << 1.925;
        QTest::newRow("zero: fits") << "KORVALINDE_SCALE=0" << true << 1.925;
        QTest::newRow("negative: fits") << "KORVALINDE_SCALE=-2" << true << 1.925;
        QTest::newRow("absurd: fits") << "KORVALINDE_SCALE=1000" << true << 1.925;
        QTest::newRow("QT_SCALE_FACTOR") << "QT_SCALE_FACTOR=1.5" << true << 0.0;
        QTest::newRow("QT_SCREEN_SCALE_FACTORS") << "QT_SCREEN_SCALE_FACTORS=2" << true << 0.0;
        QTest::newRow("QT_ENABLE_HIGHDPI_SCALING") << "QT_ENABLE_HIGHDPI_SCALING=0" << true << 0.0;
        QTest::newRow("QT_USE_PHYSICAL_DPI") << "QT_USE_PHYSICAL_DPI=1" << true << 0.0;
        QTest::newRow("display unknown") << "" << false << 0.0;
    }

    void decision()
    {
        QFETCH(QString, environment);
        QFETCH(bool, displayKnown);
        QFETCH(double, scale);
        QHash<QByteArray, QByteArray> variables;
        for (const QString &pair : environment.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            const QStringList parts = pair.split(QLatin1Char('='));
            variables.insert(parts.at(0).toLatin1(), parts.at(1).toLatin1().replace('_', ' '));
        }
        const auto lookup = [&](const char *name) { return variables.value(QByteArray(name)); };
        const std::optional<QSize> display = displayKnown ? std::optional<QSize>(QSize(1920, 1080)) : std::nullopt;
        const std::optional<double> chosen = DisplayScale::decide(lookup, display, Units::designArea().size());
        if (scale == 0.0) {
            QVERIFY2(!chosen, "the scale is left to Qt");
        } else {
            QVERIFY2(chosen, "a scale is chosen");
            QCOMPARE(*chosen, scale);
        }
    }

    // The room the full-screen window really got, in logical pixels at the scale taken at start.
    void refitToTheRealRoom_data()
    {
        QTest::addColumn<double>("current");
        QTest::addColumn<QSize>("room");
        QTest::addColumn<double>("refitted"); // 0: no refit
        QTest::newRow("the page fits") << 1.925 << QSize(997, 561) << 0.0;
        QTest::newRow("room to spare") << 1.5 << QSize(1280, 700) << 0.0;
        // A title bar of 25 display pixels that the estimate left out, a pixel lost to rounding.
        QTest::newRow("a frame the manager did not tell") << 1.925 << QSize(997, 548) << 1.875;
        QTest::newRow("a window too narrow") << 2.0 << QSize(700, 600) << 1.745;
        QTest::newRow("a pixel short") << 1.0 << QSize(801, 560) << 0.996;
    }
    void refitToTheRealRoom()
    {
        QFETCH(double, current);
        QFETCH(QSize, room);
        QFETCH(double, refitted);
        const QSize design = Units::designArea().size();
        const std::optional<double> scale = DisplayScale::refit(current, room, design);
        if (refitted == 0.0) {
            QVERIFY2(!scale, qPrintable(QString::number(scale.value_or(0))));
            return;
        }
        QVERIFY(scale);
        QCOMPARE(*scale, refitted);
        // At the new scale the window's display pixels hold the whole design area.
        QVERIFY(std::floor(room.width() * current / *scale) >= design.width());
        QVERIFY(std::floor(room.height() * current / *scale) >= design.height());
    }

    // A window whose size changes while the program runs, in logical pixels at the current scale.
    void followTheWindow_data()
    {
        QTest::addColumn<double>("current");
        QTest::addColumn<QSize>("room");
        QTest::addColumn<double>("followed"); // 0: the scale stays
        QTest::newRow("the page fits") << 2.0 << QSize(960, 561) << 0.0;
        QTest::newRow("a panel comes") << 2.0 << QSize(960, 516) << 1.836;
        QTest::newRow("a few pixels more") << 1.836 << QSize(1045, 566) << 0.0;
        QTest::newRow("the panel goes") << 1.836 << QSize(1045, 588) << 1.919;
    }
    void followTheWindow()
    {
        QFETCH(double, current);
        QFETCH(QSize, room);
        QFETCH(double, followed);
        const QSize design = Units::designArea().size();
        const std::optional<double> scale = DisplayScale::follow(current, room, design);
        QCOMPARE(scale.value_or(0.0), followed);
        if (scale) {
            // At the new scale the window's display pixels hold the whole design area.
            QVERIFY(std::floor(room.width() * current / *scale) >= design.width());
            QVERIFY(std::floor(room.height() * current / *scale) >= design.height());
        }
    }

    void readingOrder_data()
    {
        QTest::addColumn<QList<QRect>>("boxes");
        QTest::addColumn<QList<int>>("order");
        // The menu: a picture and the taller line of text beside it are one row.
        QTest::newRow("picture with its caption") << QList<QRect>{{120, 72, 300, 32}, {40, 56, 68, 65}, {40, 128, 68, 65}, {120, 144, 218, 32}}
                                                  << QList<int>{1, 0, 2, 3};
        // The chooser: hot spots at different heights over one picture, read left to right.
        QTest::newRow("hot spots in a row") << QList<QRect>{{720, 208, 25, 25}, {0, 168, 73, 233}, {80, 280, 33, 33}, {272, 216, 89, 97}}
                                            << QList<int>{1, 2, 3, 0};
        // Two option buttons one under the other are two rows.
        QTest::newRow("stacked options") << QList<QRect>{{32, 432, 225, 25}, {32, 408, 209, 25}} << QList<int>{1, 0};
        QTest::newRow("chrome row") << QList<QRect>{{120, 504, 42, 42}, {24, 504, 42, 42}, {72, 504, 42, 42}} << QList<int>{1, 2, 0};
        // Saturn's topics beside a tall picture whose top lies just below the first topic's
        // middle: the picture takes the line beside it, not the topics stacked under it.
        QTest::newRow("tall picture beside stacked lines")
            << QList<QRect>{{24, 72, 312, 32}, {136, 89, 649, 473}, {24, 128, 241, 32}, {24, 184, 609, 32}, {32, 240, 488, 32}, {24, 296, 409, 32}}
            << QList<int>{0, 2, 1, 3, 4, 5};
        // The chooser's background under the instructions, then the sun and the planets: the
        // background does not pull the higher planets in front of Mercury.
        QTest::newRow("background under the instructions")
            << QList<QRect>{{0, 0, 801, 559}, {16, 0, 625, 33}, {16, 32, 777, 33}, {0, 168, 73, 233}, {80, 280, 33, 33}, {272, 216, 89, 97}, {720, 208, 25, 25}}
            << QList<int>{0, 1, 2, 3, 4, 5, 6};
        QTest::newRow("nothing") << QList<QRect>{} << QList<int>{};
    }

    void readingOrder()
    {
        QFETCH(QList<QRect>, boxes);
        QFETCH(QList<int>, order);
        QCOMPARE(ReadingOrder::sort(boxes), order);
    }
};

QTEST_GUILESS_MAIN(TestDisplayScale)
#include "tst_displayscale.moc"
