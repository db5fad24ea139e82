#include "controls/textlabel.h"
#include "framework/stage.h"
#include "support/testmain.h"
#include "support/testruntime.h"

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QSet>
#include <QTemporaryDir>

// The full-screen window that holds every maximised screen: one window for every page,
// what its close button does, and the keyboard kept in the front screen.
class TestStage : public QObject
{
    Q_OBJECT

    QTemporaryDir m_programFolder; // no pictures: every load gives a message, which is recorded

    // Counts how often a widget was hidden.
    struct HideCounter : QObject
    {
        int hides = 0;
        bool eventFilter(QObject *, QEvent *event) override
        {
            hides += event->type() == QEvent::Hide;
            return false;
        }
    };

    static QList<QWidget *> shownWindows()
    {
        QList<QWidget *> windows;
        for (QWidget *widget : QApplication::topLevelWidgets())
            if (widget->isVisible())
                windows << widget;
        return windows;
    }

    static QString farewellOf(TestRuntime &run)
    {
        Screen *farewell = run.navigator().loadedSharedInstance("frmEinde");
        return farewell && farewell->isVisible() ? farewell->screenName() : QString();
    }

private slots:
    void everyPageIsShownInTheOneWindow()
    {
        TestRuntime run(m_programFolder.path());
        Navigator &nav = run.navigator();
        nav.showShared("frmMenu")->hide();
        Screen *first = nav.openFresh("frmMars3c");
        QCoreApplication::processEvents();
        Stage &stage = nav.stage();
        QCOMPARE(first->window(), &stage);
        QCOMPARE(shownWindows(), QList<QWidget *>{&stage});
        HideCounter counter;
        stage.installEventFilter(&counter);

        // Continue closes the page before it opens the next one: the window stays up between them.
        first->clickControl("imgVerder");
        QCoreApplication::processEvents();
        run.settle();
        QCOMPARE(run.frontName(), QStringLiteral("frmMars3c2"));
        QCOMPARE(run.front()->window(), &stage);
        QCOMPARE(counter.hides, 0);
        QCOMPARE(shownWindows(), QList<QWidget *>{&stage});
        QCOMPARE(stage.windowTitle(), run.front()->windowTitle());

        // With no screen left to show, the window goes; the hidden menu keeps the program alive.
        nav.close(run.front());
        QCoreApplication::processEvents();
        QVERIFY(!stage.isVisible());
        QCOMPARE(nav.loadedScreens().size(), 1);
        // And it comes back for the next screen.
        nav.showShared("frmMenu");
        QVERIFY(stage.isVisible());
        QCOMPARE(stage.front(), nav.loadedSharedInstance("frmMenu"));
    }

    void closeButtonOfTheWindowSaysGoodbye()
    {
        TestRuntime run(m_programFolder.path());
        Navigator &nav = run.navigator();
        Screen *menu = nav.showShared("frmMenu");
        menu->controlAs<QLineEdit>("txtNaam")->setText("Ans");
        nav.openFresh("frmMars3c");
        menu->hide();
        QVERIFY(!nav.stage().close());
        QCOMPARE(farewellOf(run), QStringLiteral("frmEinde"));
        QCOMPARE(run.front()->screenName(), QStringLiteral("frmEinde"));
        QCOMPARE(menu->controlAs<QLineEdit>("txtNaam")->text(), QStringLiteral("Ans"));
        QCOMPARE(run.front()->controlAs<TextLabel>("lblNaam")->text(), QStringLiteral("Ans")); // greeted by name
        // A second press while the farewell shows opens no second one.
        nav.stage().close();
        int farewells = 0;
        for (Screen *screen : nav.loadedScreens())
            farewells += screen->screenName() == QLatin1String("frmEinde");
        QCOMPARE(farewells, 1);
        QVERIFY(nav.stage().isVisible());
    }

    // The menu's caption scrolls while the menu is in front, and the window's title with it;
    // back from a section the title follows the scroll again.
    void windowTitleFollowsTheScrollingCaption()
    {
        TestRuntime run(m_programFolder.path());
        Navigator &nav = run.navigator();
        Screen *menu = nav.showShared("frmMenu");
        Stage &stage = nav.stage();
        QSet<QString> titles;
        for (int step = 0; step < 6; ++step) {
            run.clock().advance(500);
            QCOMPARE(stage.windowTitle(), menu->windowTitle());
            titles << stage.windowTitle();
        }
        QVERIFY2(titles.size() > 1, "the caption scrolls");
        Screen *page = nav.openFresh("frmMars3c");
        menu->hide();
        QCOMPARE(stage.windowTitle(), page->windowTitle());
        run.clock().advance(1000); // the hidden menu scrolls on without taking the title
        QCOMPARE(stage.windowTitle(), page->windowTitle());
        nav.close(page);
        nav.showShared("frmMenu");
        run.settle();
        run.clock().advance(500);
        QCOMPARE(stage.windowTitle(), menu->windowTitle());
    }

    // The glossary laid over a page names the window while it is in front; once it closes,
    // the page beneath names the window again, for the title bar and for screen readers.
    void windowIsNamedAfterThePageUncoveredByTheGlossary_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("button");
        QTest::newRow("topic page") << "frmMars3c" << "imgInfo1";
        QTest::newRow("sky-watching page") << "frmKijken4" << "imgWoordenlijst";
    }
    void windowIsNamedAfterThePageUncoveredByTheGlossary()
    {
        QFETCH(QString, page);
        QFETCH(QString, button);
        TestRuntime run(m_programFolder.path());
        Navigator &nav = run.navigator();
        nav.showShared("frmMenu")->hide();
        Screen *beneath = nav.openFresh(page);
        Stage &stage = nav.stage();
        const QString pageTitle = stage.windowTitle(), pageName = stage.accessibleName();
        QCOMPARE(pageTitle, beneath->windowTitle());
        QCOMPARE(pageName, beneath->pageName());

        beneath->clickControl(button);
        Screen *glossary = run.front();
        QCOMPARE(glossary->screenName(), QStringLiteral("frmWoordenlijst"));
        QCOMPARE(stage.windowTitle(), glossary->windowTitle());
        QCOMPARE(stage.accessibleName(), glossary->pageName());
        QVERIFY(stage.windowTitle() != pageTitle && stage.accessibleName() != pageName);

        glossary->clickControl("imgVerder");
        run.settle();
        QCOMPARE(run.front(), beneath);
        QCOMPARE(stage.windowTitle(), pageTitle);
        QCOMPARE(stage.accessibleName(), pageName);
    }

    // The second click of a double-click lands on the next page's button at the same place:
    // it is ignored, so one double-click moves one page. Later clicks and keys work at once.
    void doubleClickMovesOnePage_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("next");
        QTest::newRow("magnifier to its introduction") << "frmMars1" << "frmMars2";
        QTest::newRow("topic menu's door to the chooser") << "frmMars3" << "frmPlaneten1";
        QTest::newRow("page to page") << "frmMars3c" << "frmMars3c2";
    }
    void doubleClickMovesOnePage()
    {
        QFETCH(QString, page);
        QFETCH(QString, next);
        TestRuntime run(m_programFolder.path());
        Navigator &nav = run.navigator();
        nav.showShared("frmMenu")->hide();
        Screen *first = nav.openFresh(page);
        run.clock().advance(2000);
        QWidget *button = first->control("imgVerder");
        const QPoint place = button->mapTo(&nav.stage(), button->rect().center());
        QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
        run.settle();
        QCOMPARE(run.frontName(), next);

        // The second half of the double-click, 150 ms later, on what now lies under the pointer.
        run.clock().advance(150);
        QWidget *under = nav.stage().childAt(place);
        QVERIFY2(under && qobject_cast<Screen *>(under->window()->findChild<Screen *>()), "a page lies under the pointer");
        const QPoint local = under->mapFrom(&nav.stage(), place);
        QMouseEvent doubleClick(QEvent::MouseButtonDblClick, local, under->mapToGlobal(local), Qt::LeftButton, Qt::LeftButton, {});
        QApplication::sendEvent(under, &doubleClick);
        QTest::mouseRelease(under, Qt::LeftButton, {}, local);
        run.settle();
        QCOMPARE(run.frontName(), next);

        // A key is not held back: Enter on the new page's button leads on at once.
        Screen *second = run.front();
        QVERIFY(!second->takesClicks());
        QWidget *onward = second->control("imgVerder")->isVisible() ? second->control("imgVerder") : second->control("imgVerder2");
        QTest::keyClick(onward, Qt::Key_Return);
        run.settle();
        QVERIFY2(run.frontName() != next, "Enter leads on within a double-click's time");
    }

    void closeButtonOfAScreenInItsOwnWindow_data()
    {
        QTest::addColumn<QString>("opened");
        QTest::addColumn<QString>("frontAfter");
        QTest::newRow("the glossary's help goes back to the glossary") << "frmHelp2" << "frmWoordenlijst";
        QTest::newRow("the splash alone: goodbye") << "frmIntro" << "frmEinde";
    }
    void closeButtonOfAScreenInItsOwnWindow()
    {
        QFETCH(QString, opened);
        QFETCH(QString, frontAfter);
        TestRuntime run(m_programFolder.path());
        Navigator &nav = run.navigator();
        if (opened == QLatin1String("frmHelp2")) {
            nav.showShared("frmMenu")->hide();
            Screen *page = nav.openFresh("frmMars3c");
            page->clickControl("imgInfo1");
            run.front()->clickControl("imgHelp");
        } else {
            nav.showShared(opened);
        }
        Screen *window = run.front();
        QCOMPARE(window->screenName(), opened);
        QVERIFY(window->isWindow());
        QVERIFY(!window->close());
        run.settle();
        QCOMPARE(run.frontName(), frontAfter);
        QVERIFY(!nav.loadedScreens().contains(window));
    }

    // The desktop keeps a window of its own over the program's window, and on Wayland places
    // it there, only when it knows the window belongs to it.
    void windowsOfTheirOwnBelongToTheFullScreenWindow_data()
    {
        QTest::addColumn<QString>("opened");
        QTest::addColumn<bool>("titleBar");
        QTest::newRow("the glossary's help") << "frmHelp2" << true;
        QTest::newRow("the splash") << "frmIntro" << false;
    }
    void windowsOfTheirOwnBelongToTheFullScreenWindow()
    {
        QFETCH(QString, opened);
        QFETCH(bool, titleBar);
        TestRuntime run(m_programFolder.path());
        Navigator &nav = run.navigator();
        if (opened == QLatin1String("frmHelp2")) {
            nav.showShared("frmMenu")->hide();
            nav.openFresh("frmMars3c")->clickControl("imgInfo1");
            run.front()->clickControl("imgHelp");
        } else {
            nav.showShared(opened);
        }
        Screen *window = run.front();
        QCOMPARE(window->screenName(), opened);
        QVERIFY(window->isWindow() && window->windowHandle());
        QVERIFY2(window->windowHandle()->transientParent() && window->windowHandle()->transientParent() == nav.stage().windowHandle(),
                 "the window is transient for the full-screen window");
        QCOMPARE(!window->windowFlags().testFlag(Qt::FramelessWindowHint), titleBar);
        QVERIFY2(!window->windowFlags().testFlag(Qt::WindowMinimizeButtonHint), "no minimise button");
        QVERIFY2(!nav.stage().windowFlags().testFlag(Qt::WindowMinimizeButtonHint), "none on the full-screen window either");
    }

    void tabStaysInTheFrontScreen()
    {
        TestRuntime run(m_programFolder.path());
        Navigator &nav = run.navigator();
        nav.showShared("frmMenu")->hide();
        Screen *page = nav.openFresh("frmMars3c");
        page->clickControl("imgInfo1");
        Screen *glossary = run.front();
        QCOMPARE(glossary->screenName(), QStringLiteral("frmWoordenlijst"));
        QVERIFY(page->isVisible());
        QVERIFY(QTest::qWaitForWindowActive(glossary->window()));
        for (const Qt::Key key : {Qt::Key_Tab, Qt::Key_Backtab}) {
            for (int press = 0; press < 40; ++press) {
                QWidget *focus = QApplication::focusWidget();
                QTest::keyClick(focus ? focus : glossary, key, key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
                focus = QApplication::focusWidget();
                QVERIFY2(focus && glossary->isAncestorOf(focus),
                         qPrintable(QStringLiteral("press %1 went to %2").arg(press).arg(focus ? focus->objectName() : QString())));
            }
        }
    }
};

KORVALINDE_OFFSCREEN_TEST_MAIN(TestStage)
#include "tst_stage.moc"
