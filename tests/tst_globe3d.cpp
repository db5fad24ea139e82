/*
 * Follows the globe from mesh file to drawn pixels. The sphere file is searched with plain
 * patterns and compared with what MeshBuilder makes of it; then a Globe, a canvas and scene
 * without any screen round them, is updated and its picture measured; last, whole screens run in a
 * TestRuntime whose clock the tests advance by hand. A picture is read after updateScene(), which
 * both turns the globe and draws it. Tests that must see a drawn globe skip when the canvas cannot
 * draw, while those on mesh and orientation run without OpenGL.
 */
#include "base/messages.h"
#include "controls/focusframe.h"
#include "explorer/earthrotationscreen.h"
#include "explorer/globe3d/globecanvas.h"
#include "explorer/globe3d/globescene.h"
#include "explorer/moonorbitscreen.h"
#include "explorer/orbitscreen.h"
#include "support/testruntime.h"

#include <QApplication>
#include <QRegularExpression>
#include <QTemporaryFile>
#include <QTest>
#include <QtMath>

// The retained-mode 3D layer: the mesh read from the sphere file, and frames drawn with
// OpenGL. Runs under Xvfb, where software OpenGL is available.
class TestGlobe3D : public QObject
{
    Q_OBJECT

    static QString dist(const QString &file) { return QStringLiteral(KORVALINDE_DIST_DIR "/") + file; }

    // The count that opens a section of the .X file ("Mesh wereldbol {\n 1225;").
    static int countAfter(const QString &text, const QString &section)
    {
        // The word after the section's name is optional, so this fits both "Mesh wereldbol {" and
        // "MeshTextureCoords {". It also lets "Mesh" fit "MeshNormals {", so the mesh's own
        // section has to come first in the file, since the first match counts.
        const QRegularExpression pattern(QRegularExpression::escape(section) + QStringLiteral("\\s*\\w*\\s*\\{\\s*(\\d+);"));
        const QRegularExpressionMatch match = pattern.match(text);
        // A section that is not found gives -1, which fails the caller's check for a count above
        // zero.
        return match.hasMatch() ? match.captured(1).toInt() : -1;
    }

    struct Globe
    {
        // The scene is built on the canvas, so the canvas must be declared first. A texture or
        // mesh that cannot be read does not stop the constructor; it shows up in messages, which
        // the tests look at themselves.
        GlobeCanvas canvas;
        GlobeScene scene{canvas};
        RecordedMessages messages;

        Globe(const QString &texture, const QVector3D &axis, QSize size = {300, 300})
        {
            canvas.resize(size);
            scene.buildScene();
            scene.buildGlobe(dist(texture), dist(QStringLiteral("Data/wereldbol.X")), messages);
            scene.setTurning(axis);
        }
    };

    // Where a screen's animation stands: the globe's orientation, the day counter, the Moon's angle.
    static QString animationState(Screen *screen)
    {
        // Everything goes into one string, so two moments compare with a single test. Numbers are
        // written with QString's default six significant digits, so a smaller change goes
        // unnoticed. A screen of another kind gives an empty string, which would look like an
        // animation that stands still.
        QStringList parts;
        const auto orientation = [&parts](GlobePlace &place) {
            if (const Frame3D *globe = place.scene().globe())
                for (int i = 0; i < 16; ++i)
                    parts << QString::number(globe->orientation().constData()[i]);
        };
        if (auto *orbit = qobject_cast<OrbitScreen *>(screen)) {
            parts << QString::number(orbit->counter().dayCount());
            orientation(orbit->globe());
        } else if (auto *earth = qobject_cast<EarthRotationScreen *>(screen)) {
            orientation(earth->globe());
        } else if (auto *moon = qobject_cast<MoonOrbitScreen *>(screen)) {
            parts << QString::number(moon->path().angle());
        }
        return parts.join(QLatin1Char(' '));
    }

    // Leaves a little room for almost black pixels: 7,7,7 still counts as black, 8,0,0 does not.
    static bool isBlack(QRgb pixel) { return qRed(pixel) < 8 && qGreen(pixel) < 8 && qBlue(pixel) < 8; }

    // The horizontal shift (in pixels) that best carries row y of before onto after.
    static int shiftBetween(const QImage &before, const QImage &after, int y, int from, int to)
    {
        // Tries shifts from -12 to 12 and keeps the one with the smallest sum of colour
        // differences; on a tie the leftmost wins, as only a smaller sum replaces it. A positive
        // result means the picture moved right. The range must keep 12 pixels from both edges,
        // because x + shift is read unchecked: 160 to 240 touches columns 148 to 251.
        int best = 0;
        double bestError = 1e300;
        for (int shift = -12; shift <= 12; ++shift) {
            double error = 0;
            for (int x = from; x < to; ++x) {
                const QRgb a = before.pixel(x, y), b = after.pixel(x + shift, y);
                error += qAbs(qRed(a) - qRed(b)) + qAbs(qGreen(a) - qGreen(b)) + qAbs(qBlue(a) - qBlue(b));
            }
            if (error < bestError) {
                bestError = error;
                best = shift;
            }
        }
        return best;
    }

private slots:
    void meshKeepsTheFilesVerticesAndTextureCoordinates()
    {
        QFile file(dist(QStringLiteral("Data/wereldbol.X")));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString text = QString::fromLatin1(file.readAll());
        const int vertices = countAfter(text, QStringLiteral("Mesh"));
        const int coordinates = countAfter(text, QStringLiteral("MeshTextureCoords"));
        QVERIFY2(vertices > 0 && coordinates == vertices, "the file names its counts");
        // The faces, and the vertices they use (a vertex no face uses is not kept).
        const QString faceList = text.left(text.indexOf(QLatin1String("MeshNormals")));
        // A set, because neighbouring faces share corners and each vertex must count once. The
        // face list was cut off before MeshNormals, where faces are listed again in the same form
        // and would be counted twice.
        QSet<int> used;
        int faces = 0;
        // A face reads "3;0,1,2;": the number of corners, then the three vertex numbers. The word
        // boundary keeps a number such as 13 from passing for that 3.
        for (const QRegularExpressionMatch &face :
             QRegularExpression(QStringLiteral("\\b3;(\\d+),(\\d+),(\\d+);")).globalMatch(faceList)) {
            ++faces;
            for (int k = 1; k <= 3; ++k)
                used.insert(face.captured(k).toInt());
        }
        QVERIFY(faces > 0);

        MeshBuilder mesh;
        QVERIFY(mesh.loadFromFile(file.fileName()));
        QCOMPARE(mesh.vertices().size(), used.size());
        QCOMPARE(mesh.textureCoordinates().size(), used.size());
        QCOMPARE(mesh.indices().size(), faces * 3);
        // The file's own coordinates: a unit sphere, v counting down from the north pole at 0.
        for (const QVector3D &v : mesh.vertices())
            QVERIFY2(qAbs(v.length() - 1) < 1e-3, "on the unit sphere");
        // The north pole comes first in the file, which makes it a handy witness: its v must be 0
        // here, and scaling by 3 must take it from 0,1,0 to 0,3,0.
        QCOMPARE(mesh.vertices().first(), QVector3D(0, 1, 0));
        QCOMPARE(mesh.textureCoordinates().first().y(), 0.0f);

        mesh.scale(3, 3, 3);
        QCOMPARE(mesh.vertices().first(), QVector3D(0, 3, 0));
    }

    void brokenOrMissingMeshIsEmpty()
    {
        // One builder serves both failures, and after each it must be empty, without the vertices
        // read before the error.
        MeshBuilder mesh;
        QVERIFY(!mesh.loadFromFile(dist(QStringLiteral("Data/nothing.X"))));
        QVERIFY(mesh.isEmpty());
        QTemporaryFile broken;
        QVERIFY(broken.open());
        // Promises 1225 vertices and breaks off inside the first. Closing the file afterwards puts
        // the bytes on disk for the loader, which opens it by name.
        broken.write("xof 0303txt 0032\nMesh wereldbol {\n 1225;\n 0.0;1.0;");
        broken.close();
        QVERIFY(!mesh.loadFromFile(broken.fileName()));
        QVERIFY(mesh.isEmpty());
    }

    void renderedFrameShowsTheTexturedGlobeCentred()
    {
        Globe globe(QStringLiteral("Beeld/mars-band.bmp"), {0, -1, 0});
        // Stands before the skip, so that reading the two files is checked even where OpenGL is
        // not available.
        QVERIFY2(globe.messages.all().isEmpty(), "the texture and the mesh are read");
        if (!globe.canvas.isDrawing())
            QSKIP("no OpenGL on this display");
        globe.canvas.updateScene();
        const QImage frame = globe.canvas.picture().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(frame.size(), QSize(300, 300));

        // Grows into the bounding box of all lit pixels; uniting an empty rectangle with a pixel
        // gives just that pixel, so no first case is needed.
        QRect disc;
        qint64 red = 0, green = 0, blue = 0, count = 0;
        for (int y = 0; y < frame.height(); ++y)
            for (int x = 0; x < frame.width(); ++x) {
                const QRgb pixel = frame.pixel(x, y);
                if (isBlack(pixel))
                    continue;
                disc |= QRect(x, y, 1, 1);
                red += qRed(pixel), green += qGreen(pixel), blue += qBlue(pixel), ++count;
            }
        QVERIFY2(count > 0, "the globe is drawn");
        QVERIFY(isBlack(frame.pixel(0, 0)) && isBlack(frame.pixel(299, 299)));
        // Radius 3 at distance 10 with a field of 0.5: tan(asin 0.3) / 0.5 of the half width.
        const double radius = std::tan(std::asin(0.3)) / 0.5 * 150;
        // The outline of a sphere is where the line of sight touches it, hence the asin: 0.3145 /
        // 0.5 * 150 is about 94.3 pixels, where plain 3 / 10 would give 90. The tolerance of 3
        // pixels is narrow enough to tell the two apart.
        QVERIFY2(qAbs(disc.width() / 2.0 - radius) < 3 && qAbs(disc.height() / 2.0 - radius) < 3,
                 qPrintable(QStringLiteral("disc %1 x %2, expected radius %3").arg(disc.width()).arg(disc.height()).arg(radius)));
        QVERIFY2((disc.center() - QPoint(150, 150)).manhattanLength() <= 2, "centred");

        // The texture's colours: the disc's mean colour is close to the picture's.
        const QImage texture = QImage(dist(QStringLiteral("Beeld/mars-band.bmp"))).convertToFormat(QImage::Format_RGB32);
        // Only the middle half of the picture's rows is averaged, as the rows near the poles take
        // up little of the disc. With a height of 512 these are rows 128 to 383, and n counts the
        // same 256 rows.
        qint64 tr = 0, tg = 0, tb = 0;
        for (int y = texture.height() / 4; y < texture.height() * 3 / 4; ++y)
            for (int x = 0; x < texture.width(); ++x) {
                const QRgb pixel = texture.pixel(x, y);
                tr += qRed(pixel), tg += qGreen(pixel), tb += qBlue(pixel);
            }
        const qint64 n = qint64(texture.width()) * (texture.height() / 2);
        const QColor mean(int(red / count), int(green / count), int(blue / count));
        const QColor expected(int(tr / n), int(tg / n), int(tb / n));
        // A grey globe of like brightness could slip through the tolerance of 40, so red must also
        // lead blue by more than 20.
        QVERIFY2(qAbs(mean.red() - expected.red()) < 40 && qAbs(mean.green() - expected.green()) < 40
                     && qAbs(mean.blue() - expected.blue()) < 40 && mean.red() > mean.blue() + 20,
                 qPrintable(QStringLiteral("globe %1, texture %2").arg(mean.name(), expected.name())));
    }

    void turnsTheWayItsAxisSays_data()
    {
        QTest::addColumn<QVector3D>("axis");
        // Has the sign of shiftBetween's result: 1 for a move to the right, -1 for the left.
        QTest::addColumn<int>("direction");
        // Seen from the camera, turning about (0, -1, 0) carries the near side to the right.
        QTest::newRow("common way") << QVector3D(0, -1, 0) << 1;
        QTest::newRow("Venus's way") << QVector3D(0, 1, 0) << -1;
    }

    void turnsTheWayItsAxisSays()
    {
        QFETCH(QVector3D, axis);
        QFETCH(int, direction);
        Globe globe(QStringLiteral("Beeld/aarde-band.bmp"), axis, {400, 400});
        if (!globe.canvas.isDrawing())
            QSKIP("no OpenGL on this display");
        globe.canvas.updateScene();
        const QImage before = globe.canvas.picture().convertToFormat(QImage::Format_RGB32);
        globe.canvas.updateScene();
        const QImage after = globe.canvas.picture().convertToFormat(QImage::Format_RGB32);
        // Without a difference each shift would come out as 0 and the vote below would fail
        // without saying why.
        QVERIFY2(before != after, "the globe turns between two updates");
        int votes = 0;
        // Seven rows round the middle of the 400-pixel picture each cast a vote, where the surface
        // faces the camera and moves almost straight sideways.
        for (int y = 170; y <= 230; y += 10) {
            const int shift = shiftBetween(before, after, y, 160, 240);
            votes += shift > 0 ? 1 : shift < 0 ? -1 : 0;
        }
        // Multiplying by the direction makes a right answer positive both ways. Five votes net are
        // needed: six rows for and one against will do, five for and one against will not.
        QVERIFY2(votes * direction >= 5, qPrintable(QStringLiteral("votes %1").arg(votes)));
    }

    // A globe on a tilted axis turns about its own poles: the mesh's pole lies on the axis
    // and stays there, however long it turns; an upright axis leaves the globe upright.
    void tiltedAxisIsTheGlobesOwn_data()
    {
        QTest::addColumn<QVector3D>("axis");
        QTest::newRow("Uranus on its side") << QVector3D(0.990f, 0.139f, 0);
        QTest::newRow("tipped towards the viewer") << QVector3D(0, -0.6f, 0.8f);
        QTest::newRow("common way, upright") << QVector3D(0, -1, 0);
        QTest::newRow("Venus's way, upright") << QVector3D(0, 1, 0);
    }
    // Reads only the orientation matrix, so it needs no drawing and no skip.
    void tiltedAxisIsTheGlobesOwn()
    {
        QFETCH(QVector3D, axis);
        Globe globe(QStringLiteral("Beeld/uranus-band.bmp"), axis);
        Frame3D *frame = globe.scene.globe();
        QVERIFY(frame);
        // Step 0 looks at the orientation before any turning, so a globe set up askew is caught as
        // well as one that drifts.
        for (int step = 0; step <= 500; ++step) {
            // Column 1 is where the mesh's y axis, and with it the north pole at 0,1,0, ends up.
            const QVector3D pole = frame->orientation().column(1).toVector3D();
            // The sign is dropped because the pole may lie opposite the axis: for 0,-1,0 the
            // upright pole gives -1. For 0,-0.6,0.8 the pole has to be 0,0.6,-0.8, as the next
            // check wants it in the upper half. A cosine of 0.999 allows about 2.6 degrees.
            QVERIFY2(std::abs(QVector3D::dotProduct(pole, axis.normalized())) > 0.999f,
                     qPrintable(QStringLiteral("after %1 steps the pole points %2,%3,%4").arg(step).arg(pole.x()).arg(pole.y()).arg(pole.z())));
            QVERIFY2(pole.y() >= 0, "the north stays in the upper half");
            frame->step();
        }
    }

    // Needs no skip: the canvas must be black whether or not OpenGL starts. Every seventh pixel
    // each way is enough to find a globe.
    void missingTextureLeavesTheCanvasBlackWithOneMessage()
    {
        Globe globe(QStringLiteral("Beeld/nothing-band.bmp"), {0, -1, 0});
        QCOMPARE(globe.messages.all().size(), 1);
        QVERIFY(globe.messages.all().first().text.contains(QLatin1String("nothing-band.bmp")));
        globe.canvas.updateScene();
        const QImage frame = globe.canvas.picture().convertToFormat(QImage::Format_RGB32);
        for (int y = 0; y < frame.height(); y += 7)
            for (int x = 0; x < frame.width(); x += 7)
                QVERIFY2(isBlack(frame.pixel(x, y)), "nothing is drawn");
    }

    // On the Earth rotation screen the canvas runs under the whole page; its focus frame goes
    // round the globe as drawn, not through the button and the chrome beside it.
    void focusFrameGoesRoundTheGlobeOnly()
    {
        TestRuntime run(QStringLiteral(KORVALINDE_DIST_DIR));
        Screen *screen = run.navigator().openFresh(QStringLiteral("frmRoteren1"));
        // Keyboard focus needs an active window, and the focus check below would fail without this
        // wait.
        QVERIFY(QTest::qWaitForWindowActive(screen->window()));
        auto *canvas = screen->findChild<GlobeCanvas *>();
        QVERIFY(canvas);
        if (!canvas->isDrawing())
            QSKIP("OpenGL cannot start here: the canvas stays black and has no globe to frame");
        run.clock().advance(100);
        QCOMPARE(QApplication::focusWidget(), canvas);
        // The frame shows once the keyboard is in use: an arrow key, which also turns the globe.
        QTest::keyClick(canvas, Qt::Key_Left);
        run.clock().advance(100);
        auto *frame = screen->area()->findChild<FocusFrame *>(QString(), Qt::FindDirectChildrenOnly);
        QVERIFY2(frame && frame->isVisible(), "the globe with the focus is framed");

        QRect lit;
        const QImage picture = canvas->picture();
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                if (!isBlack(picture.pixel(x, y)))
                    lit |= QRect(x, y, 1, 1);
        // The picture counts device pixels and widgets count logical ones: at a ratio of 2, a lit
        // column 200 lies at 100. toAlignedRect() rounds outwards, so no edge of the globe is
        // lost, and the shift brings the result into the area's coordinates, in which the frame, a
        // direct child, has its geometry.
        const qreal ratio = picture.devicePixelRatio();
        const QRect globe = QRectF(lit.x() / ratio, lit.y() / ratio, lit.width() / ratio, lit.height() / ratio)
                                .toAlignedRect()
                                .translated(canvas->mapTo(screen->area(), QPoint(0, 0)));
        const QRect framed = frame->geometry();
        QVERIFY2(framed.contains(globe), "the whole globe lies inside its frame");
        // Both margins together must stay under 20, so a globe 300 wide allows a frame of at most
        // 319.
        QVERIFY2(framed.width() < globe.width() + 20 && framed.height() < globe.height() + 20, "the frame hugs the globe");
        QVERIFY2(!framed.intersects(screen->control(QStringLiteral("cmdRoteren"))->geometry()), "the frame misses the button");
    }

    // Nobody sees a minimised window or a page under the glossary: the animation draws no
    // frame then, and goes on from where it stood once the page is seen again.
    void unseenAnimationPausesAndResumesWhereItWas_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<bool>("minimise"); // else the glossary covers the page
        QTest::newRow("orbit screen minimised") << "frmMars3b" << true;
        QTest::newRow("orbit screen under the glossary") << "frmMars3b" << false;
        QTest::newRow("Earth rotation minimised") << "frmRoteren1" << true;
        QTest::newRow("Earth rotation under the glossary") << "frmRoteren1" << false;
        QTest::newRow("Moon orbit minimised") << "frmRoteren3" << true;
    }

    void unseenAnimationPausesAndResumesWhereItWas()
    {
        QFETCH(QString, screen);
        QFETCH(bool, minimise);
        TestRuntime run(QStringLiteral(KORVALINDE_DIST_DIR));
        Screen *page = run.navigator().openFresh(screen);
        QVERIFY(page);
        run.clock().advance(4000);
        // The animation must first be seen moving; otherwise standing still later on would prove
        // nothing.
        const QString running = animationState(page);
        run.clock().advance(1000);
        QVERIFY2(animationState(page) != running, "the animation runs while it is seen");

        QWidget *window = page->window();
        // Adds the minimised bit and keeps the others, so the window comes back in the state it
        // had once that bit is cleared below.
        if (minimise)
            window->setWindowState(window->windowState() | Qt::WindowMinimized);
        else
            run.navigator().showGlossary();
        run.clock().advance(100); // the first tick finds the page unseen and pauses
        const QString paused = animationState(page);
        run.clock().advance(5000);
        QCOMPARE(animationState(page), paused);
        // A screen without a globe canvas passes this by and rests on its state string alone. The
        // copy has its own pixels, so later drawing cannot change the picture it is compared with.
        if (auto *canvas = page->findChild<GlobeCanvas *>()) {
            const QImage before = canvas->picture().copy();
            run.clock().advance(1000);
            QVERIFY2(canvas->picture() == before, "no globe frame is drawn");
        }

        // Each cover is undone in its own way; in the second case the screen in front is the
        // glossary, and its own control closes it.
        if (minimise)
            window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
        else
            run.front()->clickControl(QStringLiteral("imgVerder"));
        TestRuntime::settle();
        QVERIFY2(run.front() == page, "the page is in front again");
        // Leaves a full watch interval for the pause to notice that the page is seen again, and a
        // second more for the animation to move.
        run.clock().advance(AnimationPause::WatchInterval + 1000);
        QVERIFY2(animationState(page) != paused, "the animation goes on");
        QVERIFY2(run.messages().all().isEmpty(), qPrintable(run.messageLog()));
    }

    void rotationStaysARotationForWeeks()
    {
        // Stands alone, without canvas or scene. Over 200000 steps of single-precision arithmetic,
        // rounding errors would add up to a stretched or skewed globe if nothing held them in
        // check.
        Frame3D frame;
        frame.setRotation({0, -1, 0}, 0.1f);
        for (int i = 0; i < 200000; ++i)
            frame.step();
        const QMatrix4x4 &m = frame.orientation();
        // A pure rotation keeps its axes at length 1 and at right angles; turning about y also
        // leaves the y axis where it was, so element 1,1 must stay 1.
        for (int c = 0; c < 3; ++c)
            QVERIFY2(qAbs(m.column(c).toVector3D().length() - 1) < 1e-4, "unit axes");
        QVERIFY(qAbs(QVector3D::dotProduct(m.column(0).toVector3D(), m.column(2).toVector3D())) < 1e-4);
        QVERIFY2(qAbs(m(1, 1) - 1) < 1e-4, "still turning about y only");
    }
};

// The class with Q_OBJECT is declared in a .cpp, so its generated moc code has to be included
// here, after the class.
QTEST_MAIN(TestGlobe3D)
#include "tst_globe3d.moc"
