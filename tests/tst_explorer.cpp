/*
 * Runs the program's own screens in a test and checks what the pointer and clicks do to them: the
 * chooser that names the body under the pointer, the magnifier and introduction screens behind it,
 * and the topic menus that light a label. Each test builds its own Run, which shows the menu; the
 * test then opens a screen directly or clicks its way there. Hovering goes through the window as
 * real mouse moves, while clicks go to a control by name. Results are read back from label texts,
 * colours and pictures, from the navigator's loaded screens, and from the messages the run has
 * collected.
 */
#include "app/screenregistry.h"
#include "base/pictureloader.h"
#include "base/units.h"
#include "controls/picturebox.h"
#include "controls/textlabel.h"
#include "explorer/chooserscreen.h"
#include "explorer/topicmenuscreen.h"
#include "framework/accessibility.h"
#include "framework/sharedstate.h"
#include "support/testmain.h"
#include "support/testruntime.h"

#include <QWindow>

namespace {

// A run of the program from the menu, the pictures read from the program's folder.
struct Run : TestRuntime
{
    // The menu is shown as the shared instance, so a screen that goes back to frmMenu can be
    // compared with this very pointer.
    Run() : TestRuntime(KORVALINDE_DIST_DIR) { menu = navigator().showShared("frmMenu"); }

    // Opens a screen directly, without the clicks that normally lead to it. The menu is only
    // hidden, and a new instance is made, so the result is not the shared one that
    // loadedSharedInstance() reports. The result is null if the navigator gives no screen.
    Screen *open(const QString &name)
    {
        menu->hide();
        Screen *screen = navigator().openFresh(name);
        // Pending show and layout events are handled here, because the callers go on at once to
        // read control geometry and to send mouse moves to the window.
        if (screen)
            QCoreApplication::processEvents();
        return screen;
    }
    // The pointer moves to a place of the screen given in twips, as the window system reports it.
    static void pointAt(Screen *screen, QPoint twips)
    {
        // Layout places count from the design area's corner, which is centred in the window.
        QTest::mouseMove(screen->window()->windowHandle(), screen->area()->mapTo(screen->window(), Units::pixels(twips)));
    }
    // The middle of a control, in twips.
    static QPoint middleOf(Screen *screen, const QString &control)
    {
        // A control's geometry counts from its parent, and pointAt() maps from the design area, so
        // this suits controls that lie directly in that area. The result is in twips only because
        // pointAt() turns twips back into pixels.
        const QRect place = screen->control(control)->geometry();
        return place.center() * Units::TwipsPerPixel;
    }
    // Clicks by name, lets the resulting opening and closing finish, and returns whichever screen
    // is then in front. That may be another screen than the one passed in, and the old one may be
    // closed by then, so callers go on with the returned pointer.
    Screen *clickAndSettle(Screen *screen, const QString &control)
    {
        screen->clickControl(control);
        settle();
        return front();
    }

    // Set once by the constructor. Tests that enter through the menu click it without calling
    // open() first, since open() hides it.
    Screen *menu;
};

// The name the chooser shows now; an empty text means that no body is chosen.
QString shownName(Screen *chooser)
{
    return chooser->controlAs<TextLabel>("lblNaam")->text();
}

// Tells only that some photo is shown, not which one. The test of the hot spots compares the
// picture itself.
bool photoShown(Screen *chooser)
{
    return chooser->controlAs<PictureBox>("imgPlaneet")->hasPicture();
}

} // namespace

// Qt Test runs each function once per row of the function with the same name and "_data", so every
// row starts with a new Run and no screen is left over from the row before.
class TestExplorer : public QObject
{
    Q_OBJECT

private slots:
    // The photos lie in two folders, Beeld3 and Beeld4, so each row spells out its path, relative
    // to the program's folder. The earth's row has the longest name and so puts the most strain on
    // the checks of the label's place and width.
    void hotSpotsShowNameAndPhotoAndOpenTheMagnifier_data()
    {
        QTest::addColumn<QString>("hotSpot");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("photo");
        QTest::addColumn<QString>("opens");
        QTest::newRow("zon") << "lbl01" << "de zon" << "Beeld4/zon01.jpg" << "frmZon1";
        QTest::newRow("Mercurius") << "lbl02" << "Mercurius" << "Beeld4/mercurius01.jpg" << "frmMercurius1";
        QTest::newRow("Venus") << "lbl03" << "Venus" << "Beeld4/venus01.jpg" << "frmVenus1";
        QTest::newRow("aarde") << "lbl04" << "de aarde + de maan" << "Beeld3/aarde01.jpg" << "frmAarde1";
        QTest::newRow("Mars") << "lbl05" << "Mars" << "Beeld3/mars01.jpg" << "frmMars1";
        QTest::newRow("Jupiter") << "lbl06" << "Jupiter" << "Beeld3/jupiter01.jpg" << "frmJupiter1";
        QTest::newRow("Saturnus") << "lbl07" << "Saturnus" << "Beeld4/saturnus01.jpg" << "frmSaturnus1";
        QTest::newRow("Uranus") << "lbl08" << "Uranus" << "Beeld4/uranus01.jpg" << "frmUranus1";
        QTest::newRow("Neptunus") << "lbl09" << "Neptunus" << "Beeld3/neptunus01.jpg" << "frmNeptunus1";
        QTest::newRow("Pluto") << "lbl10" << "Pluto" << "Beeld3/pluto01.jpg" << "frmPluto1";
    }
    // Hovers first and clicks afterwards in the same run, so the click is made while the body is
    // already chosen.
    void hotSpotsShowNameAndPhotoAndOpenTheMagnifier()
    {
        QFETCH(QString, hotSpot);
        QFETCH(QString, name);
        QFETCH(QString, photo);
        QFETCH(QString, opens);
        Run run;
        Screen *chooser = run.open("frmPlaneten1");
        QVERIFY(qobject_cast<ChooserScreen *>(chooser));
        Run::pointAt(chooser, Run::middleOf(chooser, hotSpot));
        QCOMPARE(shownName(chooser), name);
        auto *box = chooser->controlAs<PictureBox>("imgPlaneet");
        // The expected photo is read at the size of the picture box, because images are equal only
        // if their sizes match as well as their pixels. The null check matters: two null images
        // compare equal, so a photo that cannot be read could otherwise match an empty box.
        const QImage expected = PictureLoader::read(QStringLiteral(KORVALINDE_DIST_DIR "/") + photo, box->size());
        QVERIFY2(!expected.isNull() && box->picture() == expected, "the body's own photo");
        QVERIFY2(run.messages().all().isEmpty(), qPrintable(run.messageLog()));

        // The name stays inside the screen, at its own place when it fits.
        auto *label = chooser->controlAs<TextLabel>("lblNaam");
        const int ownLeft = Units::pixels(chooser->definition().control("lblNaam")->rect.left());
        const int screenRight = Units::pixels(12015);
        // QRect::right() is x + width - 1, so a label that ends exactly at the screen's edge
        // passes. With the edge at 800, a label at x 700 and 100 wide has right() 799.
        QVERIFY2(label->geometry().right() < screenRight, qPrintable(QStringLiteral("the name ends at %1").arg(label->geometry().right())));
        // Just two places are accepted: the one from the definition, or flush against the right
        // edge when the label had to move left.
        QVERIFY(label->x() == ownLeft || label->x() + label->width() == screenRight);
        // A label narrower than its text needs would stay inside the screen by cutting the name,
        // which the checks above would not notice.
        QVERIFY(label->width() >= label->requiredWidth());
        // The letters keep clear of the screen's edge, the longest name's too.
        const bool centred = chooser->definition().control("lblNaam")->json.value("align").toString() == "center";
        // Where the letters end depends on the alignment. A label at x 600, 200 wide, with text
        // that needs 100, ends its letters at 600 + (200 + 100) / 2 = 750 when centred, and at 600
        // + 100 = 700 otherwise.
        const int textRight = centred ? label->x() + (label->width() + label->requiredWidth()) / 2 : label->x() + label->requiredWidth();
        QVERIFY2(textRight <= screenRight - 4, qPrintable(QStringLiteral("the name's letters end at %1").arg(textRight)));

        Screen *magnifier = run.clickAndSettle(chooser, hotSpot);
        QVERIFY(magnifier);
        QCOMPARE(magnifier->screenName(), opens);
        // The magnifier must not be the navigator's shared instance of that name. This also holds
        // when no shared instance is loaded at all.
        QVERIFY2(run.navigator().loadedSharedInstance(opens) != magnifier, "a new magnifier");
        // The chooser is only looked up by its pointer here, not used, since it may already be
        // gone after the click.
        QVERIFY2(!run.navigator().loadedScreens().contains(chooser), "the chooser closed");
    }

    // All rows start with Mars chosen. The name "Mars" therefore means that the move kept the
    // choice, another name that it replaced it, and an empty name that it cleared it.
    void movesThatKeepOrClearTheChoice_data()
    {
        QTest::addColumn<QString>("onto"); // a control, or "background"
        QTest::addColumn<QString>("name"); // the name shown after the move
        const QString mars = QStringLiteral("Mars");
        QTest::newRow("photo keeps") << "imgPlaneet" << mars;
        QTest::newRow("name keeps") << "lblNaam" << mars;
        QTest::newRow("Label1 keeps") << "Label1" << mars;
        QTest::newRow("lblInfo keeps") << "lblInfo" << mars;
        QTest::newRow("help button keeps") << "imgHelp" << mars;
        QTest::newRow("music button keeps") << "imgMuziek" << mars;
        QTest::newRow("back button keeps") << "imgVerder" << mars;
        QTest::newRow("chrome panel keeps") << "Shape1" << mars;
        QTest::newRow("touching hot spot replaces") << "lbl06" << "Jupiter";
        QTest::newRow("overview picture clears") << "imgForm" << "";
        QTest::newRow("bare background clears") << "background" << "";
    }
    // Chooses Mars, moves once more and compares. The checks before the second move make sure that
    // there is a choice to keep or to clear.
    void movesThatKeepOrClearTheChoice()
    {
        QFETCH(QString, onto);
        QFETCH(QString, name);
        Run run;
        Screen *chooser = run.open("frmPlaneten1");
        QCOMPARE(shownName(chooser), QString());
        QVERIFY2(!photoShown(chooser), "nothing is shown before the pointer moves over a body");
        Run::pointAt(chooser, Run::middleOf(chooser, "lbl05"));
        QCOMPARE(shownName(chooser), QStringLiteral("Mars"));

        // The middle of a control serves for most rows. The four cases below take a fixed place in
        // twips instead, because there the exact spot matters or, for the background, there is no
        // control to ask.
        QPoint target;
        if (onto == QLatin1String("background"))
            target = QPoint(6000, 8385 + 150); // below the overview picture
        else if (onto == QLatin1String("Shape1"))
            target = QPoint(255, 7455); // the panel's corner, beside the buttons
        else if (onto == QLatin1String("imgForm"))
            target = QPoint(6000, 1500);
        else if (onto == QLatin1String("lbl06"))
            target = QPoint(4100, 4000); // Jupiter's hot spot touches Mars's
        else
            target = Run::middleOf(chooser, onto);
        Run::pointAt(chooser, target);
        QCOMPARE(shownName(chooser), name);
        // Name and photo go together: a move that clears one has to clear the other, and a kept
        // name keeps its photo.
        QCOMPARE(photoShown(chooser), !name.isEmpty());
    }

    // The text is compared in full, with its \r\n line ends, so a change of wording or of line
    // breaks in the help has to be made here too.
    void helpExplainsAndTheScreenStays()
    {
        Run run;
        Screen *chooser = run.open("frmPlaneten1");
        chooser->clickControl("imgHelp");
        QCOMPARE(run.messages().all().size(), 1);
        const auto &box = run.messages().all().first();
        QCOMPARE(box.icon, Messages::Icon::Information);
        QCOMPARE(box.title, QStringLiteral("Even wat uitleg !"));
        QCOMPARE(box.text, QStringLiteral("Beweeg de muis over de zon of een planeet.\r\nDe naam en een foto ervan zal getoond worden\r\n\r\n"
                                          "Klik op de zon of een planeet.\r\nEr wordt vervolgens een nieuw scherm geopend\r\n"
                                          "met informatie over je keuze (de zon of een planeet)."));
        QCOMPARE(run.front(), chooser);
    }

    // Both screens must mention the Tab key; the column holds the further key that belongs to that
    // screen alone.
    void helpTellsTheKeysToAScreenReader_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("key"); // what the keyboard's help names
        QTest::newRow("chooser") << "frmPlaneten1" << "Enter";
        QTest::newRow("magnifier") << "frmSaturnus1" << "pijltjestoetsen";
    }
    // Clicks help twice on one screen, first with a screen reader listening and then without, so
    // message 0 is the keyboard's text and message 1 the mouse's. Only the text may differ; the
    // title stays the same.
    void helpTellsTheKeysToAScreenReader()
    {
        QFETCH(QString, screen);
        QFETCH(QString, key);
        Run run;
        Screen *page = run.open(screen);
        Accessibility::setListening(true);
        page->clickControl("imgHelp");
        // The listening state is set through a static call and does not belong to this Run. It is
        // put back before the first check, because a failing check returns from the function at
        // once and would leave it on for the tests that follow.
        Accessibility::setListening(false);
        page->clickControl("imgHelp");
        QCOMPARE(run.messages().all().size(), 2);
        const QString listened = run.messages().all().at(0).text;
        QVERIFY2(listened.contains(key) && listened.contains("Tab") && !listened.contains("muis"), qPrintable(listened));
        QVERIFY(run.messages().all().at(1).text.contains("Beweeg de muis"));
        QCOMPARE(run.messages().all().at(0).title, run.messages().all().at(1).title);
    }

    // Going back must bring up the same menu object, not merely a screen of the same name, and the
    // fields filled in before leaving must still hold their values.
    void backShowsTheSameMenuWithItsState()
    {
        Run run;
        SharedState state(run.navigator());
        state.setField("txtNaam", "Lotte");
        state.setField("txtOnderwijs", "1");
        Screen *chooser = run.clickAndSettle(run.menu, "img02");
        QCOMPARE(chooser->screenName(), QStringLiteral("frmPlaneten1"));
        QCOMPARE(run.clickAndSettle(chooser, "imgVerder"), run.menu);
        QCOMPARE(state.field("txtNaam"), QStringLiteral("Lotte"));
        QCOMPARE(state.schoolLevel(), 1);
    }

    // Level 1 leads from the introduction back to the chooser, level 2 on to the body's topic
    // menu. Each level has its own button, and the other one must be out of use.
    void introductionButtonByLevel_data()
    {
        QTest::addColumn<QString>("level");
        QTest::addColumn<QString>("body");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("opens");
        QTest::newRow("primary, Zon") << "1" << "Zon" << "imgVerder" << "frmPlaneten1";
        QTest::newRow("primary, Venus") << "1" << "Venus" << "imgVerder" << "frmPlaneten1";
        QTest::newRow("secondary, Zon") << "2" << "Zon" << "imgVerder2" << "frmZon3";
        QTest::newRow("secondary, Venus") << "2" << "Venus" << "imgVerder2" << "frmVenus3";
    }
    // The level is set before the first click, so it is already in place when the introduction
    // opens. The SharedState here is a temporary; the value has to outlive it.
    void introductionButtonByLevel()
    {
        QFETCH(QString, level);
        QFETCH(QString, body);
        QFETCH(QString, shown);
        QFETCH(QString, opens);
        Run run;
        SharedState(run.navigator()).setField("txtOnderwijs", level);
        // Entered from the chooser through the magnifier, as a child does.
        Screen *chooser = run.clickAndSettle(run.menu, "img02");
        // Only the two bodies of the rows are known here: anything but Zon takes Venus's hot spot,
        // so a row for another body needs its own case.
        Screen *magnifier = run.clickAndSettle(chooser, body == QLatin1String("Zon") ? "lbl01" : "lbl03");
        Screen *introduction = run.clickAndSettle(magnifier, "imgVerder");
        // The introduction's name is built from the body: "Venus" gives "frmVenus2".
        QCOMPARE(introduction->screenName(), "frm" + body + "2");
        // The button that must not be offered is the other one of the pair. It has to be both
        // invisible and disabled, not just one of the two.
        const QString hidden = shown == QLatin1String("imgVerder") ? "imgVerder2" : "imgVerder";
        QVERIFY(introduction->control(shown)->isVisible() && introduction->control(shown)->isEnabled());
        QVERIFY(!introduction->control(hidden)->isVisible() && !introduction->control(hidden)->isEnabled());
        QCOMPARE(run.clickAndSettle(introduction, shown)->screenName(), opens);
        QVERIFY2(run.messages().all().isEmpty(), qPrintable(run.messageLog()));
    }

    // The rows also serve lastTopicLitAndLeft(), which reads the menu's name and ignores the
    // number of topics. The moon has a menu of its own here, though the chooser offers it together
    // with the earth.
    void topicMenus_data()
    {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<int>("topics");
        QTest::newRow("Zon") << "frmZon3" << 6;
        QTest::newRow("Mercurius") << "frmMercurius3" << 6;
        QTest::newRow("Venus") << "frmVenus3" << 6;
        QTest::newRow("Aarde") << "frmAarde3" << 7;
        QTest::newRow("Maan") << "frmMaan3" << 6;
        QTest::newRow("Mars") << "frmMars3" << 7;
        QTest::newRow("Jupiter") << "frmJupiter3" << 7;
        QTest::newRow("Saturnus") << "frmSaturnus3" << 7;
        QTest::newRow("Uranus") << "frmUranus3" << 7;
        QTest::newRow("Neptunus") << "frmNeptunus3" << 7;
        QTest::newRow("Pluto") << "frmPluto3" << 7;
    }
    // Points at each topic in turn and checks the colours of them all, so a topic that stays lit
    // after the pointer has moved on is found too. A menu with 7 topics gives 49 colour checks.
    void topicMenus()
    {
        QFETCH(QString, menu);
        QFETCH(int, topics);
        Run run;
        auto *screen = qobject_cast<TopicMenuScreen *>(run.open(menu));
        QVERIFY(screen);
        QCOMPARE(screen->topics().size(), topics);
        QCOMPARE(screen->highlight(), QColor(0, 0, 255));
        for (const QString &topic : screen->topics()) {
            Run::pointAt(screen, Run::middleOf(screen, topic));
            for (const QString &other : screen->topics())
                QCOMPARE(screen->controlAs<TextLabel>(other)->color(), other == topic ? QColor(0, 0, 255) : QColor(255, 255, 0));
            // Qt reports BitmapCursor for a cursor made from a picture, so this tells that the
            // topic has such a cursor, not which picture it shows.
            QCOMPARE(screen->control(topic)->cursor().shape(), Qt::BitmapCursor);
        }
        QVERIFY2(run.messages().all().isEmpty(), qPrintable(run.messageLog()));
    }

    // The last topic lit and then left: downwards into the gap below it, and onto another topic.
    void lastTopicLitAndLeft_data() { topicMenus_data(); }
    void lastTopicLitAndLeft()
    {
        QFETCH(QString, menu);
        Run run;
        auto *screen = qobject_cast<TopicMenuScreen *>(run.open(menu));
        QVERIFY(screen);
        const QString last = screen->topics().last();
        const QString first = screen->topics().first();
        // Lists each topic that is not plain yellow with its colour, such as "lbl07=#0000ff". One
        // comparison thus checks which topic is lit, its colour and that no other is lit; an empty
        // text means none.
        const auto litTopics = [screen] {
            QStringList lit;
            for (const QString &topic : screen->topics())
                if (screen->controlAs<TextLabel>(topic)->color() != QColor(255, 255, 0))
                    lit << topic + "=" + screen->controlAs<TextLabel>(topic)->color().name();
            return lit.join(QLatin1Char(' '));
        };
        Run::pointAt(screen, Run::middleOf(screen, last));
        QCOMPARE(litTopics(), last + "=#0000ff");
        // Below the last topic lies the photo or the bare background, never a label.
        const QRect place = screen->control(last)->geometry();
        // QRect::bottom() is the last row inside the label, so one more is the first row below it:
        // a label at 100 that is 20 high has bottom() 119, and 120 lies outside. The added twips
        // move the point further down, and to the right of the label's left edge.
        const QPoint below(place.left() * Units::TwipsPerPixel + 600, (place.bottom() + 1) * Units::TwipsPerPixel + 180);
        Run::pointAt(screen, below);
        QVERIFY2(litTopics().isEmpty(), qPrintable("left downwards, still lit: " + litTopics()));
        // The last topic has to be lit again, as the move into the gap has just put it out.
        // Otherwise the move to the first topic would not test leaving the last one.
        Run::pointAt(screen, Run::middleOf(screen, last));
        Run::pointAt(screen, Run::middleOf(screen, first));
        QCOMPARE(litTopics(), first + "=#0000ff");
    }

    // Each row starts with lbl01 lit. If "onto" is empty the pointer goes to "place", otherwise to
    // the middle of the named control, and "place" is not used.
    void highlightRules_data()
    {
        QTest::addColumn<QString>("onto"); // a control, or a place in twips
        QTest::addColumn<QPoint>("place");
        QTest::addColumn<QString>("blue"); // the topic blue after the move; empty: none
        QTest::newRow("next topic") << "lbl02" << QPoint() << "lbl02";
        QTest::newRow("title keeps") << "Label6" << QPoint() << "lbl01";
        QTest::newRow("music button keeps") << "imgMuziek" << QPoint() << "lbl01";
        QTest::newRow("chrome panel keeps") << "" << QPoint(255, 7455) << "lbl01";
        QTest::newRow("gap between topics") << "" << QPoint(1000, 1740) << "";
        QTest::newRow("photo") << "imgPlaneet" << QPoint() << "";
        QTest::newRow("bare background") << "" << QPoint(2000, 7200) << "";
        // Topic 3 runs over the photo of Mars: the label takes the pointer there.
        QTest::newRow("topic over the photo") << "" << QPoint(6000, 3000) << "lbl03";
    }
    void highlightRules()
    {
        QFETCH(QString, onto);
        QFETCH(QPoint, place);
        QFETCH(QString, blue);
        Run run;
        auto *menu = qobject_cast<TopicMenuScreen *>(run.open("frmMars3"));
        Run::pointAt(menu, Run::middleOf(menu, "lbl01"));
        Run::pointAt(menu, onto.isEmpty() ? place : Run::middleOf(menu, onto));
        // Each topic must be blue exactly when it is the expected one. With an empty "blue" no
        // topic's name matches, so all of them must be unlit.
        for (const QString &topic : menu->topics())
            QVERIFY2((menu->controlAs<TextLabel>(topic)->color() == menu->highlight()) == (topic == blue),
                     qPrintable(topic + " has the wrong colour"));
    }

    // The flag is set from within the signal, at the moment the page is shown, because after the
    // click has settled the menu is gone and the order can no longer be seen. It starts as false,
    // so the test also fails if the page is not shown at all.
    void topicOpensItsPageBeforeTheMenuCloses()
    {
        Run run;
        Screen *menu = run.open("frmMars3");
        bool menuOpenWhenShown = false;
        // With the menu as context object, Qt drops the connection when the menu is destroyed, so
        // the lambda cannot reach a deleted menu.
        connect(&run.navigator(), &Navigator::screenShown, menu, [&](Screen *shown) {
            if (shown->screenName() == QLatin1String("frmMars3c"))
                menuOpenWhenShown = !menu->isClosed();
        });
        QCOMPARE(run.clickAndSettle(menu, "lbl03")->screenName(), QStringLiteral("frmMars3c"));
        QVERIFY2(menuOpenWhenShown, "the page is shown while the menu is still open");
        QVERIFY(!run.navigator().loadedScreens().contains(menu));
    }

    // The menu is opened as the shared instance, unlike in the other topic tests, and is left
    // while lbl06 is lit. The menu that comes back is checked by its name and its colours: all its
    // topics must be yellow again.
    void menuComesBackPlain()
    {
        Run run;
        Screen *menu = run.navigator().showShared("frmMars3");
        Run::pointAt(menu, Run::middleOf(menu, "lbl06"));
        Screen *page = run.clickAndSettle(menu, "lbl06");
        auto *again = qobject_cast<TopicMenuScreen *>(run.clickAndSettle(page, "imgVerder"));
        QVERIFY(again && again->screenName() == QLatin1String("frmMars3"));
        for (const QString &topic : again->topics())
            QCOMPARE(again->controlAs<TextLabel>(topic)->color(), QColor(255, 255, 0));
    }

    // "extra" is raw JSON put into the definition, and "field" is the dotted path the error must
    // name. An empty "extra" leaves only the fixed controls, which lack what a magnifier needs.
    // The magnifier rows with broken help have those same controls yet expect a help field, so the
    // help has to be checked before the controls.
    void brokenKindDataNamesTheField_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("extra"); // top-level fields of the definition
        QTest::addColumn<QString>("field");
        QTest::newRow("hot spot of no control") << "chooser" << R"("hotspots": {"lbl99": {"name": "x", "photo": "y"}})"
                                                << "hotspots.lbl99";
        QTest::newRow("hot spot without photo") << "chooser" << R"("hotspots": {"lbl01": {"name": "x"}})" << "hotspots.lbl01.photo";
        QTest::newRow("help line not a text") << "chooser" << R"("help": {"title": "t", "lines": [1]})" << "help.lines";
        QTest::newRow("help without lines") << "magnifier" << R"("help": {"title": "t"})" << "help.lines";
        QTest::newRow("keyboard help line not a text") << "magnifier" << R"("help": {"title": "t", "lines": ["a"], "keyboardLines": [1]})"
                                                       << "help.keyboardLines";
        QTest::newRow("magnifier without its lens") << "magnifier" << "" << "controls";
        QTest::newRow("no highlight") << "topicmenu" << "" << "highlight";
        QTest::newRow("highlight not a colour") << "topicmenu" << R"("highlight": "blue")" << "highlight";
    }
    // Builds a definition with one thing wrong and expects that creating the screen fails with an
    // error naming the file and the field.
    void brokenKindDataNamesTheField()
    {
        QFETCH(QString, kind);
        QFETCH(QString, extra);
        QFETCH(QString, field);
        // %1 becomes the kind and %2 the extra fields. The comma is added only when there are
        // extra fields, since a comma on its own would make the JSON invalid and hide the fault
        // under test.
        const QString json = QStringLiteral(R"({"name": "frmTest", "kind": "%1", "caption": "", %2 "controls": [
            {"name": "imgForm", "type": "picture", "rect": [0, 0, 150, 150]},
            {"name": "lbl01", "type": "label", "rect": [0, 0, 150, 150]},
            {"name": "lblNaam", "type": "label", "rect": [0, 0, 150, 150]},
            {"name": "imgPlaneet", "type": "picture", "rect": [0, 0, 150, 150]}]})")
                                 .arg(kind, extra.isEmpty() ? QString() : extra + ",");
        // Parsing stands outside the try block: the definition must be accepted here, and the
        // fault must come out only when the screen is created.
        const ScreenDefinition definition = ScreenDefinition::parse(json.toUtf8(), "frmTest.json", ChromeCatalogue());
        Run run;
        try {
            // The unique_ptr frees the screen if creation succeeds after all, as QFAIL then
            // returns from the function.
            std::unique_ptr<Screen> screen(ScreenRegistry::create(definition, run.runtime.context()));
            QFAIL("the broken definition was taken");
        } catch (const DefinitionError &error) {
            const QString message = QString::fromStdString(error.what());
            // Only the beginning is fixed, for example "frmTest.json: help.lines"; the wording
            // after the field is free to change.
            QVERIFY2(message.startsWith("frmTest.json: " + field), qPrintable(message));
        }
    }

    // The way back leads to the shared earth menu, not to a new copy, even though the moon's menu
    // itself was opened afresh.
    void moonMenuLeadsBackToTheEarthMenu()
    {
        Run run;
        Screen *moon = run.open("frmMaan3");
        Screen *earth = run.clickAndSettle(moon, "imgVerder");
        QCOMPARE(earth->screenName(), QStringLiteral("frmAarde3"));
        QCOMPARE(run.navigator().loadedSharedInstance("frmAarde3"), earth);
    }
};

KORVALINDE_OFFSCREEN_TEST_MAIN(TestExplorer)

#include "tst_explorer.moc"
