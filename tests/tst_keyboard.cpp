#include "controls/accessibility/pagetextview.h"
#include "controls/focusframe.h"
#include "controls/pointertarget.h"
#include "controls/textlabel.h"
#include "framework/accessibility.h"
#include "framework/stage.h"
#include "framework/pagetext.h"
#include "support/testmain.h"
#include "support/testruntime.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QLineEdit>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>

// Every clickable control of a screen can be reached with Tab in reading order, is framed
// while it has the focus, is clicked with Enter or Space, and has a name and a role for
// screen readers.
class TestKeyboard : public QObject
{
    Q_OBJECT

    static Screen *shown(TestRuntime &run, const QString &name)
    {
        if (name != QLatin1String("frmMenu"))
            run.navigator().showShared(QStringLiteral("frmMenu"))->hide();
        Screen *screen = name == QLatin1String("frmMenu") ? run.navigator().showShared(name) : run.navigator().openFresh(name);
        if (screen && !QTest::qWaitForWindowActive(screen))
            return nullptr;
        return screen;
    }

    // The names of the controls that Tab (or Shift+Tab) visits, from the bare screen on.
    static QStringList walk(Screen *screen, int presses, Qt::Key key = Qt::Key_Tab)
    {
        QStringList visited;
        for (int i = 0; i < presses; ++i) {
            QWidget *focus = QApplication::focusWidget();
            QTest::keyClick(focus ? focus : screen, key, key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
            focus = QApplication::focusWidget();
            visited << (focus ? focus->objectName() : QString());
        }
        return visited;
    }

    // Contrast ratio of two colours, as readability guidelines count it.
    static double contrast(const QColor &a, const QColor &b)
    {
        const auto luminance = [](const QColor &c) {
            const auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
            return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
        };
        const double la = luminance(a), lb = luminance(b);
        return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
    }

    // The best contrast against the background among the pixels of the frame's rings.
    static double frameContrast(Screen *screen, const QColor &background)
    {
        auto *frame = screen->area()->findChild<FocusFrame *>();
        if (!frame || !frame->isVisible())
            return 0;
        const QImage shot = screen->area()->grab().toImage();
        double best = 0;
        const QRect box = frame->geometry();
        for (int x = box.left(); x <= box.right(); ++x)
            for (int y : {box.top(), box.top() + 1, box.top() + 2, box.top() + 3})
                best = std::max(best, contrast(shot.pixelColor(x, y), background));
        return best;
    }

private slots:
    void menuInReadingOrder()
    {
        QTemporaryDir folder;
        TestRuntime run(folder.path());
        Screen *menu = shown(run, "frmMenu");
        QVERIFY(menu);
        // The name box has the focus when the menu opens, so the child can type at once.
        QCOMPARE(QApplication::focusWidget(), menu->control("txtNaam"));
        auto *frame = menu->area()->findChild<FocusFrame *>();
        QCOMPARE(frame->target(), menu->control("txtNaam"));
        // From the bare screen, Tab visits every control in reading order.
        menu->area()->setFocus(Qt::OtherFocusReason);
        const QStringList order = walk(menu, 11);
        // The level's option buttons are one stop, held by the chosen level (the secondary one
        // at first), so that Space there changes nothing; the arrow keys choose within.
        QCOMPARE(order, (QStringList{"img02", "lbl02", "img03", "lbl03", "img04", "lbl04", "lbl05", "imgQuiz", "lblQuiz", "txtNaam", "opt2"}));
        QVERIFY2(frame->isVisible(), "with the keyboard in use the control with the focus is framed");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("opt1"));
        // Shift+Tab leaves the group in one step, and Tab comes back to the option now chosen.
        QCOMPARE(walk(menu, 1, Qt::Key_Backtab), QStringList{"txtNaam"});
        QCOMPARE(walk(menu, 1), QStringList{"opt1"});
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        // The chrome row follows, and Shift+Tab goes back the same way.
        QCOMPARE(walk(menu, 2), (QStringList{"imgInfo", "imgMuziek2"}));
        QCOMPARE(walk(menu, 3, Qt::Key_Backtab), (QStringList{"imgInfo", "opt2", "txtNaam"}));
    }

    void menuItemsAreOneStopForAScreenReader()
    {
        Accessibility::setListening(true);
        const auto quiet = qScopeGuard([] { Accessibility::setListening(false); });
        QTemporaryDir folder;
        TestRuntime run(folder.path());
        Screen *menu = shown(run, "frmMenu");
        QVERIFY(menu);
        menu->area()->setFocus(Qt::OtherFocusReason);
        const QStringList order = walk(menu, 12);
        for (const QString &item : {"lbl02", "lbl03", "lbl04", "lbl05", "lblQuiz"})
            QCOMPARE(order.count(item), 1);
        for (const QString &picture : {"img02", "img03", "img04", "imgQuiz"})
            QVERIFY2(!order.contains(picture), qPrintable(order.join(' ')));
        // The picture stays for the mouse.
        QVERIFY(menu->controlAs<PointerTarget>("img02")->isClickable());
    }

    void menuKeysDoWhatClicksDo()
    {
        QTemporaryDir folder;
        TestRuntime run(folder.path());
        Screen *menu = shown(run, "frmMenu");
        QVERIFY(menu);
        // Typing in the name box keeps its meaning: a blank is typed, not a click.
        auto *name = menu->controlAs<QLineEdit>("txtNaam");
        name->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(name, "Lotte Peeters");
        QCOMPARE(name->text(), QStringLiteral("Lotte Peeters"));
        // Space and Enter choose an option button.
        auto *primary = menu->controlAs<QRadioButton>("opt1");
        auto *secondary = menu->controlAs<QRadioButton>("opt2");
        primary->setFocus(Qt::TabFocusReason);
        QTest::keyClick(primary, Qt::Key_Space);
        QVERIFY(primary->isChecked());
        secondary->setFocus(Qt::TabFocusReason);
        QTest::keyClick(secondary, Qt::Key_Return);
        QVERIFY(secondary->isChecked());
        // The tune options of the music frame are a group of their own.
        menu->controlAs<QRadioButton>("Option3")->click();
        QVERIFY2(secondary->isChecked(), "choosing a tune keeps the school level");
        // Enter on a menu entry opens its section, as a click does.
        auto *entry = menu->controlAs<PointerTarget>("lbl02");
        entry->setFocus(Qt::TabFocusReason);
        QTest::keyClick(entry, Qt::Key_Return);
        QCOMPARE(run.frontName(), QStringLiteral("frmPlaneten1"));
        QVERIFY(!menu->isVisible());
    }

    void topicMenu()
    {
        QTemporaryDir folder;
        TestRuntime run(folder.path());
        Screen *topics = shown(run, "frmMars3");
        QVERIFY(topics);
        QCOMPARE(walk(topics, 11), (QStringList{"lbl01", "lbl02", "lbl03", "lbl04", "lbl05", "lbl06", "lbl07", "imgMuziek",
                                                "imgWoordenlijst", "imgVerder", "cmdTest"}));
        // Reaching a topic with the keyboard points at it: the screen hears a pointer move over it.
        auto *second = topics->controlAs<PointerTarget>("lbl02");
        QSignalSpy pointed(second, &PointerTarget::pointerMoved);
        walk(topics, 1); // around to the first topic
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("lbl01"));
        QCOMPARE(pointed.count(), 0);
        walk(topics, 1);
        QCOMPARE(pointed.count(), 1);
        QVERIFY(second->rect().contains(pointed.first().first().toPoint()));
        // The frame around a yellow topic on black stands out.
        QVERIFY2(frameContrast(topics, Qt::black) >= 7, "a focus frame on black");
        QTest::keyClick(second, Qt::Key_Space);
        QCOMPARE(run.frontName(), QStringLiteral("frmMars3b"));
    }

    void chooser()
    {
        QTemporaryDir folder;
        TestRuntime run(folder.path());
        Screen *chooser = shown(run, "frmPlaneten1");
        QVERIFY(chooser);
        QCOMPARE(walk(chooser, 13), (QStringList{"lbl01", "lbl02", "lbl03", "lbl04", "lbl05", "lbl06", "lbl07", "lbl08", "lbl09",
                                                 "lbl10", "imgHelp", "imgMuziek", "imgVerder"}));
        // A hot spot has no text or tool tip: it is named after the body it opens.
        auto *mars = chooser->controlAs<PointerTarget>("lbl05");
        QAccessibleInterface *spot = QAccessible::queryAccessibleInterface(mars);
        QVERIFY(spot);
        QCOMPARE(spot->text(QAccessible::Name), QStringLiteral("MARS"));
        QCOMPARE(spot->role(), QAccessible::Button);
        QVERIFY(mars->focusPolicy() & Qt::TabFocus);
        // Back from the chrome row to the hot spots with Shift+Tab; the frame follows the focus.
        QCOMPARE(walk(chooser, 8, Qt::Key_Backtab).last(), QStringLiteral("lbl05"));
        auto *frame = chooser->area()->findChild<FocusFrame *>();
        QCOMPARE(frame->target(), mars);
        QVERIFY(frame->geometry().contains(mars->geometry()));
        QTest::keyClick(mars, Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(run.frontName(), QStringLiteral("frmMars1"));
    }

    void newPageStartsOnItsTitleLine()
    {
        QTemporaryDir folder;
        TestRuntime run(folder.path());
        Screen *page = shown(run, "frmMars3b");
        QVERIFY(page);
        PointerTarget *title = page->titleLine();
        QVERIFY2(title && title->isHeading(), "the page has a title line, a heading for screen readers");
        QCOMPARE(QApplication::focusWidget(), title);
        QCOMPARE(QAccessible::queryAccessibleInterface(title)->role(), QAccessible::Heading);
        // The frame follows the keyboard's place from the start (it shows once keys are used).
        QCOMPARE(page->area()->findChild<FocusFrame *>()->target(), title);
        // Enter on the title line does nothing; Tab goes on to the first control.
        QTest::keyClick(title, Qt::Key_Return);
        QCOMPARE(run.frontName(), QStringLiteral("frmMars3b"));
        QVERIFY2(!(title->focusPolicy() & Qt::TabFocus), "no Tab stop of its own for a sighted child");
        QCOMPARE(walk(page, 1), QStringList{"imgMuziek"});
        // The window is named after the page in front: its subject and its title line.
        QCOMPARE(run.navigator().stage().accessibleName(), QStringLiteral("MARS, 2. Baan en rotatie."));
    }

    // While a screen reader listens, a page starts on its whole text, which holds the page
    // once in reading order (a figure's name with its value), and Tab goes only to what acts.
    // (The pieces are written as drawn; the reading has them as spoken, units in words.)
    void withAScreenReaderAPageStartsOnItsText_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QStringList>("reading");   // pieces of the text, in this order
        QTest::addColumn<QStringList>("firstStops"); // the first Tab stops after the text
        QTest::newRow("topic page") << "frmMars3b" << QStringList{"2. Baan en rotatie.", "Mars"} << QStringList{"imgMuziek"};
        QTest::newRow("figures") << "frmSaturnus3e"
                                 << QStringList{"5. Enkele cijfers over Saturnus.", "Diameter: 120 536 km (ongeveer 9,5 keer de aarde).",
                                                "Omlooptijd rond de zon: 29,5 jaar."}
                                 << QStringList{"imgMuziek"};
        QTest::newRow("topic menu") << "frmSaturnus3"
                                    << QStringList{"Kies met Tab het onderdeel", "1. Ontstaan", "2. Baan", "3. Samenstelling", "4. Atmosfeer",
                                                   "5. Enkele cijfers", "6. Andere", "7. De manen"}
                                    << QStringList{"lbl01", "lbl02", "lbl03", "lbl04", "lbl05", "lbl06", "lbl07"};
        // The counters are read with their units; the globe is read, and is no trap for Shift+Tab.
        QTest::newRow("globe and counters") << "frmSaturnus3b" << QStringList{"2. Baan en rotatie.", "jaar", "dagen", "Draaiende bol van Saturnus"}
                                            << QStringList{"imgMuziek"};
        // A screen reader's user hears the keys where the page tells of the mouse.
        QTest::newRow("chooser") << "frmPlaneten1" << QStringList{"De zon links", "Ga met Tab naar de zon", "Druk op Enter"}
                                 << QStringList{"lbl01", "lbl02", "lbl03", "lbl04", "lbl05", "lbl06", "lbl07", "lbl08", "lbl09", "lbl10"};
    }

    void withAScreenReaderAPageStartsOnItsText()
    {
        QFETCH(QString, screen);
        QFETCH(QStringList, reading);
        QFETCH(QStringList, firstStops);
        Accessibility::setListening(true);
        const auto quiet = qScopeGuard([] { Accessibility::setListening(false); });
        QTemporaryDir folder;
        TestRuntime run(folder.path());
        Screen *page = shown(run, screen);
        QVERIFY(page);
        QCOMPARE(QApplication::focusWidget(), page->pageText());
        QAccessibleInterface *text = QAccessible::queryAccessibleInterface(page->pageText());
        QVERIFY(text && text->textInterface());
        QVERIFY(text->state().readOnly);
        const QString all = text->textInterface()->text(0, text->textInterface()->characterCount());
        qsizetype at = 0;
        for (const QString &written : reading) {
            const QString piece = PageText::spokenForm(written);
            const qsizetype found = all.indexOf(piece, at);
            QVERIFY2(found >= 0, qPrintable(piece + QStringLiteral(" not after ") + all.left(at) + QStringLiteral(" in ") + all));
            at = found + piece.size();
        }
        // Each paragraph and picture of the page is read once (short words recur in longer ones).
        for (const PageTextItem &item : PageText::of(*page)) {
            const QString heard = item.keyboardText.isEmpty() ? item.text : item.keyboardText;
            if (heard.size() >= 20)
                QCOMPARE(all.count(PageText::spokenForm(heard)), 1);
        }
        const QStringList stops = walk(page, firstStops.size());
        QCOMPARE(stops, firstStops);
        for (const QString &stop : walk(page, 40)) {
            auto *target = page->controlAs<PointerTarget>(stop);
            QVERIFY2(!target || target->isClickable(), qPrintable(stop + QStringLiteral(" does not act but is a Tab stop")));
        }
        // Shift+Tab goes round back to the page's text as well.
        QVERIFY2(walk(page, 40, Qt::Key_Backtab).contains(QStringLiteral("pageText")), "Shift+Tab is trapped");
    }

    // Coming back to the page's text reads the counters as they stand, not as they started.
    void pageTextReadsCountersAsTheyStand()
    {
        Accessibility::setListening(true);
        const auto quiet = qScopeGuard([] { Accessibility::setListening(false); });
        QTemporaryDir folder;
        TestRuntime run(folder.path());
        Screen *page = shown(run, "frmSaturnus3b");
        QVERIFY(page);
        page->controlAs<TextLabel>("lblJaren")->setText(QStringLiteral("17"));
        walk(page, 1);
        walk(page, 1, Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), page->pageText());
        QVERIFY2(page->pageText()->text().contains(QStringLiteral("17 jaar")), qPrintable(page->pageText()->text()));
    }

    void buttonsAreNamedAfterWhereTheyLead_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("name");
        QTest::newRow("back to the main menu, as its tool tip says") << "frmKijken4" << "imgVerder" << "TERUG naar het HOOFDMENU";
        QTest::newRow("the previous screen that is the main menu") << "frmVerduistering7" << "imgVerder" << "TERUG naar het HOOFDMENU";
        QTest::newRow("back to a topic menu") << "frmMars3b" << "imgVerder" << "TERUG naar de onderwerpen van MARS";
        QTest::newRow("back to the chooser") << "frmMars3" << "imgVerder" << "TERUG naar DE NEGEN PLANETEN";
        QTest::newRow("on to the next page") << "frmMars1" << "imgVerder" << "VERDER naar MARS, inleiding";
        QTest::newRow("on to a page of the same body and topic") << "frmSaturnus3g2" << "imgVerder" << "VERDER naar SATURNUS, 7. De manen van Saturnus, deel 3";
        QTest::newRow("a menu picture whose tool tip names no place") << "frmMenu" << "img02" << "De zon en de planeten.";
        QTest::newRow("two buttons with one text, each its own name") << "frmVerduistering7" << "cmdTonen2" << "toon de maansverduistering";
    }

    void buttonsAreNamedAfterWhereTheyLead()
    {
        QFETCH(QString, screen);
        QFETCH(QString, control);
        QFETCH(QString, name);
        QTemporaryDir folder;
        TestRuntime run(folder.path());
        Screen *page = shown(run, screen);
        QVERIFY(page);
        QWidget *button = page->control(control);
        QCOMPARE(QAccessible::queryAccessibleInterface(button)->text(QAccessible::Name), name);
        const QString tooltip = page->definition().control(control)->json.value("tooltip").toString();
        // One destination: the tool tip, which may say another, is no description beside it.
        if (tooltip.contains(" : naar "))
            QVERIFY(!QAccessible::queryAccessibleInterface(button)->text(QAccessible::Description).contains(tooltip.section(" : ", 1)));
        QCOMPARE(button->toolTip(), tooltip);
        // No other control of the page that leads elsewhere has the same name.
        for (QWidget *other : page->area()->findChildren<QWidget *>())
            if (other != button && (other->focusPolicy() & Qt::TabFocus))
                QVERIFY2(QAccessible::queryAccessibleInterface(other)->text(QAccessible::Name) != name || other->objectName().startsWith("lbl"),
                         qPrintable(other->objectName()));
    }

    // A screen reader asks the name box for pieces of its text (a word, the characters around
    // the caret): each piece is the range asked for, wherever it starts.
    void nameBoxGivesTheRangeAskedFor_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("end");
        QTest::addColumn<QString>("piece");
        QTest::newRow("the first name") << 0 << 5 << "Lotte";
        QTest::newRow("inside the second name") << 6 << 9 << "Pee";
        QTest::newRow("the blank between") << 5 << 6 << " ";
        QTest::newRow("the second name to the end") << 6 << 13 << "Peeters";
        QTest::newRow("beyond the end") << 11 << 40 << "rs";
        QTest::newRow("an empty range") << 4 << 4 << "";
    }
    void nameBoxGivesTheRangeAskedFor()
    {
        QFETCH(int, start);
        QFETCH(int, end);
        QFETCH(QString, piece);
        QTemporaryDir folder;
        TestRuntime run(folder.path());
        Screen *menu = shown(run, "frmMenu");
        QVERIFY(menu);
        auto *name = menu->controlAs<QLineEdit>("txtNaam");
        name->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(name, "Lotte Peeters");
        QAccessibleTextInterface *text = QAccessible::queryAccessibleInterface(name)->textInterface();
        QVERIFY(text);
        QCOMPARE(text->characterCount(), 13);
        QCOMPARE(text->text(start, end), piece);
    }

    // A picture that carries no content is not shown to a screen reader; one that does is
    // shown, named by its description.
    void decorativePicturesAreNotExposed_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("decorative");
        QTest::addColumn<QString>("described");
        QTest::newRow("a star background over the whole farewell") << "frmEinde" << "imgForm" << "";
        QTest::newRow("a sky-watching page's background under its photos") << "frmKijken1" << "imgPlaneet" << "imgPlaneet2";
    }
    void decorativePicturesAreNotExposed()
    {
        QFETCH(QString, screen);
        QFETCH(QString, decorative);
        QFETCH(QString, described);
        QTemporaryDir folder;
        TestRuntime run(folder.path());
        Screen *page = shown(run, screen);
        QVERIFY(page);
        QWidget *plain = page->control(decorative);
        QVERIFY2(plain->isVisible(), "the picture is drawn");
        QAccessibleInterface *hidden = QAccessible::queryAccessibleInterface(plain);
        QVERIFY2(hidden->state().invisible, "a decorative picture is not exposed");
        if (described.isEmpty())
            return;
        QAccessibleInterface *shownPicture = QAccessible::queryAccessibleInterface(page->control(described));
        QVERIFY(!shownPicture->state().invisible);
        QCOMPARE(shownPicture->role(), QAccessible::Graphic);
        QCOMPARE(shownPicture->text(QAccessible::Name), page->definition().control(described)->json.value("description").toString());
    }

    // A button's access key is drawn underlined; its name for screen readers is the plain text.
    void buttonNameLeavesOutTheAccessKey_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("name");
        QTest::newRow("key at the start") << "frmHelp2" << "cmdEinde" << "Sluiten";
        QTest::newRow("key inside a sentence") << "frmGebruik" << "cmdSluit" << "Ik heb de overeenkomst gelezen en ga akkoord";
    }
    void buttonNameLeavesOutTheAccessKey()
    {
        QFETCH(QString, screen);
        QFETCH(QString, control);
        QFETCH(QString, name);
        QTemporaryDir folder;
        TestRuntime run(folder.path());
        run.navigator().showShared(QStringLiteral("frmMenu"))->hide();
        Screen *page = run.navigator().showShared(screen);
        QVERIFY(page);
        auto *button = page->controlAs<QAbstractButton>(control);
        QVERIFY(button);
        QVERIFY2(button->text().contains(QLatin1Char('&')), "the text carries an access key");
        QCOMPARE(QAccessible::queryAccessibleInterface(button)->text(QAccessible::Name), name);
    }

    void chromeRowForScreenReaders()
    {
        QTemporaryDir folder;
        TestRuntime run(folder.path());
        Screen *page = shown(run, "frmKijken4");
        QVERIFY(page);
        const QList<std::pair<QString, QString>> row = {{"imgMuziek", "MUZIEK: aan of uit"},
                                                        {"imgWoordenlijst", "WOORDENLIJST: zoek een woord op"},
                                                        {"imgVerder", "TERUG naar het HOOFDMENU"}};
        for (const auto &[control, name] : row) {
            QAccessibleInterface *button = QAccessible::queryAccessibleInterface(page->control(control));
            QVERIFY2(button, qPrintable(control));
            QCOMPARE(button->text(QAccessible::Name), name);
            QCOMPARE(button->role(), QAccessible::Button);
            QVERIFY(button->actionInterface() && button->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
        }
        // The panel and the paragraphs are no buttons and take no focus.
        QVERIFY(!(page->control("Shape2")->focusPolicy() & Qt::TabFocus));
        // The frame around a chrome button stands out on the pale yellow panel.
        page->control("imgWoordenlijst")->setFocus(Qt::TabFocusReason);
        QVERIFY2(frameContrast(page, QColor(0xFF, 0xFF, 0xC0)) >= 7, "a focus frame on pale yellow");
        // A screen reader's press is a click.
        QAccessible::queryAccessibleInterface(page->control("imgVerder"))->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(run.frontName(), QStringLiteral("frmMenu"));
    }
};

KORVALINDE_OFFSCREEN_TEST_MAIN(TestKeyboard)
#include "tst_keyboard.moc"
