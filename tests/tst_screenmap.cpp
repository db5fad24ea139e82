/*
 * Clicks through the screens and checks at each step which one comes to the front and whether it
 * is a fresh or the shared instance. Walk::click does the step and returns null on a mismatch,
 * which the QVERIFY around it turns into a failure at the calling line. Steps depend on their
 * order, as a click acts on the screen the last one left in front. Every test starts its own
 * TestRuntime, while the temporary program folder is one field shared by the whole class.
 */
#include "framework/sharedstate.h"
#include "support/testmain.h"
#include "support/testruntime.h"

#include <QRadioButton>
#include <QTemporaryDir>

// Walks the map of screens from the menu, as a child would, by clicking.
class TestScreenMap : public QObject
{
    Q_OBJECT

    QTemporaryDir m_programFolder;

    // Borrows the runtime and the menu and owns neither, so a Walk must not outlive the run it was
    // made from.
    struct Walk
    {
        TestRuntime &run;
        Screen *menu;

        // Clicks a control of the screen in front and checks where it leads and how it was opened.
        Screen *click(const QString &control, const QString &expected, LinkDefinition::Instance instance)
        {
            Screen *from = run.front();
            if (!from)
                return nullptr;
            from->clickControl(control);
            TestRuntime::settle();
            Screen *to = run.front();
            if (!to || to->screenName() != expected) {
                qWarning("%s.%s led to %s, not %s", qPrintable(from->screenName()), qPrintable(control),
                         qPrintable(to ? to->screenName() : "nothing"), qPrintable(expected));
                return nullptr;
            }
            // Compared by object, not by name: a fresh and a shared instance of one screen bear
            // the same name, and the pointer tells which of them is in front.
            const bool shared = run.navigator().loadedSharedInstance(expected) == to;
            if (shared != (instance == LinkDefinition::Instance::Shared)) {
                qWarning("%s was opened as the wrong kind of instance", qPrintable(expected));
                return nullptr;
            }
            return to;
        }
    };

    static constexpr auto Fresh = LinkDefinition::Instance::Fresh;
    static constexpr auto Shared = LinkDefinition::Instance::Shared;

private slots:
    // A chain is one topic's pages, separated by spaces. A page without frm gets frm and the
    // body's name in front, so 3c 3c2 in the Mars row means frmMars3c and then frmMars3c2; a page
    // with frm is already a full name. The chain's place in the list gives the topic's label, the
    // first being lbl01. hotSpot is the body's label on frmPlaneten1.
    void bodiesAtTheSecondaryLevel_data()
    {
        QTest::addColumn<QString>("body");
        QTest::addColumn<int>("hotSpot");
        QTest::addColumn<QStringList>("chains"); // per topic, the pages after the topic menu
        QTest::newRow("Zon") << "Zon" << 1 << QStringList{"3a", "3b", "3c 3c2", "3d 3d2 3d3", "3e", "3f"};
        QTest::newRow("Mercurius") << "Mercurius" << 2 << QStringList{"3a", "3b", "3c 3c2", "3d", "3e", "3f 3f2"};
        QTest::newRow("Venus") << "Venus" << 3 << QStringList{"3a", "3b 3b2", "3c 3c2", "3d 3d2", "3e", "3f"};
        QTest::newRow("Aarde") << "Aarde" << 4
                               << QStringList{"3a", "3b frmRoteren1 3b2", "3c 3c2 3c3", "3d 3d2 3d3", "3e", "3f 3f2", "3g frmMaan3"};
        QTest::newRow("Mars") << "Mars" << 5 << QStringList{"3a", "3b", "3c 3c2", "3d 3d2", "3e", "3f", "3g 3g2"};
        QTest::newRow("Jupiter") << "Jupiter" << 6
                                 << QStringList{"3a", "3b", "3c 3c2", "3d 3d2", "3e", "3f", "3g 3g2 3g3 3g4 3g5 3g6 3g7 3g8"};
        QTest::newRow("Saturnus") << "Saturnus" << 7
                                  << QStringList{"3a", "3b", "3c 3c2", "3d", "3e", "3f", "3g 3g2 3g3 3g4 3g5 3g6 3g7 3g8"};
        QTest::newRow("Uranus") << "Uranus" << 8 << QStringList{"3a", "3b 3b2", "3c 3c2", "3d", "3e", "3f", "3g 3g2 3g3 3g4 3g5"};
        QTest::newRow("Neptunus") << "Neptunus" << 9 << QStringList{"3a", "3b", "3c", "3d 3d2", "3e", "3f", "3g 3g2 3g3 3g4"};
        QTest::newRow("Pluto") << "Pluto" << 10 << QStringList{"3a", "3b", "3c", "3d", "3e", "3f", "3g 3g2"};
    }
    // No level is clicked here, so the walk runs at the level the menu starts with, and the checks
    // below expect that to be the secondary one.
    void bodiesAtTheSecondaryLevel()
    {
        QFETCH(QString, body);
        QFETCH(int, hotSpot);
        QFETCH(QStringList, chains);
        TestRuntime run(m_programFolder.path());
        Walk walk{run, run.navigator().showShared("frmMenu")};
        // The body's topic menu, frmMars3 for Mars, not the main menu, which is walk.menu.
        const QString menu = "frm" + body + "3";

        QVERIFY(walk.click("img02", "frmPlaneten1", Fresh));
        // Hidden but still loaded: the end of the walk expects this very object back, not a second
        // menu.
        QVERIFY2(!walk.menu->isVisible() && run.navigator().loadedScreens().contains(walk.menu), "the menu hides");
        QVERIFY(walk.click(QStringLiteral("lbl%1").arg(hotSpot, 2, 10, QLatin1Char('0')), "frm" + body + "1", Fresh));
        QVERIFY(walk.click("imgVerder", "frm" + body + "2", Fresh));
        QVERIFY2(!run.front()->control("cmdTest")->isVisible(), "the secondary level takes the quiz on the topic menu");
        QVERIFY(walk.click("imgVerder2", menu, Fresh));

        for (int topic = 0; topic < chains.size(); ++topic) {
            const QStringList pages = chains[topic].split(' ');
            const auto screenName = [&](const QString &page) { return page.startsWith("frm") ? page : "frm" + body + page; };
            QVERIFY(walk.click(QStringLiteral("lbl%1").arg(topic + 1, 2, 10, QLatin1Char('0')), screenName(pages[0]), Fresh));
            for (int i = 1; i < pages.size(); ++i) {
                // Pages of one body follow each other as shared instances, while a step into or
                // out of a screen with a full name opens a fresh one. In 3b frmRoteren1 3b2 both
                // steps are fresh; in 3c 3c2 the step is shared.
                const bool fresh = pages[i].startsWith("frm") || pages[i - 1].startsWith("frm");
                QVERIFY(walk.click("imgVerder", screenName(pages[i]), fresh ? Fresh : Shared));
            }
            // This chain is the last in the Earth's list, so continue ends the loop with frmMaan3
            // in front, which is where the block below sets out.
            if (pages.last() == "frmMaan3")
                continue; // the Earth's seventh topic ends on the Moon's topic menu
            // The topic menu was first opened fresh, but the way back from a topic has to bring up
            // its shared instance.
            QVERIFY(walk.click("imgVerder", menu, Shared));
        }
        if (body == "Aarde") {
            // The Moon's topic menu, reached through the Earth's seventh topic, leads back to the Earth's.
            const QStringList moon{"3a", "3b", "3c 3c2 3c3", "3d 3d2", "3e", "3f 3f2"};
            for (int topic = 0; topic < moon.size(); ++topic) {
                const QStringList pages = moon[topic].split(' ');
                QVERIFY(walk.click(QStringLiteral("lbl%1").arg(topic + 1, 2, 10, QLatin1Char('0')), "frmMaan" + pages[0], Fresh));
                for (int i = 1; i < pages.size(); ++i)
                    QVERIFY(walk.click("imgVerder", "frmMaan" + pages[i], Shared));
                QVERIFY(walk.click("imgVerder", "frmMaan3", Shared));
            }
            QVERIFY(walk.click("imgVerder", "frmAarde3", Shared));
        }
        QVERIFY(walk.click("imgVerder", "frmPlaneten1", Fresh));
        QCOMPARE(walk.click("imgVerder", "frmMenu", Shared), walk.menu);
        // The menu is the one screen left: the pages, the topic menus and the chooser must be
        // unloaded by now, however long the walk was.
        QCOMPARE(run.navigator().loadedScreens().size(), 1);
    }

    void primaryLevelEndsAtEveryIntroduction()
    {
        TestRuntime run(m_programFolder.path());
        Walk walk{run, run.navigator().showShared("frmMenu")};
        // Sets the primary level, at which the introductions further on must hide imgVerder2. The
        // click comes before the menu is left.
        walk.menu->clickControl("opt1");
        QVERIFY(walk.click("img02", "frmPlaneten1", Fresh));
        // The chooser's ten bodies in the order of its hot spots.
        const QStringList bodies{"Zon", "Mercurius", "Venus", "Aarde", "Mars", "Jupiter", "Saturnus", "Uranus", "Neptunus", "Pluto"};
        int hotSpot = 0;
        for (const QString &body : bodies) {
            const QString hotSpotLabel = QStringLiteral("lbl%1").arg(++hotSpot, 2, 10, QLatin1Char('0'));
            QVERIFY(walk.click(hotSpotLabel, "frm" + body + "1", Fresh));
            QVERIFY(walk.click("imgVerder", "frm" + body + "2", Fresh));
            QVERIFY2(!run.front()->control("imgVerder2")->isVisible(), qPrintable(body + " offers no topic menu"));
            QVERIFY(walk.click("imgVerder", "frmPlaneten1", Fresh));
        }
        QCOMPARE(hotSpot, 10);
        QCOMPARE(walk.click("imgVerder", "frmMenu", Shared), walk.menu);
        QVERIFY(walk.menu->controlAs<QRadioButton>("opt1")->isChecked());
    }

    // "Test jezelf" on every body's last page of the child's level, and back to that page.
    void quizOfEveryBody_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("quiz");
        // Ten bodies at two levels and the Moon at one make 21 rows. At the primary level the quiz
        // starts from the body's page 2, at the secondary level from its topic menu, page 3.
        for (const char *body : {"Zon", "Mercurius", "Venus", "Aarde", "Mars", "Jupiter", "Saturnus", "Uranus", "Neptunus", "Pluto"}) {
            QTest::addRow("%s primary", body) << 1 << "frm" + QString(body) + "2" << QStringLiteral("frmQuiz%1").arg(body);
            QTest::addRow("%s secondary", body) << 2 << "frm" + QString(body) + "3" << QStringLiteral("frmQuiz%1").arg(body);
        }
        QTest::addRow("Maan secondary") << 2 << "frmMaan3" << "frmQuizMaan";
    }
    void quizOfEveryBody()
    {
        QFETCH(int, level);
        QFETCH(QString, page);
        QFETCH(QString, quiz);
        TestRuntime run(m_programFolder.path());
        Walk walk{run, run.navigator().showShared("frmMenu")};
        walk.menu->clickControl(level == 1 ? "opt1" : "opt2");
        // The page below is opened directly instead of being walked to, so the level is set and
        // the menu hidden by hand first.
        walk.menu->hide();
        Screen *from = run.navigator().openFresh(page);
        QVERIFY2(from && from->control("cmdTest")->isVisible(), "the page offers the quiz");
        QVERIFY(walk.click("cmdTest", quiz, Fresh));
        // The way back differs by level: imgVerder at the primary, imgVerder2 at the secondary.
        // The page returns as a fresh instance, so it is checked by name and kind, not against the
        // object in from.
        QVERIFY(walk.click(level == 1 ? "imgVerder" : "imgVerder2", page, Fresh));
    }

    void moonOrbitAndBack()
    {
        TestRuntime run(m_programFolder.path());
        Walk walk{run, run.navigator().showShared("frmMenu")};
        walk.menu->hide();
        run.navigator().openFresh("frmAarde3g");
        QVERIFY(walk.click("cmdOmloop", "frmRoteren3", Fresh));
        QVERIFY(walk.click("imgVerder", "frmAarde3g", Fresh));
    }

    // The first screen of a chain is opened fresh from the menu, the later ones as shared
    // instances. Tonight's sky enters the sky chain at its second screen, so its list is the same
    // without frmKijken1.
    void sectionsReturnToTheMenu_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QStringList>("chain");
        QTest::newRow("eclipses") << "lbl03" << QStringList{"frmVerduistering1", "frmVerduistering2", "frmVerduistering3", "frmVerduistering4",
                                                            "frmVerduistering5", "frmVerduistering6", "frmVerduistering6b", "frmVerduistering7"};
        QTest::newRow("sky") << "img04" << QStringList{"frmKijken1", "frmKijken1b", "frmKijken2", "frmKijken3", "frmKijken4"};
        QTest::newRow("tonight's sky") << "lbl05" << QStringList{"frmKijken1b", "frmKijken2", "frmKijken3", "frmKijken4"};
        QTest::newRow("terms") << "imgInfo" << QStringList{"frmGebruik"};
        QTest::newRow("quiz") << "imgQuiz" << QStringList{"frmQuiz"};
    }
    void sectionsReturnToTheMenu()
    {
        QFETCH(QString, entry);
        QFETCH(QStringList, chain);
        TestRuntime run(m_programFolder.path());
        Walk walk{run, run.navigator().showShared("frmMenu")};
        QVERIFY(walk.click(entry, chain.first(), Fresh));
        for (int i = 1; i < chain.size(); ++i)
            QVERIFY(walk.click("imgVerder", chain[i], Shared));
        // frmGebruik is left by cmdSluit, the other sections by imgVerder. A chain of one screen
        // skips the loop and is left from its first screen.
        QCOMPARE(walk.click(chain.first() == "frmGebruik" ? "cmdSluit" : "imgVerder", "frmMenu", Shared), walk.menu);
        // The section can be entered again at once.
        QVERIFY(walk.click(entry, chain.first(), Fresh));
    }

    void glossaryOverEveryScreen()
    {
        TestRuntime run(m_programFolder.path());
        run.navigator().showShared("frmMenu")->hide();
        int screens = 0;
        for (const QString &name : run.runtime.content().screenNames()) {
            const ScreenDefinition &definition = run.runtime.content().screen(name);
            // imgInfo1 wins where a screen has it, except on frmMenu, where it is passed over and
            // imgWoordenlijst is tried instead. A screen with neither gives an empty name and is
            // skipped.
            const QString button = definition.control("imgInfo1") && name != "frmMenu" ? "imgInfo1"
                                   : definition.control("imgWoordenlijst")           ? "imgWoordenlijst"
                                                                                      : QString();
            if (button.isEmpty())
                continue;
            ++screens;
            Screen *screen = run.navigator().openFresh(name);
            screen->clickControl(button);
            Screen *glossary = run.navigator().loadedSharedInstance("frmWoordenlijst");
            QVERIFY2(glossary && run.front() == glossary, qPrintable(name));
            QVERIFY2(screen->isVisible(), qPrintable(name + " stays open beneath the glossary"));
            glossary->clickControl("imgVerder");
            TestRuntime::settle();
            QVERIFY2(run.front() == screen, qPrintable(name));
            run.navigator().close(screen);
            TestRuntime::settle();
        }
        // The pages, tonight's sky and the next eclipses, and the twelve quiz screens.
        QCOMPARE(screens, 121 + 33 + 2 + 12);
    }
};

KORVALINDE_OFFSCREEN_TEST_MAIN(TestScreenMap)
#include "tst_screenmap.moc"
