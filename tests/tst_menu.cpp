/*
 * Drives the main menu and the screens reached from it by clicking controls by name, and checks
 * what the player, the screens and their accessibility information then report. A test gets its
 * own program run, with a fake player that writes its calls into a shared record and a clock that
 * moves only when the test advances it. MenuRun prepares that for many of the tests: it installs
 * the player factory, opens the menu and empties the record, so a test sees just the calls it
 * caused. The factory has to be in place before the menu opens, because opening the menu already
 * starts a tune. A slot whose name ends in _data fills the table of rows that Qt Test feeds to the
 * slot of the same name without that ending.
 */
#include "controls/picturebox.h"
#include "controls/textlabel.h"
#include "framework/sharedstate.h"
#include "home/farewellscreen.h"
#include "home/menuscreen.h"
#include "support/fakemediaplayer.h"
#include "support/testmain.h"
#include "support/testruntime.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSignalSpy>

// The main menu with a fake music player, the farewell and the terms screen.
class TestMenu : public QObject
{
    Q_OBJECT

    // A run with the menu open and a fake player behind the music.
    struct MenuRun
    {
        MenuRun()
        {
            // The lambda holds its own shared pointer to the record, not a pointer to this
            // MenuRun. The record therefore outlives the player, and a test can still read
            // destroyed and the last calls after the menu has closed.
            run.runtime.context().makeMusicPlayer = [record = player] { return std::make_unique<FakeMediaPlayer>(record); };
            menu = qobject_cast<MenuScreen *>(run.navigator().showShared("frmMenu"));
            // Opening the menu loads and starts the start tune. Without this clear, every expected
            // call list would have to begin with those calls.
            player->calls.clear();
        }
        QString text(const QString &box) const { return menu->controlAs<QLineEdit>(box)->text(); }
        // isHidden() tells whether the control itself was hidden. isVisible() would also be false
        // for each control of a menu that is hidden behind another screen.
        bool shown(const QString &control) const { return !menu->control(control)->isHidden(); }
        void click(const QString &control)
        {
            // The click goes to the screen in front, not to the menu. The same name can so reach
            // another screen's control, as imgMuziek does once frmPlaneten1 is open.
            run.front()->clickControl(control);
            TestRuntime::settle();
        }

        // Declared before run, since members are initialised in this order and destroyed in the
        // reverse one: the record exists before the run and is released after it.
        std::shared_ptr<FakeMediaPlayer::Record> player = std::make_shared<FakeMediaPlayer::Record>();
        TestRuntime run{QStringLiteral(KORVALINDE_DIST_DIR)};
        MenuScreen *menu = nullptr;
    };

    // Counts only the blanks before the first other character. The size check ends the loop for an
    // empty text or one of blanks only, where the result is the whole length.
    static int leadingBlanks(const QString &text)
    {
        int blanks = 0;
        while (blanks < text.size() && text[blanks] == QLatin1Char(' '))
            ++blanks;
        return blanks;
    }

private slots:
    void loadStepLeavesTheStartTuneAsItStarted_data()
    {
        QTest::addColumn<QList<int>>("statesAfterStart");
        QTest::addColumn<QStringList>("calls");
        QTest::addColumn<int>("state");
        const QString file = "file Geluid/cooleys.mid";
        // The expected calls match two presses of the music switch in a row. A playing tune is
        // halted and started again, ending in 2; a stopped one is started and halted again, ending
        // in 0; in state 3 the switch does nothing, so only the two calls of the start itself
        // remain.
        QTest::newRow("playing: restarted") << QList<int>{} << QStringList{file, "start", "halt", "start"} << 2;
        QTest::newRow("stopped: stays stopped") << QList<int>{MediaPlayer::Stopped} << QStringList{file, "start", "start", "halt"} << 0;
        QTest::newRow("busy: left alone") << QList<int>{3} << QStringList{file, "start"} << 3;
    }
    void loadStepLeavesTheStartTuneAsItStarted()
    {
        QFETCH(QList<int>, statesAfterStart);
        QFETCH(QStringList, calls);
        QFETCH(int, state);
        auto record = std::make_shared<FakeMediaPlayer::Record>();
        // Has to be set before the menu is shown, because the start call it influences comes while
        // the menu loads.
        record->statesAfterStart = statesAfterStart;
        TestRuntime run(QStringLiteral(KORVALINDE_DIST_DIR));
        // MenuRun is no use here: it clears the record right after opening the menu, and those
        // first calls are the ones under test.
        run.runtime.context().makeMusicPlayer = [record] { return std::make_unique<FakeMediaPlayer>(record); };
        run.navigator().showShared("frmMenu");
        QCOMPARE(record->calls, calls);
        QCOMPARE(record->state, state);
        QVERIFY2(run.messages().all().isEmpty(), qPrintable(run.messageLog()));
    }

    void withoutAPlayerTheMenuStillWorks()
    {
        TestRuntime run(QStringLiteral(KORVALINDE_DIST_DIR));
        Screen *menu = run.navigator().showShared("frmMenu");
        menu->clickControl("imgMuziek");
        menu->clickControl("imgMuziek2");
        menu->clickControl("cmdMuziekKeuze");
        // The tune button is disabled while the frame is open, so this fails if O.K. gives up on
        // the absent player before it has closed the frame.
        QVERIFY(menu->control("imgMuziek2")->isEnabled());
        QCOMPARE(run.frontName(), QStringLiteral("frmMenu"));
    }

    void musicButtonsOfEveryScreenSwitchTheOnePlayer()
    {
        MenuRun m;
        // The start tune is playing at this point, so the first switch halts it. The second, on
        // frmPlaneten1, has to find that same player stopped and start it, which gives the list
        // halt, start.
        m.click("imgMuziek");
        QCOMPARE(m.player->state, int(MediaPlayer::Stopped));
        m.click("img02");
        QCOMPARE(m.run.frontName(), QStringLiteral("frmPlaneten1"));
        m.click("imgMuziek");
        QCOMPARE(m.player->calls, (QStringList{"halt", "start"}));
        QCOMPARE(m.player->state, int(MediaPlayer::Playing));

        // A busy player ignores the switch; a later click works.
        m.player->state = 3;
        m.click("imgMuziek");
        // Still the two calls from before: the click in state 3 added none.
        QCOMPARE(m.player->calls.size(), 2);
        m.player->state = MediaPlayer::Stopped; // the tune has ended
        m.click("imgMuziek");
        QCOMPARE(m.player->calls.last(), QStringLiteral("start"));
    }

    void tuneOptionsPlayTheirOwnTune_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("file");
        QTest::newRow("Option1") << "Option1" << "wilucome.mid";
        QTest::newRow("Option2") << "Option2" << "ballet.mid";
        QTest::newRow("Option3") << "Option3" << "highreel.mid";
        QTest::newRow("Option4") << "Option4" << "furelise2.mid";
        // The tune number comes from the option's name, not from its place in the frame: this
        // option stands first but must still give 5.
        QTest::newRow("Option5, first in the frame") << "Option5" << "duits.mid";
        QTest::newRow("Option6") << "Option6" << "singingrain.mid";
        QTest::newRow("Option7") << "Option7" << "pipeswed.mid";
        QTest::newRow("Option8") << "Option8" << "mission.mid";
    }
    void tuneOptionsPlayTheirOwnTune()
    {
        QFETCH(QString, option);
        QFETCH(QString, file);
        MenuRun m;
        m.click("imgMuziek2");
        m.click(option);
        QVERIFY(m.menu->controlAs<QRadioButton>(option)->isChecked());
        // The last character of the option's name is the tune number, so Option7 must leave 7 in
        // txtMuziek.
        QCOMPARE(m.text("txtMuziek"), option.right(1));
        m.click("cmdMuziekKeuze");
        // The comparison is with the full list, so it also shows that opening the frame and
        // choosing an option add no calls of their own. The old tune is halted before the new file
        // is set.
        QCOMPARE(m.player->calls, (QStringList{"halt", "file Geluid/" + file, "start"}));
    }

    void musicFrame()
    {
        MenuRun m;
        QVERIFY(!m.shown("fraMuziek"));
        m.click("imgMuziek2");
        QVERIFY(m.shown("fraMuziek"));
        QVERIFY2(!m.menu->control("imgMuziek2")->isEnabled(), "the tune button waits for O.K.");
        // The button is disabled now, so a second click must neither reach the player nor disturb
        // the open frame.
        m.click("imgMuziek2");
        QVERIFY(m.player->calls.isEmpty());
        // O.K. without a choice plays tune 1; again, it starts the tune from its beginning.
        m.click("cmdMuziekKeuze");
        QVERIFY(!m.shown("fraMuziek"));
        QVERIFY(m.menu->control("imgMuziek2")->isEnabled());
        m.click("imgMuziek2");
        m.click("cmdMuziekKeuze");
        // One O.K. gives these three calls. Twice the list means that the second O.K. sets the
        // file again even though the choice is unchanged.
        const QStringList tuneOne{"halt", "file Geluid/wilucome.mid", "start"};
        QCOMPARE(m.player->calls, tuneOne + tuneOne);
    }

    // The frame takes the keyboard on the tune that plays, checked; it is named by its caption,
    // and O.K. says which tune it plays, also after the arrow keys chose another.
    void musicFrameTakesTheKeyboardOnTheTuneThatPlays()
    {
        MenuRun m;
        // The frame takes its choice from this box when it opens. Writing 3 here is enough to make
        // Option3 the current tune, without any call to the player.
        m.menu->controlAs<QLineEdit>("txtMuziek")->setText("3");
        m.click("imgMuziek2");
        auto *playing = m.menu->controlAs<QRadioButton>("Option3");
        QCOMPARE(m.menu->focusWidget(), playing);
        QVERIFY(playing->isChecked());
        QAccessibleInterface *frame = QAccessible::queryAccessibleInterface(m.menu->control("fraMuziek"));
        QCOMPARE(frame->text(QAccessible::Name), QStringLiteral("Kies de muziek:"));
        QAccessibleInterface *ok = QAccessible::queryAccessibleInterface(m.menu->control("cmdMuziekKeuze"));
        QCOMPARE(ok->text(QAccessible::Description), QStringLiteral("Iers deuntje 3"));
        // As the arrow keys or a screen reader's toggle check another one.
        m.menu->controlAs<QRadioButton>("Option6")->setChecked(true);
        // setChecked() emits toggled but not clicked, so the description has to follow the checked
        // state. Text set only on a click would still name tune 3.
        QCOMPARE(ok->text(QAccessible::Description), QStringLiteral("regendansje"));
    }

    // While the frame is open the tune button looks as it is: faded. After O.K. the keyboard
    // is back on the tune button, so that Enter does not open whatever comes next.
    void musicFrameLeavesTheFocusOnItsButton()
    {
        MenuRun m;
        QWidget *button = m.menu->control("imgMuziek2");
        // Taken while the button is enabled and before it gets the focus. The last check compares
        // with this picture, so anything still drawn differently after O.K. makes it fail.
        const QImage usable = button->grab().toImage();
        button->setFocus();
        m.click("imgMuziek2");
        QVERIFY2(button->grab().toImage() != usable, "the disabled tune button is drawn differently");
        // Puts the focus where a keyboard user has it when pressing O.K. When the frame is hidden,
        // Qt would pass the focus on to another control, so the menu has to set it back itself,
        // and only after enabling the button, as a disabled widget does not accept the focus.
        m.menu->control("cmdMuziekKeuze")->setFocus();
        m.click("cmdMuziekKeuze");
        QCOMPARE(m.menu->focusWidget(), button);
        QCOMPARE(button->grab().toImage(), usable);
    }

    void levelAndSoundClicks()
    {
        MenuRun m;
        QCOMPARE(m.menu->focusWidget(), m.menu->control("txtNaam"));
        QCOMPARE(m.text("txtOnderwijs"), QStringLiteral("2"));
        QVERIFY(m.menu->controlAs<QRadioButton>("opt2")->isChecked());
        m.click("opt1");
        QVERIFY(m.menu->controlAs<QRadioButton>("opt1")->isChecked());
        // Read through a SharedState made on the spot, as other code would get it: the new level
        // has to be there right after the click.
        QCOMPARE(SharedState(m.run.navigator()).schoolLevel(), 1);
        m.click("opt2");
        QVERIFY(!m.menu->controlAs<QRadioButton>("opt1")->isChecked());
        QCOMPARE(SharedState(m.run.navigator()).schoolLevel(), 2);

        // The sound pictures switch and nothing else changes: no sound anywhere.
        m.click("imgGeluid");
        // The two pictures are one switch: exactly one of them shows, and txtGeluid holds 1 while
        // imgGeluid shows and 0 while imgGeluid2 does.
        QVERIFY(!m.shown("imgGeluid") && m.shown("imgGeluid2"));
        QCOMPARE(m.text("txtGeluid"), QStringLiteral("0"));
        m.click("imgGeluid2");
        QVERIFY(m.shown("imgGeluid") && !m.shown("imgGeluid2"));
        QCOMPARE(m.text("txtGeluid"), QStringLiteral("1"));
        QVERIFY(m.player->calls.isEmpty());
    }

    void soundSwitchSaysItsStateAndKeepsTheKeyboard()
    {
        MenuRun m;
        // QApplication::focusWidget() is null while no window of the program is active, so the
        // focus checks below need an active window first.
        m.menu->window()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m.menu->window()));
        // Gives the role together with the checked state, with nullopt for a control that is not
        // checkable. A switch that is off can so be told from a control that has no on and off at
        // all.
        const auto state = [&](const QString &control) {
            QAccessibleInterface *button = QAccessible::queryAccessibleInterface(m.menu->control(control));
            return std::pair{button->role(), button->state().checkable ? std::optional<bool>(button->state().checked) : std::nullopt};
        };
        QCOMPARE(state("imgGeluid"), std::pair(QAccessible::CheckBox, std::optional<bool>(true)));
        m.menu->control("imgGeluid")->setFocus(Qt::TabFocusReason);
        QTest::keyClick(m.menu->control("imgGeluid"), Qt::Key_Space);
        TestRuntime::settle();
        // The space key hides the picture that had the focus. The focus must move to its
        // counterpart, so that a second space at the same place switches the sound back.
        QCOMPARE(QApplication::focusWidget(), m.menu->control("imgGeluid2"));
        QCOMPARE(state("imgGeluid2"), std::pair(QAccessible::CheckBox, std::optional<bool>(false)));
        QTest::keyClick(m.menu->control("imgGeluid2"), Qt::Key_Space);
        TestRuntime::settle();
        QCOMPARE(QApplication::focusWidget(), m.menu->control("imgGeluid"));
        QCOMPARE(state("imgGeluid"), std::pair(QAccessible::CheckBox, std::optional<bool>(true)));
        // What is shown stays as given.
        QCOMPARE(m.menu->control("imgGeluid")->toolTip(), QStringLiteral("GELUID : aan / uit"));
    }

    void informationMessage_data()
    {
        QTest::addColumn<QString>("picture");
        QTest::newRow("yellow") << "imgInfo1";
        QTest::newRow("red") << "imgInfo2";
    }
    void informationMessage()
    {
        QFETCH(QString, picture);
        MenuRun m;
        // imgInfo2 is hidden when the menu opens, yet clicking it by name must give the same
        // message as imgInfo1.
        m.click(picture);
        QCOMPARE(m.run.messages().all().size(), 1);
        const RecordedMessages::Message message = m.run.messages().all().first();
        QCOMPARE(message.icon, Messages::Icon::Information);
        QCOMPARE(message.title, QStringLiteral("BELANGRIJKE INFORMATIE"));
        QCOMPARE(message.text, QStringLiteral("In bijna elk scherm vind je een knop met de afbeelding van een BOEKJE\r\n\r\n"
                                              "Gebruik de knop om de betekenis van moeilijke woorden op te zoeken.\r\n\r\n"
                                              "Veel (leer)plezier !"));
    }

    void stateKeptWhileASectionIsOpen_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QStringList>("way"); // the clicks that lead back to the menu
        // A way is clicked through one step at a time on whichever screen is in front, so the five
        // equal names are five successive clicks on the way back to the menu.
        QTest::newRow("sky") << "lbl04" << QStringList{"imgVerder", "imgVerder", "imgVerder", "imgVerder", "imgVerder"};
        QTest::newRow("chooser") << "img02" << QStringList{"imgVerder"};
        QTest::newRow("terms") << "imgInfo" << QStringList{"cmdSluit"};
    }
    void stateKeptWhileASectionIsOpen()
    {
        QFETCH(QString, entry);
        QFETCH(QStringList, way);
        MenuRun m;
        m.menu->controlAs<QLineEdit>("txtNaam")->setText("Ans");
        m.click("opt1");
        m.click("imgMuziek2");
        m.click("Option7");
        m.click("cmdMuziekKeuze");
        m.click("imgGeluid");
        // Drops the halt, file and start of the O.K. above. Any call found at the end was then
        // made while the section was open or on the way back.
        m.player->calls.clear();

        m.click(entry);
        // Hidden but still loaded: the typed name and the choices live in the menu's own controls
        // and would be lost if it were closed and made anew.
        QVERIFY(!m.menu->isVisible() && m.run.navigator().loadedScreens().contains(m.menu));
        // Lets the menu's timers run while it is hidden, to show that they do not disturb the kept
        // state either.
        m.run.clock().advance(3000);
        for (const QString &control : way)
            m.click(control);

        QCOMPARE(m.run.front(), m.menu);
        QCOMPARE(m.text("txtNaam"), QStringLiteral("Ans"));
        QVERIFY(m.menu->controlAs<QRadioButton>("opt1")->isChecked());
        QCOMPARE(m.text("txtOnderwijs"), QStringLiteral("1"));
        QVERIFY(m.menu->controlAs<QRadioButton>("Option7")->isChecked());
        QCOMPARE(m.text("txtMuziek"), QStringLiteral("7"));
        QVERIFY(m.shown("imgGeluid2") && !m.shown("imgGeluid"));
        QVERIFY2(m.player->calls.isEmpty(), "the music plays on while the menu is hidden");
        // The section's screens must be closed on leaving, not merely hidden behind the menu.
        QCOMPARE(m.run.navigator().loadedScreens(), QList<Screen *>{m.menu});
    }

    void captionScrollsAlsoWhileHidden()
    {
        MenuRun m;
        const QString start = QStringLiteral("  KORVALINDE  -  MENU");
        QCOMPARE(m.menu->windowTitle(), start);
        m.click("img04"); // hides the menu
        QVERIFY(!m.menu->isVisible());
        // The caption starts with 2 blanks and gains one every 500 ms: 8 steps give 10, and 16
        // steps give the widest, 18. From there each step takes one away, so step 17 gives 17 and
        // step 32 is back at 2. A full cycle is 32 steps, or 16 seconds.
        m.run.clock().advance(8 * 500);
        QCOMPARE(leadingBlanks(m.menu->windowTitle()), 10);
        m.run.clock().advance(8 * 500);
        QCOMPARE(m.menu->windowTitle(), QString(16, QLatin1Char(' ')) + start);
        m.run.clock().advance(500);
        QCOMPARE(leadingBlanks(m.menu->windowTitle()), 17);
        m.run.clock().advance(15 * 500);
        QCOMPARE(m.menu->windowTitle(), start);
        // The cycle repeats and never eats into the caption itself.
        m.run.clock().advance(500);
        QCOMPARE(leadingBlanks(m.menu->windowTitle()), 3);
        // One step of the new cycle is already done. 31 more complete it and 5 * 32 add five whole
        // cycles, so the caption must be exactly the start again; a drift of one blank per cycle
        // would show here.
        m.run.clock().advance(31 * 500 + 5 * 32 * 500);
        QCOMPARE(m.menu->windowTitle(), start);
    }

    void levelIsStoredHoweverItsButtonIsChecked_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("click") << "click";
        QTest::newRow("checked by the arrow keys' group") << "checked";
        QTest::newRow("an assistive technology's toggle") << "accessible";
    }

    void levelIsStoredHoweverItsButtonIsChecked()
    {
        QFETCH(QString, how);
        MenuRun m;
        auto *primary = m.menu->controlAs<QRadioButton>("opt1");
        if (how == "click") {
            primary->click();
        } else if (how == "checked") {
            // Emits toggled but not clicked, so a level stored only on a click would stay at 2.
            // The menu opens with opt2 checked, which makes this a real change.
            primary->setChecked(true);
        } else {
            QAccessibleInterface *button = QAccessible::queryAccessibleInterface(primary);
            QVERIFY(button && button->actionInterface());
            QVERIFY2(button->actionInterface()->actionNames().contains(QAccessibleActionInterface::toggleAction()), "offers toggle");
            // The path a screen reader takes: it works through the action interface and sends no
            // mouse or key event.
            button->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        }
        QVERIFY(primary->isChecked());
        QCOMPARE(m.menu->controlAs<QLineEdit>("txtOnderwijs")->text(), QStringLiteral("1"));
    }

    void informationPicturesBlinkAlsoWhileHidden()
    {
        MenuRun m;
        auto *button = m.menu->controlAs<PictureBox>("imgInfo1");
        // Both pictures are read before the clock moves, while each control still holds its own.
        // Afterwards imgInfo1 shows them in turn.
        const QImage yellow = button->picture();
        const QImage red = m.menu->controlAs<PictureBox>("imgInfo2")->picture();
        QVERIFY2(yellow != red && !yellow.isNull() && !red.isNull(), "two different pictures");
        QVERIFY2(!m.shown("imgInfo2"), "one button blinks; its red twin only lends its picture");
        // The keyboard's place stays on the button while it blinks.
        button->setFocus(Qt::TabFocusReason);
        m.run.clock().advance(999);
        QCOMPARE(button->picture(), yellow);
        m.run.clock().advance(1);
        QCOMPARE(button->picture(), red);
        QVERIFY2(m.shown("imgInfo1") && m.menu->focusWidget() == button, "the focus did not move");
        m.click("img03");
        QVERIFY(!m.menu->isVisible());
        // Second 1 has already passed and left the button red, so even seconds are yellow and odd
        // ones red. The sequence holds only if the click on img03 neither stops nor restarts the
        // blinking.
        for (int second = 2; second <= 5; ++second) {
            m.run.clock().advance(1000);
            QVERIFY2(button->picture() == (second % 2 == 0 ? yellow : red), qPrintable(QString::number(second)));
        }
    }

    void farewellThanksByName_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("no name") << "" << "vriendje";
        QTest::newRow("a name as typed") << "Ans De Wilde" << "Ans De Wilde";
        // Only an empty box counts as no name. The text is not trimmed, so three blanks come out
        // as three blanks and not as the substitute word.
        QTest::newRow("blanks only are a name") << "   " << "   ";
        QTest::newRow("blanks kept") << " Jan " << " Jan ";
        QTest::newRow("a long name") << "Anne-Sophie Vandenberghe" << "Anne-Sophie Vandenberghe";
    }
    void farewellThanksByName()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        MenuRun m;
        m.menu->controlAs<QLineEdit>("txtNaam")->setText(typed);
        m.click("imgSluiten");
        Screen *farewell = m.run.front();
        QVERIFY(farewell && farewell->screenName() == "frmEinde");
        QCOMPARE(m.run.navigator().loadedSharedInstance("frmEinde"), farewell);
        auto *name = farewell->controlAs<TextLabel>("lblNaam");
        QCOMPARE(name->text(), shown);
        QVERIFY2(name->width() >= name->requiredWidth(), "the whole name is shown");
        QCOMPARE(farewell->controlAs<TextLabel>("Label2")->text(), QStringLiteral("Bedankt,  "));
        // The menu is closed, and with it the music.
        QVERIFY(!m.run.navigator().loadedScreens().contains(m.menu));
        QVERIFY(m.player->destroyed);
        QCOMPARE(m.player->calls.last(), QStringLiteral("halt"));
        // The context must let go of the player too, as the music outlives a single screen and is
        // reached through it.
        QVERIFY(!m.run.runtime.context().music);
    }

    void farewellEndsTheProgramSixSecondsLater()
    {
        MenuRun m;
        QSignalSpy ended(&m.run.navigator(), &Navigator::lastScreenClosed);
        // Separates the two possible starts of the countdown. Counted from the opening of the menu
        // it would end 5300 ms after the farewell appears, and the check at 5999 ms would fail.
        m.run.clock().advance(700); // the farewell's six seconds start when it opens
        m.click("imgSluiten");
        Screen *farewell = m.run.front();
        QVERIFY(farewell && farewell->screenName() == "frmEinde");
        m.run.clock().advance(5999);
        QCOMPARE(ended.size(), 0);
        QCOMPARE(m.run.front(), farewell);
        m.run.clock().advance(1);
        TestRuntime::settle();
        QCOMPARE(ended.size(), 1);
        QVERIFY(m.run.navigator().loadedScreens().isEmpty());
        // No timer may be left running, those for the caption and the blinking pictures included.
        // The extra minute below then confirms that the end is not signalled twice.
        QCOMPARE(m.run.clock().runningTimerCount(), 0);
        m.run.clock().advance(60000);
        QCOMPARE(ended.size(), 1);
    }

    void sluitAllesClosesEveryScreen()
    {
        MenuRun m;
        m.click("img02");
        m.run.navigator().showGlossary();
        // Opened directly and not through imgSluiten, which would close the menu first. The menu,
        // frmPlaneten1, the glossary and the farewell are now loaded together, and the farewell's
        // end has to close them all with a single signal.
        Screen *farewell = m.run.navigator().showShared("frmEinde");
        QVERIFY(m.run.navigator().loadedScreens().size() >= 4);
        QSignalSpy ended(&m.run.navigator(), &Navigator::lastScreenClosed);
        m.run.clock().advance(6000);
        TestRuntime::settle();
        QCOMPARE(ended.size(), 1);
        QVERIFY(m.run.navigator().loadedScreens().isEmpty());
        QVERIFY(m.player->destroyed);
    }

    void farewellSentencesStandOnTheirOwnLines()
    {
        TestRuntime run(QStringLiteral(KORVALINDE_DIST_DIR));
        Screen *farewell = run.navigator().showShared("frmEinde");
        auto *label = farewell->controlAs<TextLabel>("Label1");
        const QStringList lines = label->text().split(QLatin1Char('\n'));
        QCOMPARE(lines, (QStringList{"Vond je het de moeite waard ?", "Fijn zo !", "Bedankt voor je moeite en ...",
                                     "tot een volgende keer !"}));
        // Each sentence has to fit the label's width, or word wrap would add a fifth line and the
        // four sentences would no longer match the four lines.
        for (const QString &line : lines)
            QVERIFY2(label->fontMetrics().horizontalAdvance(line) <= label->width(), qPrintable(line + " needs a second line"));
        // The height of four lines in the label's own font, measured with text too short to wrap.
        // The label needs exactly this much only if none of its sentences wraps.
        const int fourLines = label->fontMetrics().boundingRect(label->rect(), Qt::TextWordWrap, "x\nx\nx\nx").height();
        QCOMPARE(label->requiredHeight(), fourLines);
        QVERIFY(label->requiredHeight() <= label->height());
        // The break comes at a double blank, not at a full stop: the single blank after "Nee."
        // stays, while the double one after "Of" becomes a new line.
        QCOMPARE(FarewellScreen::sentenceLines("Ja.  Nee. Of  toch."), QStringLiteral("Ja.\nNee. Of\ntoch."));
    }

    void termsScreen()
    {
        MenuRun m;
        m.click("imgInfo");
        Screen *terms = m.run.front();
        QVERIFY(terms && terms->screenName() == "frmGebruik");
        QCOMPARE(terms->focusWidget(), terms->control("cmdSluit"));

        // Every address on the screen is a reserved example address.
        QString everything = terms->controlAs<QPlainTextEdit>("Text2")->toPlainText();
        // The newline keeps the end of one label from running into the start of the next and
        // forming an address that is on neither.
        for (TextLabel *label : terms->findChildren<TextLabel *>())
            everything += QLatin1Char('\n') + label->text();
        // Both forms must end in a word character, so a full stop that closes the sentence is not
        // taken as part of the address.
        static const QRegularExpression address(QStringLiteral("[\\w.-]+@[\\w.-]*\\w|\\b(?:www\\.|https?://)[\\w./-]*\\w"));
        QStringList addresses;
        for (const QRegularExpressionMatch &match : address.globalMatch(everything))
            addresses << match.captured();
        // Makes sure that the pattern finds something; with an empty list the loop below would
        // pass without checking anything.
        QVERIFY(addresses.contains("info@veldak.example"));
        for (const QString &found : addresses)
            QVERIFY2(found.section(QLatin1Char('/'), 0, 0).endsWith(QLatin1String(".example")), qPrintable(found));
    }
};

// The include of the moc file has to stay below the class: a class with Q_OBJECT that is defined
// in a .cpp file needs its generated code compiled where the full definition is known.
KORVALINDE_OFFSCREEN_TEST_MAIN(TestMenu)
#include "tst_menu.moc"
