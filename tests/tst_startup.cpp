/*
 * Runs the program's start on a test clock: a splash, then an intro that plays an animated star
 * picture, then the menu. The tests build a small program folder with a generated GIF, start the
 * runtime on it and advance the clock by exact milliseconds, reading the front screen and the
 * animation frame after each step. The other cases cover a picture that is missing, has one frame
 * or has a zero delay, a window closed during the start, and an intro that ends while its frames
 * still load.
 */
#include "controls/picturebox.h"
#include "home/introscreen.h"
#include "support/fakemediaplayer.h"
#include "support/testgif.h"
#include "support/testmain.h"
#include "support/testruntime.h"

#include <QDir>
#include <QLineEdit>
#include <QTemporaryDir>

// The tests share no state: each makes its own runtime, and its own folder where it needs a
// picture, so they can run in any order.
class TestStartup : public QObject
{
    Q_OBJECT

    // A program folder whose star animation has frames with these delays (hundredths).
    static std::unique_ptr<QTemporaryDir> programFolder(const QList<int> &delays)
    {
        // The folder is deleted from disk along with this object, so callers keep the pointer and
        // declare it before the runtime that reads from it.
        auto folder = std::make_unique<QTemporaryDir>();
        QDir(folder->path()).mkpath("Beeld2");
        // No delays means no GIF at all, which gives the missing-picture case.
        if (delays.isEmpty())
            return folder;
        QList<TestGif::Frame> frames;
        for (int delay : delays) {
            TestGif::Frame frame;
            frame.delay = delay;
            // The size is read before the append, so the colours run 1, 2, 3, 1 and neighbouring
            // frames always differ.
            frame.colour = quint8(1 + frames.size() % 3);
            frames.append(frame);
        }
        QFile file(folder->filePath("Beeld2/sterren01.gif"));
        file.open(QIODevice::WriteOnly);
        // The file closes when the function returns, so the whole picture is on disk before a
        // caller starts the program.
        file.write(TestGif::build({16, 12}, frames));
        return folder;
    }

    // Gives null unless the front screen is an IntroScreen, so call it only once the splash's 3000
    // ms have passed.
    static IntroScreen *intro(TestRuntime &run) { return qobject_cast<IntroScreen *>(run.front()); }

    static int visibleFrame(IntroScreen *screen)
    {
        // The frame the child sees: the first visible element (later elements lie beneath).
        for (int i = 0; i < screen->frames().count(); ++i)
            if (screen->frames().element(i)->isVisible())
                return i;
        // No frame is visible, or none was loaded.
        return -1;
    }

private slots:
    void splashIntroMenu()
    {
        // Three different delays, so a frame shown for its neighbour's time would fail the steps
        // below.
        const auto folder = programFolder({10, 20, 30});
        TestRuntime run(folder->path());
        run.runtime.start();
        QCOMPARE(run.frontName(), QStringLiteral("frmIntro"));
        QCOMPARE(run.front()->size(), QSize(528, 356));
        QCOMPARE(run.front()->windowTitle(), QString());

        run.clock().advance(2999);
        QCOMPARE(run.frontName(), QStringLiteral("frmIntro"));
        run.clock().advance(1);
        QCOMPARE(run.frontName(), QStringLiteral("frmIntro2"));
        QCOMPARE(run.front()->windowTitle(), QStringLiteral("    KORVALINDE  -  MENU"));
        QCOMPARE(run.navigator().loadedScreens().size(), 1);
        QVERIFY2(run.messages().all().isEmpty(), qPrintable(run.messageLog()));

        IntroScreen *screen = intro(run);
        QCOMPARE(screen->frames().count(), 3);
        // The delay of 10 hundredths becomes 100 ms on the timer.
        QCOMPARE(screen->timer("tmrAnimGif")->interval(), 100);
        QCOMPARE(visibleFrame(screen), 0);

        // Each frame stays for its own delay: 100, 200, 300 ms, then the first again.
        run.clock().advance(100);
        QCOMPARE(screen->currentFrame(), 1);
        QCOMPARE(visibleFrame(screen), 1);
        run.clock().advance(199);
        QCOMPARE(screen->currentFrame(), 1);
        run.clock().advance(1);
        QCOMPARE(screen->currentFrame(), 2);
        run.clock().advance(300);
        QCOMPARE(screen->currentFrame(), 0);
        QCOMPARE(visibleFrame(screen), 0);
        // visibleFrame stops at the first visible element, so frames left visible beneath it need
        // a check of their own.
        QVERIFY(!screen->frames().element(1)->isVisible() && !screen->frames().element(2)->isVisible());

        // Three seconds after the intro was loaded the menu opens and the intro goes.
        run.clock().advance(3000 - 600 - 1);
        QCOMPARE(run.frontName(), QStringLiteral("frmIntro2"));
        run.clock().advance(1);
        QCOMPARE(run.frontName(), QStringLiteral("frmMenu"));
        QVERIFY2(run.front() == run.navigator().loadedSharedInstance("frmMenu"),
                 "the intro leads to the one shared menu, whose level and name every screen reads");
        run.settle();
        QCOMPARE(run.navigator().loadedScreens().size(), 1);
    }

    void delayOfZeroStopsTheAnimation()
    {
        const auto folder = programFolder({10, 0, 10});
        TestRuntime run(folder->path());
        run.runtime.start();
        run.clock().advance(3000);
        IntroScreen *screen = intro(run);
        run.clock().advance(100);
        // The second frame is reached after the first one's 100 ms; its own delay of 0 then stops
        // the timer instead of making it fire without pause.
        QCOMPARE(screen->currentFrame(), 1);
        QVERIFY(!screen->timer("tmrAnimGif")->isRunning());
        // Together 2100 ms, short of the intro's 3000, so the screen pointer is still valid.
        run.clock().advance(2000);
        QCOMPARE(screen->currentFrame(), 1);
    }

    void singleFrameStays()
    {
        const auto folder = programFolder({25});
        TestRuntime run(folder->path());
        run.runtime.start();
        run.clock().advance(3000);
        IntroScreen *screen = intro(run);
        // Four full turns of 250 ms; the single frame must follow itself without being hidden.
        run.clock().advance(250 * 4);
        QCOMPARE(screen->currentFrame(), 0);
        QCOMPARE(visibleFrame(screen), 0);
        QCOMPARE(screen->timer("tmrAnimGif")->interval(), 250);
    }

    void loaderFailureStillOpensTheMenu()
    {
        const auto folder = programFolder({});
        TestRuntime run(folder->path());
        run.runtime.start();
        run.clock().advance(3000);
        QCOMPARE(run.frontName(), QStringLiteral("frmIntro2"));
        QCOMPARE(run.messages().all().size(), 1);
        QCOMPARE(run.messages().all().first().text,
                 QStringLiteral("File %1/Beeld2/sterren01.gif not found").arg(folder->path()));
        QVERIFY(!intro(run)->timer("tmrAnimGif")->isRunning());
        run.clock().advance(3000);
        QCOMPARE(run.frontName(), QStringLiteral("frmMenu"));
    }

    void programInTheRootFolder()
    {
        TestRuntime run(QStringLiteral("/"));
        Screen *screen = run.navigator().openFresh("frmIntro2");
        // The root path already ends in a slash, and joining must not produce a second one.
        QCOMPARE(screen->controlAs<QLineEdit>("txtAnimGif")->text(), QStringLiteral("/Beeld2/sterren01.gif"));
    }

    // The window manager's close button during the splash or the intro leads straight to the
    // farewell: the menu, whose load step starts a tune, is not loaded on the way out.
    void closingDuringTheStartLeavesWithoutTheMenu_data()
    {
        QTest::addColumn<int>("after");
        QTest::newRow("the splash in its own window") << 0;
        QTest::newRow("the intro in the full-screen window") << 3000;
    }
    void closingDuringTheStartLeavesWithoutTheMenu()
    {
        QFETCH(int, after);
        const auto folder = programFolder({10, 20});
        TestRuntime run(folder->path());
        // The record is shared by every player the factory makes, so a start call is seen
        // whichever screen asked for the player.
        auto player = std::make_shared<FakeMediaPlayer::Record>();
        run.runtime.context().makeMusicPlayer = [player] { return std::make_unique<FakeMediaPlayer>(player); };
        run.runtime.start();
        run.clock().advance(after);
        Screen *starting = run.front();
        QVERIFY(starting);
        // The close is refused because the program answers it by showing the farewell.
        QVERIFY(!starting->window()->close());
        run.settle();
        QCOMPARE(run.frontName(), QStringLiteral("frmEinde"));
        QVERIFY2(!run.navigator().loadedSharedInstance("frmMenu"), "the menu stays unloaded");
        QVERIFY2(!player->calls.contains(QStringLiteral("start")), qPrintable(player->calls.join(", ")));
        // The start's own timers are gone with it: the farewell ends the program.
        run.clock().advance(6000);
        // The 6000 ms span both the splash's and the intro's 3000, so a leftover timer would have
        // fired by now.
        run.settle();
        QVERIFY2(run.navigator().loadedScreens().isEmpty(), qPrintable(run.frontName()));
        QVERIFY(!player->calls.contains(QStringLiteral("start")));
    }

    void leavingWhileFramesAreLoading()
    {
        // Sixty frames give the loader enough work to be interrupted halfway.
        const auto folder = programFolder(QList<int>(60, 10));
        TestRuntime run(folder->path());
        run.runtime.start();
        // The intro's 3 s pass while its frames are still being split: the splitting is asked
        // to stop at its next frame search, and the menu opens once the loader has returned.
        QMetaObject::invokeMethod(this, [&run] { run.clock().advance(3000); }, Qt::QueuedConnection);
        // Stays -1 if the menu never shows or the intro is already gone by then, which fails the
        // check for more than 0 frames.
        int framesWhenMenuShown = -1;
        connect(&run.navigator(), &Navigator::screenShown, this, [&](Screen *shown) {
            if (shown->screenName() != QLatin1String("frmMenu"))
                return;
            for (Screen *loaded : run.navigator().loadedScreens())
                if (auto *introScreen = qobject_cast<IntroScreen *>(loaded))
                    framesWhenMenuShown = introScreen->frames().count();
        });
        // This ends the splash and loads the intro; the queued call above runs inside it, when the
        // loading lets events through, and advances the clock a second time.
        run.clock().advance(3000);
        // A loader that was asked to stop must not report the picture as failed.
        QVERIFY2(!run.messageLog().contains(QLatin1String("sterren01")), qPrintable(run.messageLog()));
        QCOMPARE(run.frontName(), QStringLiteral("frmMenu"));
        QVERIFY2(framesWhenMenuShown > 0 && framesWhenMenuShown < 60,
                 qPrintable(QStringLiteral("the splitting stopped early: %1 of 60 frames").arg(framesWhenMenuShown)));
        QVERIFY(run.front() == run.navigator().loadedSharedInstance("frmMenu"));
        run.settle();
        QCOMPARE(run.navigator().loadedScreens().size(), 1);
    }
};

KORVALINDE_OFFSCREEN_TEST_MAIN(TestStartup)
#include "tst_startup.moc"
