#include "controls/focusframe.h"
#include "controls/pointertarget.h"
#include "framework/stage.h"
#include "support/testruntime.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>

// The keyboard's place is framed only once the child uses the keyboard, in the program's
// real full-screen window: a child who only clicks never sees a frame, a child who presses
// Tab sees it from then on, on every page, while the title line holds the focus from the
// start for a screen reader either way.
class TestFocusFrame : public QObject
{
    Q_OBJECT

    QTemporaryDir m_programFolder; // no pictures: the frame is all that is looked at

    static FocusFrame *frameOf(Screen *screen) { return screen->area()->findChild<FocusFrame *>(QString(), Qt::FindDirectChildrenOnly); }

    // Whether the frame's dark blue ring shows in the window, looked for in a grab of it.
    static bool ringShows(Stage &stage)
    {
        const QImage shot = stage.grab().toImage();
        const QColor ring(0, 40, 160);
        for (int y = 0; y < shot.height(); y += 1)
            for (int x = 0; x < shot.width(); ++x)
                if (shot.pixelColor(x, y) == ring)
                    return true;
        return false;
    }

    Screen *opened(TestRuntime &run, const char *name)
    {
        run.navigator().showShared(QStringLiteral("frmMenu"))->hide();
        Screen *page = run.navigator().openFresh(QString::fromLatin1(name));
        if (!page || !QTest::qWaitForWindowActive(page->window(), 20000))
            return nullptr;
        run.clock().advance(1000); // past the guard that holds back a double-click's second press
        return page;
    }

    // A click on the bare screen, through the window system, as the child's mouse gives it.
    static void clickBareScreen(Stage &stage)
    {
        QTest::mouseClick(stage.windowHandle(), Qt::LeftButton, Qt::NoModifier, QPoint(stage.width() / 2, stage.height() - 2));
    }

private slots:
    void absentForTheMousePresentFromTabOn()
    {
        TestRuntime run(m_programFolder.path());
        Screen *page = opened(run, "frmMars3b");
        QVERIFY(page);
        Stage &stage = run.navigator().stage();
        PointerTarget *title = page->titleLine();
        QVERIFY(title);
        QCOMPARE(QApplication::focusWidget(), title);
        clickBareScreen(stage);
        QVERIFY2(!frameOf(page)->isVisible() && !ringShows(stage), "no frame after a mouse click");

        // A new page opened with the mouse: its title line takes the focus, unframed.
        QTest::mouseClick(stage.windowHandle(), Qt::LeftButton, Qt::NoModifier,
                          page->control(QStringLiteral("imgVerder"))->mapTo(&stage, QPoint(5, 5)));
        QCOMPARE(run.frontName(), QStringLiteral("frmMars3"));
        run.clock().advance(1000);
        Screen *topics = run.front();
        QVERIFY(QApplication::focusWidget() == topics->titleLine());
        QVERIFY2(!frameOf(topics)->isVisible() && !ringShows(stage), "no frame on a page reached with the mouse");

        QTest::keyClick(stage.windowHandle(), Qt::Key_Tab);
        QVERIFY2(frameOf(topics)->isVisible() && ringShows(stage), "Tab shows the frame");
        QCOMPARE(frameOf(topics)->target(), QApplication::focusWidget());

        // From then on every page frames its title line as it opens.
        QTest::keyClick(stage.windowHandle(), Qt::Key_Return);
        QCOMPARE(run.frontName(), QStringLiteral("frmMars3a"));
        run.clock().advance(1000);
        Screen *next = run.front();
        QCOMPARE(frameOf(next)->target(), next->titleLine());
        QVERIFY2(frameOf(next)->isVisible() && ringShows(stage), "the next page is framed at once");

        // The mouse again: the frame goes, and the focus stays where it was.
        clickBareScreen(stage);
        QVERIFY2(!frameOf(next)->isVisible() && !ringShows(stage), "a click hides the frame again");
    }

    void whichKeysShowTheFrame_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("framed");
        QTest::newRow("Tab") << int(Qt::Key_Tab) << int(Qt::NoModifier) << true;
        QTest::newRow("Shift+Tab") << int(Qt::Key_Backtab) << int(Qt::ShiftModifier) << true;
        QTest::newRow("an arrow key") << int(Qt::Key_Down) << int(Qt::NoModifier) << true;
        QTest::newRow("a letter") << int(Qt::Key_A) << int(Qt::NoModifier) << false;
        QTest::newRow("Enter on the title line") << int(Qt::Key_Return) << int(Qt::NoModifier) << false;
    }

    void whichKeysShowTheFrame()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(bool, framed);
        TestRuntime run(m_programFolder.path());
        Screen *page = opened(run, "frmMars3c");
        QVERIFY(page);
        Stage &stage = run.navigator().stage();
        clickBareScreen(stage);
        page->titleLine()->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(stage.windowHandle(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(run.frontName(), QStringLiteral("frmMars3c"));
        QCOMPARE(frameOf(page)->isVisible(), framed);
    }
};

QTEST_MAIN(TestFocusFrame)
#include "tst_focusframe.moc"
