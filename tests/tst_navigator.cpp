/*
 * Tests how screens are opened, shared, hidden and closed, by driving the real screens through
 * Navigator. Each test makes its own TestRuntime, opens its screens with openFresh or showShared,
 * clicks controls or advances the clock, and then looks at which screen is in front and which are
 * still loaded. The difference between hidden and closed runs through all of it: a hidden screen
 * stays loaded, keeps its contents and keeps the program going, while a closed one leaves the list
 * of loaded screens and is destroyed.
 */
#include "framework/sharedstate.h"
#include "support/testmain.h"
#include "support/testruntime.h"

#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>

// The folder is a member and serves every test, but the runtime is a local of each, so a test
// brings up the screens it needs itself.
class TestNavigator : public QObject
{
    Q_OBJECT

    QTemporaryDir m_programFolder; // no pictures: every load gives a message, which is recorded

private slots:
    void freshAndSharedInstances()
    {
        TestRuntime run(m_programFolder.path());
        Navigator &nav = run.navigator();
        Screen *first = nav.openFresh("frmPlaneten1");
        Screen *second = nav.openFresh("frmPlaneten1");
        QVERIFY2(first && second && first != second, "every fresh opening makes a new screen");
        // Fresh screens of the same name are already open, yet the shared one must be a third.
        // Asking for it again gives the same screen, so the count stays at 3.
        Screen *shared = nav.showShared("frmPlaneten1");
        QVERIFY(shared != first && shared != second);
        QCOMPARE(nav.showShared("frmPlaneten1"), shared);
        QCOMPARE(nav.loadedScreens().size(), 3);
    }

    void sharedInstanceClosedIsLoadedAfresh()
    {
        TestRuntime run(m_programFolder.path());
        Navigator &nav = run.navigator();
        // Keeps a second screen loaded, so that closing the page does not close the last one.
        nav.showShared("frmMenu");
        // The QPointer turns null when the screen is destroyed, which a plain pointer could not
        // show. That happens only in settle(); before it the screen is closed but still exists.
        QPointer<Screen> page = nav.showShared("frmKijken2");
        nav.close(page);
        QVERIFY2(!nav.loadedSharedInstance("frmKijken2"), "a closed shared instance is not handed out while it waits to be deleted");
        run.settle();
        QVERIFY2(page.isNull(), "a closed screen is destroyed");
        Screen *again = nav.showShared("frmKijken2");
        QVERIFY(again);
        QVERIFY(again->isVisible());
    }

    // An empty control name stands for a screen that leads on by its timer instead of a click.
    void leadingOnOrders_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("target");
        QTest::addColumn<bool>("sourceOpenWhenTargetShown");
        QTest::newRow("topic menu entry: open first") << "frmMars3" << "lbl03" << "frmMars3c" << true;
        QTest::newRow("continue: close first") << "frmMars3c" << "imgVerder" << "frmMars3c2" << false;
        QTest::newRow("intro timer: open first") << "frmIntro" << "" << "frmIntro2" << true;
    }
    void leadingOnOrders()
    {
        QFETCH(QString, source);
        QFETCH(QString, control);
        QFETCH(QString, target);
        QFETCH(bool, sourceOpenWhenTargetShown);
        TestRuntime run(m_programFolder.path());
        Navigator &nav = run.navigator();
        nav.showShared("frmMenu");
        Screen *from = nav.openFresh(source);
        QVERIFY2(from, qPrintable(run.messageLog()));
        bool sourceOpen = false;
        QString shown;
        // Both orders end alike, so the difference has to be caught at the moment the target is
        // shown. The connection is made after the source has opened, or its own showing could be
        // recorded, and before the click that sets things going.
        connect(&nav, &Navigator::screenShown, this, [&](Screen *screen) {
            shown = screen->screenName();
            sourceOpen = nav.loadedScreens().contains(from);
        });
        if (control.isEmpty())
            run.clock().advance(3000);
        else
            from->clickControl(control);
        QCOMPARE(shown, target);
        QCOMPARE(sourceOpen, sourceOpenWhenTargetShown);
        // The source may be gone by now. The pointer is only compared with those in the list,
        // never followed.
        QVERIFY2(!nav.loadedScreens().contains(from), "both orders end with the source closed");
        QCOMPARE(run.frontName(), target);
    }

    void hiddenMenuKeepsItsState()
    {
        TestRuntime run(m_programFolder.path());
        Navigator &nav = run.navigator();
        Screen *menu = nav.showShared("frmMenu");
        menu->controlAs<QLineEdit>("txtNaam")->setText("Ans");
        menu->controlAs<QRadioButton>("opt1")->setChecked(true);
        SharedState(nav).setField("txtOnderwijs", "1");

        menu->clickControl("img04");
        QCOMPARE(run.frontName(), QStringLiteral("frmKijken1"));
        QVERIFY2(!menu->isVisible() && nav.loadedScreens().contains(menu), "the menu is hidden, not closed");
        // The name is checked before each click, so a wrong turn is reported at the page where it
        // happens. The click on the last page leads back to the menu.
        for (const char *page : {"frmKijken1", "frmKijken1b", "frmKijken2", "frmKijken3", "frmKijken4"}) {
            QCOMPARE(run.frontName(), QString::fromLatin1(page));
            run.front()->clickControl("imgVerder");
        }
        // Compares the screen itself and not its name: a menu made anew would have the same name
        // but not the text and choice entered above.
        QCOMPARE(run.front(), menu);
        QCOMPARE(menu->controlAs<QLineEdit>("txtNaam")->text(), QStringLiteral("Ans"));
        QVERIFY(menu->controlAs<QRadioButton>("opt1")->isChecked());
        QCOMPARE(SharedState(nav).schoolLevel(), 1);
    }

    void schoolLevelRoutesTheIntroduction_data()
    {
        QTest::addColumn<QString>("level");
        QTest::addColumn<QString>("shownButton");
        QTest::addColumn<QString>("next");
        QTest::addColumn<QString>("introduction");
        // Every body's introduction: the primary level goes back to the chooser, the secondary
        // level on to the body's topic menu.
        for (const char *body : {"Zon", "Mercurius", "Venus", "Aarde", "Mars", "Jupiter", "Saturnus", "Uranus", "Neptunus", "Pluto"}) {
            // For Mars this gives frmMars2 as the introduction. Its primary button leads to
            // frmPlaneten1, its secondary one to frmMars3.
            const QString name = QStringLiteral("frm%1").arg(QLatin1String(body));
            QTest::addRow("%s primary", body) << "1" << "imgVerder" << "frmPlaneten1" << name + "2";
            QTest::addRow("%s secondary", body) << "2" << "imgVerder2" << name + "3" << name + "2";
        }
    }
    void schoolLevelRoutesTheIntroduction()
    {
        QFETCH(QString, level);
        QFETCH(QString, shownButton);
        QFETCH(QString, next);
        QFETCH(QString, introduction);
        TestRuntime run(m_programFolder.path());
        Navigator &nav = run.navigator();
        nav.showShared("frmMenu")->hide();
        // The level is set before the introduction opens, since the buttons are checked as they
        // stand on opening.
        SharedState(nav).setField("txtOnderwijs", level);
        Screen *intro = nav.openFresh(introduction);
        const QString hidden = shownButton == "imgVerder" ? "imgVerder2" : "imgVerder";
        QVERIFY(intro->control(shownButton)->isVisible() && intro->control(shownButton)->isEnabled());
        // The other button has to be disabled as well as hidden.
        QVERIFY(!intro->control(hidden)->isVisible() && !intro->control(hidden)->isEnabled());
        intro->clickControl(shownButton);
        QCOMPARE(run.frontName(), next);
    }

    void glossaryLiesOverTheScreen()
    {
        TestRuntime run(m_programFolder.path());
        Navigator &nav = run.navigator();
        nav.showShared("frmMenu")->hide();
        Screen *page = nav.openFresh("frmMars3c");
        page->clickControl("imgInfo1");
        // Only looks the glossary up, without opening it, so a null here means that the click did
        // not bring it up.
        Screen *glossary = nav.loadedSharedInstance("frmWoordenlijst");
        QVERIFY(glossary && glossary->isVisible());
        QCOMPARE(run.front(), glossary);
        QVERIFY2(page->isVisible(), "the screen stays open beneath the glossary");

        // The help window hides the glossary, which comes back as it was.
        glossary->clickControl("imgHelp");
        QCOMPARE(run.frontName(), QStringLiteral("frmHelp2"));
        QVERIFY(!glossary->isVisible() && nav.loadedScreens().contains(glossary));
        run.front()->clickControl("cmdEinde");
        // The same screen again, hidden and shown, not a second glossary.
        QCOMPARE(run.front(), glossary);

        glossary->clickControl("imgVerder");
        run.settle();
        QCOMPARE(run.front(), page);
        QVERIFY(!nav.loadedSharedInstance("frmWoordenlijst"));
    }

    void programEndsWhenTheLastLoadedScreenCloses()
    {
        TestRuntime run(m_programFolder.path());
        Navigator &nav = run.navigator();
        // Listens from before the first screen, so an ending given too early would be counted too.
        QSignalSpy ended(&nav, &Navigator::lastScreenClosed);
        Screen *menu = nav.showShared("frmMenu");
        menu->clickControl("img03");
        QCOMPARE(run.frontName(), QStringLiteral("frmVerduistering1"));
        // The last eclipse screen closes itself first: the hidden menu keeps the program alive.
        for (int i = 1; i <= 8; ++i)
            run.front()->clickControl("imgVerder");
        QCOMPARE(run.front(), menu);
        QCOMPARE(ended.size(), 0);
        // No screen visible, but the hidden menu is still loaded: the program goes on.
        menu->hide();
        Screen *page = nav.openFresh("frmKijken2");
        nav.close(page);
        QVERIFY(nav.visibleScreens().isEmpty());
        QCOMPARE(ended.size(), 0);
        // Two screens are loaded now, the hidden menu and this one. Closing both must give the
        // signal once, not once for each.
        nav.openFresh("frmKijken1");
        nav.closeAll();
        QCOMPARE(ended.size(), 1);
        QVERIFY(nav.loadedScreens().isEmpty());
    }

    void closedScreenStopsItsTimers()
    {
        TestRuntime run(m_programFolder.path());
        Navigator &nav = run.navigator();
        nav.showShared("frmMenu");
        Screen *splash = nav.showShared("frmIntro");
        QVERIFY(run.clock().runningTimerCount() >= 1);
        nav.close(splash);
        // Counted right after the close, with no settle() between: the timers must stop on
        // closing, not when the screen is destroyed later.
        const int before = run.clock().runningTimerCount();
        // The intro leads on to frmIntro2 within 3000 ms, as leadingOnOrders shows. A timer still
        // running would have brought that screen to the front long before ten seconds.
        run.clock().advance(10000);
        QCOMPARE(run.frontName(), QStringLiteral("frmMenu"));
        QVERIFY(before < 3); // only the menu's own timers run on
    }
};

// The class is declared in a source file, so the moc output has to be included after it, as is
// done below.
KORVALINDE_OFFSCREEN_TEST_MAIN(TestNavigator)
#include "tst_navigator.moc"
