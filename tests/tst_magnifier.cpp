#include "base/clock.h"
#include "controls/picturebox.h"
#include "explorer/lensview.h"
#include "explorer/magnifierlens.h"
#include "explorer/magnifierscreen.h"
#include "framework/animationpause.h"
#include "support/testruntime.h"

#include <QApplication>
#include <QLineEdit>
#include <QPainter>
#include <QTest>

namespace {

// A pointer that stays where the test puts it.
class FakePointer : public PointerSource
{
public:
    // Holds a reference, not a copy, so a later change to the test's point is seen at the next
    // reading without setting a new source. The point must outlive every reading.
    explicit FakePointer(QPoint &position) : m_position(position) {}
    QPoint position() const override { return m_position; }

private:
    QPoint &m_position;
};

// A magnifier screen with its lens driven by the test's pointer and the manual clock.
struct Magnifier
{
    // The screen stays null when the named screen is not a magnifier screen; the other members use
    // it unchecked, so a test should verify it first.
    explicit Magnifier(const QString &name = QStringLiteral("frmMars1")) : run(KORVALINDE_DIST_DIR)
    {
        run.navigator().showShared("frmMenu")->hide();
        screen = qobject_cast<MagnifierScreen *>(run.navigator().openFresh(name));
        if (screen)
            screen->setPointerSource(std::make_unique<FakePointer>(pointer));
    }

    // The pointer moves to a place of a control (in layout pixels of the control) and the
    // control gets its move event.
    void moveOver(const QString &control, QPoint inControl = {5, 5})
    {
        // The global position must be set before the move event, so that both describe the same
        // place: the timer reads the global one, the control gets the local one.
        pointer = screen->control(control)->mapToGlobal(inControl);
        screen->movePointerOver(control, inControl);
    }
    LensView &lens() const { return *screen->lensView(); }
    // The key changes whenever the lens gets a new picture, even one that looks the same, so equal
    // keys mean that nothing was painted in between.
    qint64 lensPicture() const { return lens().picture().cacheKey(); }
    // The colour of a grabbed picture at a place given in layout pixels, at any display scale.
    static QColor colourAt(const QImage &image, QPoint place)
    {
        // An image grabbed at display scale 1.5 has 1.5 pixels for each layout pixel, so place
        // 10,10 is read at pixel 15,15.
        return image.pixelColor((QPointF(place) * image.devicePixelRatio()).toPoint());
    }

    TestRuntime run;
    // In global coordinates, and away from the 0, 0 that a lens starts with, so the first tick
    // already counts as a move.
    QPoint pointer{400, 300};
    MagnifierScreen *screen = nullptr;
};

} // namespace

class TestMagnifier : public QObject
{
    Q_OBJECT

private slots:
    void roundingHalvesToEven_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("rounded");
        QTest::newRow("0.5") << 0.5 << 0;
        QTest::newRow("1.5") << 1.5 << 2;
        QTest::newRow("2.5") << 2.5 << 2;
        QTest::newRow("37.5") << 37.5 << 38;
        QTest::newRow("62.5") << 62.5 << 62;
        QTest::newRow("-2.5") << -2.5 << -2;
        QTest::newRow("-3.5") << -3.5 << -4;
        // Only an exact half goes to the even neighbour; just beside it the nearest whole number
        // wins, even when that is odd.
        QTest::newRow("2.4999") << 2.4999 << 2;
        QTest::newRow("2.5001") << 2.5001 << 3;
        QTest::newRow("-0.7") << -0.7 << -1;
    }
    void roundingHalvesToEven()
    {
        QFETCH(double, value);
        QFETCH(int, rounded);
        QCOMPARE(MagnifierLens::roundHalfToEven(value), rounded);
    }

    void sourceSquare_data()
    {
        QTest::addColumn<float>("magnification");
        QTest::addColumn<QPoint>("pointer");
        QTest::addColumn<QRect>("source");
        // The side is 150 / 2.5 = 60 and the corner lies half of that before the pointer: 400 - 30
        // = 370 and 300 - 30 = 270.
        QTest::newRow("2.5 gives 60 around the pointer") << 2.5f << QPoint(400, 300) << QRect(370, 270, 60, 60);
        // The square is not pushed back inside the display: 5 - 30 stays -25, which keeps the
        // pointer in the middle of the lens.
        QTest::newRow("near the corner") << 2.5f << QPoint(5, 0) << QRect(-25, -30, 60, 60);
        // 150 / 2 = 75 wide, the corner at x - 37.5: halves go to the even neighbour.
        QTest::newRow("2: 100 - 37.5 to 62") << 2.0f << QPoint(100, 101) << QRect(62, 64, 75, 75);
        // Here the side itself is a half, 150 / 4 = 37.5, and becomes 38.
        QTest::newRow("4: side 37.5 to 38") << 4.0f << QPoint(100, 100) << QRect(81, 81, 38, 38);
    }
    void sourceSquare()
    {
        QFETCH(float, magnification);
        QFETCH(QPoint, pointer);
        QFETCH(QRect, source);
        QCOMPARE(MagnifierLens(magnification).sourceRect(pointer), source);
    }

    // A tick compares the position with that of the tick before. An unchanged one gives None; a
    // changed one gives Paint or Blank, depending on whether the photo or a switch-off area was
    // reported last. A new lens counts as off the photo.
    void lensActsOnlyWhenThePointerMoved()
    {
        MagnifierLens lens;
        QCOMPARE(lens.tick({0, 0}), MagnifierLens::Action::None); // the stored position starts at 0, 0
        QCOMPARE(lens.tick({10, 0}), MagnifierLens::Action::Blank);
        lens.pointerOverPhoto();
        // Entering the photo is not enough by itself: the position is still 10, 0, so nothing is
        // painted until it changes.
        QCOMPARE(lens.tick({10, 0}), MagnifierLens::Action::None);
        QCOMPARE(lens.tick({10, 1}), MagnifierLens::Action::Paint);
        lens.pointerOverSwitchOff();
        QCOMPARE(lens.tick({11, 1}), MagnifierLens::Action::Blank);
    }

    void blankAtFirstAndWhileThePointerStaysOffThePhoto()
    {
        Magnifier m;
        QVERIFY(m.screen);
        QVERIFY2(m.lens().isBlank(), "blank when the screen opens");
        QCOMPARE(m.screen->timer("tmrBeeld")->interval(), 100);
        QVERIFY2(m.screen->timer("tmrBeeld")->isEnabled(), "the lens timer runs from the start");
        for (const QString &elsewhere : {"lblInfo", "img01", "imgHelp", "picVergroot"}) {
            m.moveOver(elsewhere, {3, 3});
            // One timer interval, so each place gets exactly one tick with a changed pointer,
            // which would paint if the place counted as photo.
            m.run.clock().advance(100);
        }
        QVERIFY2(m.lens().isBlank(), "the lens stays blank while the pointer moves outside the photo");
        // The text of this field follows the lens state: 0 while it is off the photo, 1 after a
        // move over the photo.
        QCOMPARE(m.screen->controlAs<QLineEdit>("txtTonen")->text(), QStringLiteral("0"));
    }

    void firstTickOnThePhotoPaintsThenNothingWhileResting()
    {
        Magnifier m;
        // This tick uses up the starting position, so the later paint comes from the move onto the
        // photo and not from the first tick's difference with 0, 0.
        m.run.clock().advance(100); // a tick with the pointer outside the photo
        m.moveOver("imgForm", {200, 200});
        QVERIFY2(m.lens().isBlank(), "the lens is painted by its timer, not by the pointer move");
        QCOMPARE(m.screen->controlAs<QLineEdit>("txtTonen")->text(), QStringLiteral("1"));
        m.run.clock().advance(100);
        QVERIFY2(!m.lens().isBlank(), "the first tick after entering the photo paints the lens");
        const qint64 painted = m.lensPicture();
        // Ten more ticks at the same position must leave the picture's key unchanged.
        m.run.clock().advance(1000);
        QCOMPARE(m.lensPicture(), painted); // no copy while the pointer rests
        m.moveOver("imgForm", {201, 200});
        m.run.clock().advance(100);
        QVERIFY2(m.lensPicture() != painted, "a moved pointer is followed at the next tick");
    }

    void pointerThatKeepsMovingIsFollowed()
    {
        // Moves come faster than the timer; each must not start its countdown afresh.
        Magnifier m;
        m.moveOver("imgForm", {100, 100});
        int paints = 0;
        qint64 last = m.lensPicture();
        // Twenty steps of 30 ms make 600 ms, room for about six ticks of 100 ms. If each move
        // restarted the countdown, it would never get past 30 ms and the count would stay 0.
        for (int step = 1; step <= 20; ++step) {
            m.moveOver("imgForm", {100 + step, 100});
            m.run.clock().advance(30);
            // Checked after every step; a step is shorter than the timer interval, so no two
            // paints can be counted as one.
            if (m.lensPicture() != last) {
                ++paints;
                last = m.lensPicture();
            }
        }
        QVERIFY2(paints >= 5, qPrintable(QStringLiteral("the lens followed %1 times in 600 ms").arg(paints)));
    }

    // A minimised window shows nobody the lens: it stops following, and follows again once
    // the window is back.
    void lensRestsWhileTheWindowIsMinimised()
    {
        Magnifier m;
        m.moveOver("imgForm", {100, 100});
        m.run.clock().advance(100);
        QWidget *window = m.screen->window();
        window->setWindowState(window->windowState() | Qt::WindowMinimized);
        m.run.clock().advance(100); // the first tick finds the page unseen
        const qint64 rested = m.lensPicture();
        for (int step = 1; step <= 10; ++step) {
            m.pointer += QPoint(3, 0); // the pointer wanders on over the screen
            m.run.clock().advance(100);
        }
        QVERIFY2(m.lensPicture() == rested, "no lens is painted while minimised");

        window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
        TestRuntime::settle();
        m.moveOver("imgForm", {140, 100});
        m.run.clock().advance(AnimationPause::WatchInterval + 200);
        QVERIFY2(m.lensPicture() != rested, "the lens follows again");
    }

    void switchOffAreasBlankAndStopTheLens_data()
    {
        QTest::addColumn<QString>("area");
        QTest::newRow("right of the photo") << "img01";
        QTest::newRow("below, right") << "img02";
        QTest::newRow("below, left") << "img03";
    }
    void switchOffAreasBlankAndStopTheLens()
    {
        QFETCH(QString, area);
        Magnifier m;
        m.moveOver("imgForm", {100, 100});
        m.run.clock().advance(100);
        QVERIFY(!m.lens().isBlank());
        // No clock advance follows: blanking happens in the move event itself, whereas painting
        // waits for a tick.
        m.moveOver(area, {2, 2});
        QVERIFY2(m.lens().isBlank(), "blanked at once");
        QVERIFY2(!m.screen->timer("tmrBeeld")->isEnabled(), "the lens timer stops");
        QCOMPARE(m.screen->controlAs<QLineEdit>("txtTonen")->text(), QStringLiteral("0"));
        // The pointer moves without any move event, so a timer that was still running would find a
        // changed position in the next five intervals.
        m.pointer += QPoint(7, 7);
        m.run.clock().advance(500);
        QVERIFY2(m.lens().isBlank(), "and stays blank");
        // The move over the photo must also restart the stopped timer, or the advance below would
        // bring no tick.
        m.moveOver("imgForm", {120, 100});
        m.run.clock().advance(100);
        QVERIFY2(!m.lens().isBlank(), "back on the photo the lens follows again");
    }

    // Leaving the photo does not end the following; only a move over a switch-off area does. The
    // state set by the photo therefore lasts over controls that are neither.
    void jumpPastTheSwitchOffAreasKeepsFollowing()
    {
        Magnifier m;
        m.moveOver("imgForm", {100, 100});
        m.run.clock().advance(100);
        m.moveOver("imgVerder", {3, 3}); // straight onto the chrome row, no move over a switch-off area
        const qint64 before = m.lensPicture();
        m.run.clock().advance(100);
        QVERIFY2(m.lensPicture() != before && !m.lens().isBlank(), "the lens follows the pointer over the chrome row");
        // Only the global position changes and no control hears of it: the tick reads the pointer
        // source itself.
        m.pointer = QPoint(790, 20);
        m.run.clock().advance(100);
        QVERIFY2(!m.lens().isBlank(), "and over the whole screen");
    }

    // The keyboard's user reaches the photo with Tab and moves the lens with the arrow keys,
    // over the photo and no further; the mouse takes it back.
    void arrowKeysMoveTheLensOverThePhoto()
    {
        Magnifier m;
        m.screen->window()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m.screen->window()));
        auto *photo = m.screen->controlAs<PictureBox>("imgForm");
        QVERIFY(photo->focusPolicy() & Qt::TabFocus);
        photo->setFocus(Qt::TabFocusReason);
        const QPoint centre = photo->mapToGlobal(photo->rect().center());
        QTest::keyClick(photo, Qt::Key_Right);
        m.run.clock().advance(100);
        QVERIFY2(!m.lens().isBlank(), "the lens shows the photo");
        QCOMPARE(m.screen->lens().lastPosition(), centre); // the first key starts in the middle
        QTest::keyClick(photo, Qt::Key_Right);
        m.run.clock().advance(100);
        QCOMPARE(m.screen->lens().lastPosition().y(), centre.y());
        QVERIFY(m.screen->lens().lastPosition().x() > centre.x());
        for (int i = 0; i < 40; ++i)
            QTest::keyClick(photo, Qt::Key_Up);
        m.run.clock().advance(100);
        QCOMPARE(m.screen->lens().lastPosition().y(), photo->mapToGlobal(QPoint(0, 0)).y());
        m.moveOver("imgForm", QPoint(7, 9));
        m.run.clock().advance(100);
        QCOMPARE(m.screen->lens().lastPosition(), photo->mapToGlobal(QPoint(7, 9)));
    }

    void lensShowsThePhotoEnlarged()
    {
        Magnifier m;
        // The lens may copy the display, so the window has to be on it before the tick.
        QVERIFY(QTest::qWaitForWindowExposed(m.screen));
        auto *photo = m.screen->controlAs<PictureBox>("imgForm");
        const QPoint centre(photo->width() / 2, photo->height() / 2);
        m.moveOver("imgForm", centre);
        m.run.clock().advance(100);
        QVERIFY(!m.lens().isBlank());

        QCOMPARE(m.lens().contentsRect().size(), QSize(MagnifierLens::Side, MagnifierLens::Side));
        const QImage shown = photo->grab().toImage();
        const QImage lens = m.lens().grab(m.lens().contentsRect()).toImage();
        // The grab below leaves out the widget's frame, so the centre is taken relative to the
        // contents, not to the widget.
        const QPoint lensCentre = m.lens().contentsRect().center() - m.lens().contentsRect().topLeft();
        // Points 10 and 20 photo pixels from the pointer lie 25 and 50 lens pixels from the lens centre.
        for (const QPoint offset : {QPoint(0, 0), QPoint(10, 0), QPoint(0, -20), QPoint(-20, 10), QPoint(20, 20)}) {
            const QColor expected = Magnifier::colourAt(shown, centre + offset);
            // Worked from left to right, 10 * 5 / 2 gives 25. With 5 / 2 in brackets, whole-number
            // division would make it 2 and look at the wrong place.
            const QColor seen = Magnifier::colourAt(lens, lensCentre + offset * 5 / 2);
            const int difference = qAbs(expected.red() - seen.red()) + qAbs(expected.green() - seen.green())
                                   + qAbs(expected.blue() - seen.blue());
            // The sum of the three channel differences can reach 765; 60 leaves room for small
            // colour shifts from the enlarging.
            QVERIFY2(difference < 60, qPrintable(QStringLiteral("at %1,%2 the lens shows %3, the photo %4")
                                                     .arg(offset.x()).arg(offset.y()).arg(seen.name(), expected.name())));
        }
    }

    // A desktop may hand out a black picture of the display (XWayland) or lay another window
    // over the program: the lens enlarges the photo all the same.
    void lensShowsThePhotoWhenTheDisplayShowsBlack()
    {
        Magnifier m;
        QVERIFY(QTest::qWaitForWindowExposed(m.screen));
        auto *photo = m.screen->controlAs<PictureBox>("imgForm");
        QWidget cover(nullptr, Qt::ToolTip | Qt::WindowStaysOnTopHint);
        QPalette black = cover.palette();
        black.setColor(QPalette::Window, Qt::black);
        cover.setPalette(black);
        cover.setAutoFillBackground(true);
        cover.setGeometry(QRect(photo->mapToGlobal(QPoint(0, 0)), photo->size()));
        cover.show();
        QVERIFY(QTest::qWaitForWindowExposed(&cover));
        const QPoint centre(photo->width() / 2, photo->height() / 2);
        m.moveOver("imgForm", centre);
        m.run.clock().advance(100);
        const QColor expected = Magnifier::colourAt(photo->grab().toImage(), centre);
        QVERIFY2(expected.value() > 40, "the middle of the photo is not dark");
        const QColor seen = Magnifier::colourAt(m.lens().grab(m.lens().contentsRect()).toImage(), {75, 75});
        QVERIFY2(qAbs(seen.value() - expected.value()) < 40,
                 qPrintable(QStringLiteral("the lens shows %1, the photo %2").arg(seen.name(), expected.name())));
    }

    // The screen's own lens, with the magnification it sets itself: the 60 x 60 pixels around the pointer fill the
    // whole 150-pixel lens. The photo is replaced by a black picture with a square of exactly
    // those pixels: a red ring one pixel wide around white. A lens that enlarges more or less,
    // or looks a pixel beside the pointer, loses the ring at an edge or shows black there.
    void screenLensShowsTheSquareAroundThePointer()
    {
        Magnifier m;
        QVERIFY(m.screen);
        QVERIFY(QTest::qWaitForWindowExposed(m.screen));
        auto *photo = m.screen->controlAs<PictureBox>("imgForm");
        const qreal ratio = photo->devicePixelRatioF();
        // The image is made in device pixels and then told its ratio, so the painter below can
        // draw in layout pixels at any display scale.
        QImage pattern(photo->size() * ratio, QImage::Format_RGB32);
        pattern.setDevicePixelRatio(ratio);
        pattern.fill(Qt::black);
        const QPoint centre(photo->width() / 2, photo->height() / 2);
        {
            // The inner block ends the painter before the picture is handed to the photo.
            QPainter painter(&pattern);
            // The same square the lens should take at 2.5 times: from 30 before the pointer, 60
            // wide. The white one starts a pixel further in and is two narrower, which leaves the
            // ring of one pixel.
            painter.fillRect(QRect(centre - QPoint(30, 30), QSize(60, 60)), Qt::red);
            painter.fillRect(QRect(centre - QPoint(29, 29), QSize(58, 58)), Qt::white);
        }
        photo->setPicture(pattern);
        // Paints at once instead of waiting for the event loop; otherwise a copy of the display
        // could still show the old photo.
        photo->repaint();
        m.moveOver("imgForm", centre);
        m.run.clock().advance(100);
        QVERIFY(!m.lens().isBlank());

        const QRect inside = m.lens().contentsRect();
        QCOMPARE(inside.size(), QSize(150, 150));
        const QImage lens = m.lens().grab(inside).toImage();
        const auto describe = [&](QPoint at) {
            return QStringLiteral("lens pixel %1,%2 shows %3").arg(at.x()).arg(at.y()).arg(Magnifier::colourAt(lens, at).name());
        };
        // The ring along every edge and in the corners.
        for (const QPoint edge : {QPoint(0, 75), QPoint(149, 75), QPoint(75, 0), QPoint(75, 149), QPoint(0, 0),
                                  QPoint(149, 0), QPoint(0, 149), QPoint(149, 149)}) {
            // A photo pixel covers 2.5 lens pixels: lens pixel 0 falls in photo pixel 0, and 149 /
            // 2.5 = 59.6 in pixel 59, the last of the square. The limits allow some blending, yet
            // black fails on red and white fails on green.
            const QColor seen = Magnifier::colourAt(lens, edge);
            QVERIFY2(seen.red() > 180 && seen.green() < 90 && seen.blue() < 90, qPrintable(describe(edge) + ", not the red ring"));
        }
        // White a few lens pixels in from every edge, and at the middle.
        for (const QPoint within : {QPoint(6, 75), QPoint(143, 75), QPoint(75, 6), QPoint(75, 143), QPoint(75, 75)}) {
            // Lens pixel 6 falls in photo pixel 2 and 143 in pixel 57, both inside the white that
            // runs from 1 to 58.
            const QColor seen = Magnifier::colourAt(lens, within);
            QVERIFY2(seen.red() > 200 && seen.green() > 200 && seen.blue() > 200, qPrintable(describe(within) + ", not white"));
        }
    }

    void beyondTheDisplayEdgeIsBlack()
    {
        Magnifier m;
        QVERIFY(QTest::qWaitForWindowExposed(m.screen));
        m.moveOver("imgForm", {1, 1});
        // The move over the photo comes first to switch the lens on; then the pointer alone goes
        // to the corner of the display. The source square starts 29 pixels outside it, and lens
        // pixel 10 lies 4 pixels into that square, still 25 outside.
        m.pointer = m.screen->screen()->geometry().topLeft() + QPoint(1, 1);
        m.run.clock().advance(100);
        QVERIFY(!m.lens().isBlank());
        const QImage lens = m.lens().grab(m.lens().contentsRect()).toImage();
        QCOMPARE(Magnifier::colourAt(lens, {10, 10}), QColor(Qt::black));
    }

    void helpNamesTheBody_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("firstLine");
        QTest::newRow("Zon") << "frmZon1" << "Beweeg de muis over de afbeelding van de zon.";
        QTest::newRow("Mercurius") << "frmMercurius1" << "Beweeg de muis over de afbeelding van Mercurius.";
        QTest::newRow("Venus") << "frmVenus1" << "Beweeg de muis over de afbeelding van Venus.";
        QTest::newRow("Aarde") << "frmAarde1" << "Beweeg de muis over de afbeelding van de aarde.";
        QTest::newRow("Mars") << "frmMars1" << "Beweeg de muis over de afbeelding van Mars.";
        QTest::newRow("Jupiter") << "frmJupiter1" << "Beweeg de muis over de afbeelding van Jupiter.";
        QTest::newRow("Saturnus") << "frmSaturnus1" << "Beweeg de muis over de afbeelding van Saturnus.";
        QTest::newRow("Uranus") << "frmUranus1" << "Beweeg de muis over de afbeelding van Uranus.";
        QTest::newRow("Neptunus") << "frmNeptunus1" << "Beweeg de muis over de afbeelding van Neptunus.";
        QTest::newRow("Pluto") << "frmPluto1" << "Beweeg de muis over de afbeelding van Pluto.";
    }
    void helpNamesTheBody()
    {
        QFETCH(QString, screen);
        QFETCH(QString, firstLine);
        Magnifier m(screen);
        QVERIFY(m.screen);
        QVERIFY2(m.run.messages().all().isEmpty(), qPrintable(m.run.messageLog()));
        m.screen->clickControl("imgHelp");
        QCOMPARE(m.run.messages().all().size(), 1);
        const auto &box = m.run.messages().all().first();
        QCOMPARE(box.icon, Messages::Icon::Information);
        QCOMPARE(box.title, QStringLiteral("Even wat uitleg !"));
        // The given lines stay; the next says what the lens really does.
        const QString lines = firstLine + "\r\n\r\nHet deel in je vergrootglas wordt dan\r\nrechts op het scherm 2 x vergroot weergegeven.\r\n(eigenlijk 2,5 keer).\r\n\r\nDruk op F5 en de computer leest de bladzijde voor.";
        QVERIFY2(box.text.startsWith(lines), qPrintable(box.text));
        // The Sun's photo comes with the warning against looking at the Sun itself.
        const QString warning = "\r\n\r\nKijk nooit rechtstreeks naar de zon: dat beschadigt je ogen voor altijd.";
        QCOMPARE(box.text.mid(lines.size()), screen == "frmZon1" ? warning : QString());
        QCOMPARE(m.run.frontName(), screen);
    }
};

// The platform has to be chosen before the application object is made, because its constructor
// loads the platform plugin. With both display variables empty, offscreen replaces any platform
// set earlier.
int main(int argc, char *argv[])
{
    // The lens copies the display where there is one; elsewhere it renders the window.
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    // Fonts are sized for 96 dots per inch whatever the display reports, so the layout does not
    // depend on the machine.
    application.setAttribute(Qt::AA_Use96Dpi, true);
    TestMagnifier test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_magnifier.moc"
