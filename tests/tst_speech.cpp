// Reading a page aloud with a fake speech engine: what is read in which order, the light
// on the sentence being read, stopping, the music, and the button without a service.
#include "controls/listbox.h"
#include "controls/simplecombo.h"
#include "controls/textlabel.h"
#include "framework/accessibility.h"
#include "framework/pagetext.h"
#include "glossary/glossaryscreen.h"
#include "speech/pagereader.h"
#include "speech/sentencesplitter.h"
#include "support/fakemediaplayer.h"
#include "support/fakespeechengine.h"
#include "support/testmain.h"
#include "support/testruntime.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QStyleHints>
#include <QScopeGuard>
#include <QTemporaryDir>

namespace {

// A run with the fake engine and a fake music player, the menu loaded and hidden behind a page.
struct Reading
{
    // Members are set up in the order they are declared, whatever this list says, so folder must
    // stay above run, which takes its path. They are torn down in reverse, so the directory is
    // still there while the run ends.
    explicit Reading(QString reason = {}) : run(folder.path())
    {
        // The lambda keeps its own shared pointer to the record, so a player made later, at
        // whatever moment, writes into the same record that the test reads and sets through music.
        run.runtime.context().makeMusicPlayer = [record = music] { return std::make_unique<FakeMediaPlayer>(record); };
        // An empty reason gives a working service. Any other text makes a service that cannot be
        // used, with that text as the explanation. The raw pointer is taken before the move,
        // because fake is empty afterwards.
        auto fake = std::make_unique<FakeSpeechEngine>(std::move(reason));
        engine = fake.get();
        run.runtime.setSpeechEngine(std::move(fake));
        run.navigator().showShared(QStringLiteral("frmMenu"))->hide();
        // Whatever the menu did to the music while loading is forgotten here, so that a test can
        // compare the whole list of calls, such as exactly "halt", instead of searching in it.
        music->calls.clear();
    }
    Screen *open(const QString &name)
    {
        // The helpers below work on page, so each call to open() points them at the newest screen.
        // Tests that reach a screen in another way set page themselves.
        page = run.navigator().openFresh(name);
        return page;
    }
    PageReader &reader() { return run.runtime.reader(); }
    void clickRead() { page->clickControl(QStringLiteral("imgVoorlezen")); }
    // F5, as the child presses it, to the window of the page in front.
    bool pressKey()
    {
        // The key goes to the window and not to a control, and the window has to be active first.
        // If it does not become active the result is false, so the caller must check it, or a
        // later failure would seem to be the reader's.
        QWidget *window = page->window();
        window->activateWindow();
        if (!QTest::qWaitForWindowActive(window))
            return false;
        QTest::keyClick(window, PageReader::key()[0].key());
        return true;
    }
    // The labels with a lit sentence, and what is lit in them.
    QStringList lit() const
    {
        QStringList found;
        // A negative start means that the label has no light. simplified() turns line breaks and
        // runs of spaces into single spaces, so the result can be compared with the reader's
        // sentences.
        for (TextLabel *label : page->findChildren<TextLabel *>())
            if (label->litStart() >= 0)
                found << label->text().mid(label->litStart(), label->litLength()).simplified();
        return found;
    }

    QTemporaryDir folder;
    std::shared_ptr<FakeMediaPlayer::Record> music = std::make_shared<FakeMediaPlayer::Record>();
    TestRuntime run;
    // Borrowed: the runtime owns the engine, so this pointer must not be deleted or used after run
    // is gone.
    FakeSpeechEngine *engine = nullptr;
    Screen *page = nullptr;
};

} // namespace

// Each test builds its own run, so no reading, light or music carries over to the next. The fake
// engine never finishes a sentence by itself: a test calls finish() for each one, and moves the
// run's clock by hand where time matters. Slots ending in _data supply the rows for the slot of
// the same name. A failed check returns from its function at once, which is why process-wide
// settings are put back by scope guards.
class TestSpeech : public QObject
{
    Q_OBJECT

private slots:
    void readsInReadingOrder_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QStringList>("opening");
        QTest::newRow("page of paragraphs") << "frmMars3d"
                                            << QStringList{"4. Atmosfeer, klimaat en temperatuur.",
                                                           "De atmosfeer van Mars leek vroeger waarschijnlijk meer op die van de aarde: "
                                                           "ze was dikker en warmer.",
                                                           "Vandaag is de lucht er meer dan honderd keer dunner dan bij ons."};
        QTest::newRow("fact sheet, each field before its value")
            << "frmMars3e" << QStringList{"5. Enkele cijfers over Mars.", "Diameter :", QStringLiteral("6 779 km"),
                                          "Rotatie om de eigen as : tijd :", "24 uur 37 minuten"};
        // With an empty opening the first comparison is between two empty lists and always passes,
        // so this row rests on the comparison with the page's own text items.
        QTest::newRow("topic menu") << "frmMars3" << QStringList{};
    }
    void readsInReadingOrder()
    {
        QFETCH(QString, screen);
        QFETCH(QStringList, opening);
        Reading r;
        QVERIFY(r.open(screen));
        r.clickRead();
        QVERIFY2(r.reader().isReading(), "a page with text is read");
        const QStringList sentences = r.reader().sentences();
        QCOMPARE(sentences.mid(0, opening.size()), opening);
        // Every sentence of every text item, once, in the page's reading order.
        QStringList expected;
        // Pictures are left out because their descriptions come after all the text. Comparing just
        // the first expected.size() sentences leaves room for them, while a reading that is too
        // short still fails, since mid() then returns fewer.
        for (const PageTextItem &item : PageText::of(*r.page))
            if (item.kind != PageTextItem::Kind::Picture)
                for (const Sentence &sentence : SentenceSplitter::split(item.text))
                    expected << sentence.text;
        QCOMPARE(sentences.mid(0, expected.size()), expected);
        // The engine is given one sentence at a time, so a single entry is right however long the
        // page is. The next one follows when the engine reports the end of the first.
        QCOMPARE(r.engine->spoken.size(), 1);
        QCOMPARE(r.engine->spoken.first(), r.reader().spokenText(0));
    }

    void readsTheGlossarysWordAndMeaning()
    {
        // The glossary reads its list under the current directory: a folder of this test's own,
        // so that the program's own word list stays as it is.
        QTemporaryDir folder;
        const QString startDirectory = QDir::currentPath();
        QVERIFY(QDir::setCurrent(folder.path()));
        // The current directory belongs to the whole process, so it must be put back even when a
        // check below fails and returns early. The guard is declared after folder and so runs
        // before the directory is removed.
        const auto back = qScopeGuard([&] { QDir::setCurrent(startDirectory); });
        Reading r;
        QDir(folder.path()).mkpath(QStringLiteral("Data"));
        const QString list = QDir::current().filePath(QStringLiteral("Data/woordenlijst.txt"));
        QFile file(list);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // One entry a line, the word and its meaning parted by a bar. The list has to be on disk
        // before the glossary opens. The first entry gives three sentences: the word, then the two
        // of its meaning.
        file.write("aarde|de planeet waarop wij wonen. Ze heeft 1 maan.\r\nmaan|draait rond de aarde\r\n");
        file.close();
        QVERIFY(r.open(QStringLiteral("frmMars3c")));
        r.page->clickControl(QStringLiteral("imgInfo1"));
        // The click on the picture is followed by a full double-click interval on the run's clock
        // before the glossary is looked for. Moving the clock by hand spares the test a real wait.
        r.run.clock().advance(QGuiApplication::styleHints()->mouseDoubleClickInterval());
        Screen *glossary = r.run.navigator().loadedSharedInstance(QStringLiteral("frmWoordenlijst"));
        QVERIFY(glossary);
        auto *combo = glossary->controlAs<SimpleCombo>(QStringLiteral("cboZoek"));
        ListBox *words = combo->list();
        const QModelIndex first = words->model()->index(0, 0);
        // visualRect() gives viewport coordinates, so the click must go to the viewport and not to
        // the list itself. Row 0 is "aarde", the first word written above.
        QTest::mouseClick(words->viewport(), Qt::LeftButton, {}, words->visualRect(first).center());
        glossary->clickControl(QStringLiteral("cmdZoek"));
        glossary->clickControl(QStringLiteral("imgVoorlezen"));
        QCOMPARE(r.reader().sentences(), (QStringList{"aarde", "de planeet waarop wij wonen.", "Ze heeft 1 maan."}));
    }

    void picturesAreDescribedAfterTheParagraphs()
    {
        // A page of its own, with a described picture between the title and the paragraph.
        QTemporaryDir content;
        QDir(content.path()).mkpath(QStringLiteral("screens"));
        // A content folder of one's own needs these two files beside the screens directory, so
        // they are copied from the program's resources before the runtime is built on it.
        for (const QString &file : {"styles.json", "chrome.json"})
            QVERIFY(QFile::copy(QStringLiteral(":/content/") + file, content.filePath(file)));
        QFile page(content.filePath(QStringLiteral("screens/frmTest.json")));
        QVERIFY(page.open(QIODevice::WriteOnly));
        // The picture stands between the two labels both in the list and on the page (900 lies
        // between 120 and 3000). Reading it last therefore shows a rule of the reader, not an
        // accident of the layout.
        page.write(R"({"name": "frmTest", "kind": "page", "caption": "x", "controls": [
            {"name": "lblTitel", "type": "label", "rect": [120, 120, 6000, 600], "style": "title", "text": "Een titel."},
            {"name": "imgFoto", "type": "picture", "rect": [120, 900, 3000, 2000], "description": "Een rode planeet. Met twee manen."},
            {"name": "lbl01", "type": "label", "rect": [120, 3000, 6000, 900], "text": "Eerste zin. Tweede zin."}]})");
        page.close();
        QTemporaryDir folder;
        // Reading cannot be used here because the content path differs, so the runtime is put
        // together by hand. It is declared after both folders and so is destroyed before they are
        // removed.
        Runtime runtime(std::make_unique<ManualClock>(), std::make_unique<RecordedMessages>(), AssetPaths(folder.path()), content.path());
        auto fake = std::make_unique<FakeSpeechEngine>();
        FakeSpeechEngine *engine = fake.get();
        runtime.setSpeechEngine(std::move(fake));
        Screen *screen = runtime.navigator().openFresh(QStringLiteral("frmTest"));
        QVERIFY(screen);
        // The reader is called directly, so the test does not depend on a button on this small
        // page.
        runtime.reader().toggle(*screen);
        QCOMPARE(runtime.reader().sentences(),
                 (QStringList{"Een titel.", "Eerste zin.", "Tweede zin.", "Een rode planeet.", "Met twee manen."}));
        // The description is announced once, and lights no label.
        QCOMPARE(runtime.reader().spokenText(3), QStringLiteral("Op de afbeelding: Een rode planeet."));
        QCOMPARE(runtime.reader().spokenText(4), QStringLiteral("Met twee manen."));
        // Sentences 0, 1 and 2 are finished, which leaves the reader at index 3, the first
        // sentence of the description. At that point no label may still be lit.
        for (int i = 0; i < 3; ++i)
            engine->finish();
        for (TextLabel *label : screen->findChildren<TextLabel *>())
            QVERIFY2(label->litStart() < 0, qPrintable(label->objectName()));
    }

    void lightMovesSentenceBySentence()
    {
        Reading r;
        QVERIFY(r.open(QStringLiteral("frmMars3d")));
        r.clickRead();
        const QStringList sentences = r.reader().sentences();
        QVERIFY(sentences.size() >= 3);
        for (int i = 0; i < 3; ++i) {
            // At step i the light is on sentence i and the engine has been given i + 1 sentences:
            // one at the start, and one more for each finish() so far.
            QCOMPARE(r.lit(), QStringList{sentences.at(i)});
            QCOMPARE(r.engine->spoken.size(), i + 1);
            r.engine->finish();
        }
        // The engine's report alone moves the light: without it, it stays.
        QCOMPARE(r.lit(), QStringList{sentences.at(3)});
        // This stops one millisecond short of the limit for a length of 1, so the reader's time
        // limit for a silent service, which the "service silent" row of stops() runs past, is not
        // reached.
        r.run.clock().advance(PageReader::longestSentenceMs(1) - 1);
        QCOMPARE(r.lit(), QStringList{sentences.at(3)});
        while (r.reader().isReading())
            r.engine->finish();
        QVERIFY2(r.lit().isEmpty(), "nothing stays lit at the end");
        // Equal sizes mean that no sentence was skipped or spoken twice on the way to the end.
        QCOMPARE(r.engine->spoken.size(), sentences.size());
    }

    void unitsAreSpokenAsWords()
    {
        Reading r;
        QVERIFY(r.open(QStringLiteral("frmMars3e")));
        r.clickRead();
        const int value = r.reader().sentences().indexOf(QStringLiteral("6 779 km"));
        // indexOf() gives -1 when the value is missing, and index 0 is the page's title, so a real
        // find is above zero.
        QVERIFY(value > 0);
        // The sentence list keeps the text as the page shows it, and spokenText() gives the
        // voice's version: the gap in the number is closed and the unit is written out.
        QCOMPARE(r.reader().spokenText(value), QStringLiteral("6779 kilometer"));
    }

    void stops_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("second click") << "click";
        QTest::newRow("page change") << "page";
        QTest::newRow("service gone") << "gone";
        QTest::newRow("service silent") << "silent";
    }
    void stops()
    {
        QFETCH(QString, how);
        Reading r;
        QVERIFY(r.open(QStringLiteral("frmMars3d")));
        r.clickRead();
        // One sentence is finished first, so that the stop comes in the middle of the page and not
        // at its very beginning.
        r.engine->finish();
        QVERIFY(r.reader().isReading());
        if (how == QLatin1String("click"))
            r.clickRead();
        else if (how == QLatin1String("page"))
            r.page->clickControl(QStringLiteral("imgVerder"));
        else if (how == QLatin1String("gone"))
            r.engine->disappear();
        else
            r.run.clock().advance(PageReader::longestSentenceMs(200));
        QVERIFY2(!r.reader().isReading(), qPrintable(how));
        QVERIFY2(r.lit().isEmpty(), "nothing stays lit");
        // A service that has gone is not required to receive a stop. The other three ways leave an
        // engine that may still be speaking, so there the call must have been made.
        if (how != QLatin1String("gone"))
            QVERIFY2(r.engine->stops >= 1, "the engine is stopped");
        else
            QVERIFY2(r.page->control(QStringLiteral("imgVoorlezen"))->toolTip().contains(QStringLiteral("opnieuw")),
                     "a service gone is looked for again at the next press");
        const int spoken = r.engine->spoken.size();
        // A report that arrives after the stop must not start the next sentence, so the count of
        // spoken sentences stays as it was.
        r.engine->finish();
        QCOMPARE(r.engine->spoken.size(), spoken);
    }

    // A screen reader's user who tabs on while the page is read hears the new control, not the
    // rest of the page; without one, the reading goes on as the child tabs.
    void focusMovingOnStopsTheReadingForAScreenReader_data()
    {
        QTest::addColumn<bool>("listening");
        QTest::newRow("screen reader") << true;
        QTest::newRow("no screen reader") << false;
    }
    void focusMovingOnStopsTheReadingForAScreenReader()
    {
        QFETCH(bool, listening);
        Accessibility::setListening(listening);
        // The setting is static and would otherwise reach the next row and the tests after it. The
        // guard resets it even when a check fails halfway.
        const auto restore = qScopeGuard([] { Accessibility::setListening(false); });
        Reading r;
        QVERIFY(r.open(QStringLiteral("frmMars3d")));
        r.page->window()->activateWindow();
        // Keyboard focus takes effect in the active window, so without this wait the focus changes
        // below might never reach the reader.
        QVERIFY(QTest::qWaitForWindowActive(r.page->window()));
        QWidget *button = r.page->control(QStringLiteral("imgVoorlezen"));
        button->setFocus(Qt::TabFocusReason);
        r.clickRead();
        QVERIFY(r.reader().isReading());
        // The reading's own button keeps it going.
        button->setFocus(Qt::TabFocusReason);
        QVERIFY(r.reader().isReading());
        r.page->control(QStringLiteral("imgVerder"))->setFocus(Qt::TabFocusReason);
        // The same move of focus gives opposite results: with a screen reader the reading has
        // ended, without one it goes on.
        QCOMPARE(r.reader().isReading(), !listening);
        if (listening)
            QVERIFY2(r.engine->stops >= 1, "the engine is stopped");
    }

    void musicQuietWhileReading_data()
    {
        QTest::addColumn<bool>("playing");
        QTest::newRow("music on") << true;
        QTest::newRow("music off stays off") << false;
    }
    void musicQuietWhileReading()
    {
        QFETCH(bool, playing);
        Reading r;
        // The state is set on the shared record before the page opens, as if the music had been on
        // or off all along.
        r.music->state = playing ? MediaPlayer::Playing : MediaPlayer::Stopped;
        QVERIFY(r.open(QStringLiteral("frmMars3d")));
        r.clickRead();
        QCOMPARE(r.music->state, int(MediaPlayer::Stopped));
        // Music that was off is not halted at all, so its list of calls stays empty. That is how
        // the reader can tell at the end whether it has anything to start again.
        QCOMPARE(r.music->calls, playing ? QStringList{"halt"} : QStringList{});
        while (r.reader().isReading())
            r.engine->finish();
        QCOMPARE(r.music->state, playing ? int(MediaPlayer::Playing) : int(MediaPlayer::Stopped));
        // Music that was playing gives exactly "halt" and then "start". A "start" in the other row
        // would switch on music that the child had turned off.
        QCOMPARE(r.music->calls, playing ? (QStringList{"halt", "start"}) : QStringList{});
    }

    void childsMusicChoiceWhileReadingStays()
    {
        Reading r;
        r.music->state = MediaPlayer::Playing;
        QVERIFY(r.open(QStringLiteral("frmMars3d")));
        r.clickRead();
        // The child switches the music on during the reading, then off again: off it stays.
        r.page->clickControl(QStringLiteral("imgMuziek"));
        r.page->clickControl(QStringLiteral("imgMuziek"));
        // This click ends the reading. The music went from playing to halted by the reader, then
        // on and off by the child, and that last choice must win over the reader's wish to start
        // it again.
        r.clickRead();
        QCOMPARE(r.music->state, int(MediaPlayer::Stopped));
    }

    void buttonInTheChromeRow()
    {
        Reading r;
        QVERIFY(r.open(QStringLiteral("frmMars3d")));
        QWidget *button = r.page->control(QStringLiteral("imgVoorlezen"));
        QVERIFY(button);
        QVERIFY(button->isEnabled());
        QCOMPARE(button->toolTip(), QStringLiteral("VOORLEZEN : lees deze bladzijde voor"));
        QCOMPARE(button->accessibleName(), button->toolTip());
        QCOMPARE(button->size(), r.page->control(QStringLiteral("imgMuziek"))->size());
        // The panel behind the row holds every button.
        QWidget *panel = r.page->control(QStringLiteral("Shape1"));
        QVERIFY(panel);
        // geometry() is measured from a widget's parent, so this comparison has a meaning as long
        // as the button and the panel share one.
        QVERIFY2(panel->geometry().contains(button->geometry()), "the panel holds the read-aloud button");
        // Every chrome row has one, the chooser's and the film page's too, inside its panel.
        for (const QString &name : {"frmPlaneten1", "frmVerduistering7"}) {
            Screen *page = r.open(name);
            QWidget *read = page->control(QStringLiteral("imgVoorlezen"));
            // isVisibleTo() asks whether the button would show along with its page, so the answer
            // does not depend on the page's window being on the screen.
            QVERIFY2(read && read->isVisibleTo(page), qPrintable(name));
            QVERIFY2(page->control(QStringLiteral("Shape1"))->geometry().contains(read->geometry()), qPrintable(name));
        }
    }

    void disabledWithoutService_data()
    {
        QTest::addColumn<QString>("reason");
        QTest::newRow("no service") << "er is geen spraakdienst op deze computer";
        QTest::newRow("no Dutch voice") << "er is geen Nederlandse stem op deze computer";
    }
    void disabledWithoutService()
    {
        QFETCH(QString, reason);
        Reading r(reason);
        QVERIFY(r.open(QStringLiteral("frmMars3d")));
        QWidget *button = r.page->control(QStringLiteral("imgVoorlezen"));
        QVERIFY2(!button->isEnabled(), "the button is disabled");
        QVERIFY2(button->toolTip().contains(reason), qPrintable(button->toolTip()));
        // The reason stands in the tooltip alone. The accessible name keeps the plain wording,
        // unlike on a working button, where the two are equal.
        QCOMPARE(button->accessibleName(), QStringLiteral("VOORLEZEN : lees deze bladzijde voor"));
        // A press on the disabled button must have no effect: no reading starts and the engine
        // receives nothing.
        r.clickRead();
        QVERIFY(!r.reader().isReading());
        QVERIFY(r.engine->spoken.isEmpty());
        // Other messages are allowed here; what must not appear in the log is the reason.
        QVERIFY2(r.run.messages().all().isEmpty() || !r.run.messageLog().contains(reason), "no message box says it");
        // Everything else works.
        r.page->clickControl(QStringLiteral("imgVerder"));
        QCOMPARE(r.run.frontName(), QStringLiteral("frmMars3d2"));
    }

    void keyReadsAndStops()
    {
        Reading r;
        QVERIFY(r.open(QStringLiteral("frmMars3d")));
        r.page->window()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(r.page->window()));
        QTest::keyClick(r.page->window(), PageReader::key()[0].key());
        QVERIFY2(r.reader().isReading(), "F5 reads the page in front");
        QTest::keyClick(r.page->window(), PageReader::key()[0].key());
        QVERIFY2(!r.reader().isReading(), "F5 again stops");
    }

    void buttonWakesWhenTheServiceIsReached()
    {
        // The service is reached after the first pages were built: their buttons come alive.
        QTemporaryDir folder;
        // This run gets no speech engine at first, which Reading would have set before any page
        // was opened. The page is thus built with its button switched off.
        TestRuntime run(folder.path());
        Screen *page = run.navigator().openFresh(QStringLiteral("frmMars3d"));
        QWidget *button = page->control(QStringLiteral("imgVoorlezen"));
        QVERIFY(!button->isEnabled());
        QVERIFY2(button->toolTip().startsWith(QStringLiteral("VOORLEZEN kan niet")), qPrintable(button->toolTip()));
        auto fake = std::make_unique<FakeSpeechEngine>();
        FakeSpeechEngine *engine = fake.get();
        run.runtime.setSpeechEngine(std::move(fake));
        // It is the same widget as before, so giving the runtime an engine has to update the
        // buttons of pages already open, and not just those built later.
        QVERIFY(button->isEnabled());
        QCOMPARE(button->toolTip(), QStringLiteral("VOORLEZEN : lees deze bladzijde voor"));
        QVERIFY2(!button->graphicsEffect(), "no longer greyed out");
        page->clickControl(QStringLiteral("imgVoorlezen"));
        QCOMPARE(engine->spoken.size(), 1);
    }

    void lightReadsOnBlack_data()
    {
        QTest::addColumn<QColor>("text");
        QTest::newRow("body yellow") << QColor(Qt::yellow);
        QTest::newRow("secondary grey") << QColor(0xC0, 0xC0, 0xC0);
        QTest::newRow("title red") << QColor(Qt::red);
        QTest::newRow("white") << QColor(Qt::white);
    }
    void lightReadsOnBlack()
    {
        QFETCH(QColor, text);
        const auto luminance = [](const QColor &c) {
            // This undoes the sRGB curve so that the channels can be added by weight. The grey
            // 0xC0 is 192 / 255 = 0.753, which becomes about 0.527; pure red keeps 1 and gives a
            // luminance of 0.2126.
            const auto linear = [](qreal v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
            return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
        };
        const auto contrast = [&](const QColor &a, const QColor &b) {
            const qreal la = luminance(a), lb = luminance(b);
            // The WCAG contrast ratio, from 1 for equal colours to 1.05 / 0.05 = 21 for white on
            // black. Sorting with qMax and qMin makes the order of the arguments irrelevant, and
            // 0.05 avoids a division by zero for black.
            return (qMax(la, lb) + 0.05) / (qMin(la, lb) + 0.05);
        };
        TextLabel label;
        label.setColor(text);
        const qreal ratio = contrast(label.litTextColor(), TextLabel::litBackground());
        // 4.5 is the WCAG AA minimum for normal text. The light against the black page, checked
        // next, is a surface and not text, so a lower bound is enough there.
        QVERIFY2(ratio >= 4.5, qPrintable(QString::number(ratio)));
        QVERIFY2(contrast(TextLabel::litBackground(), Qt::black) > 1.5, "the light shows on a black page");
    }

    void lightCoversItsSentence()
    {
        TextLabel label;
        label.resize(200, 200);
        label.setText(QStringLiteral("Eerste zin. Tweede zin die langer is en over meer dan een regel loopt. Derde."));
        QVERIFY(label.litRect().isEmpty());
        // The range is a start and a length. "Eerste zin. " takes 12 characters, so the second
        // sentence begins at index 12, and it is 58 characters long with its full stop.
        label.setLitRange(12, 58);
        const QRect lit = label.litRect();
        QVERIFY2(lit.height() > label.fontMetrics().height(), "a sentence over two lines lights both");
        QVERIFY(label.rect().contains(lit));
        // A start of -1 switches the light off, the same sign that Reading::lit() looks for.
        label.setLitRange(-1, 0);
        QVERIFY(label.litRect().isEmpty());
    }

    // Every page with text can be read, where it has no button too: the menu by F5, the
    // chooser and the film page by their buttons and by F5.
    void readsEveryPage_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<bool>("byKey");
        QTest::addColumn<QString>("sentence");
        QTest::newRow("menu, F5") << "frmMenu" << true << "De zon en de planeten.";
        QTest::newRow("chooser, button") << "frmPlaneten1" << false << "Beweeg de muis over de zon of een planeet.";
        QTest::newRow("chooser, F5") << "frmPlaneten1" << true << "Beweeg de muis over de zon of een planeet.";
        QTest::newRow("film page, button") << "frmVerduistering7" << false << "Kijk nooit rechtstreeks naar de zon: dat beschadigt je ogen";
        QTest::newRow("film page, F5") << "frmVerduistering7" << true << "Kijk nooit rechtstreeks naar de zon: dat beschadigt je ogen";
    }
    void readsEveryPage()
    {
        QFETCH(QString, screen);
        QFETCH(bool, byKey);
        QFETCH(QString, sentence);
        Reading r;
        // The menu is a shared screen that Reading has already loaded and hidden, so it is shown
        // again rather than opened as a fresh copy.
        r.page = screen == QLatin1String("frmMenu") ? r.run.navigator().showShared(screen) : r.open(screen);
        QVERIFY(r.page);
        if (byKey)
            QVERIFY(r.pressKey());
        else
            r.clickRead();
        QVERIFY2(r.reader().isReading(), "the page is read");
        const QStringList sentences = r.reader().sentences();
        // The sentence may stand anywhere on the page, and matching its beginning leaves the
        // closing punctuation open.
        QVERIFY2(std::any_of(sentences.cbegin(), sentences.cend(), [&](const QString &s) { return s.startsWith(sentence); }),
                 qPrintable(sentences.join(QLatin1Char('|'))));
        QCOMPARE(r.lit(), QStringList{sentences.first()});
        if (byKey) {
            QVERIFY(r.pressKey());
            QVERIFY2(!r.reader().isReading(), "F5 again stops");
        }
    }

    // Over a page, the glossary answers F5 (not the page beneath) and lights what it reads:
    // the chosen word outlined, then each sentence of its meaning.
    void glossaryReadsItselfByKeyAndLightsIt()
    {
        QTemporaryDir folder;
        const QString startDirectory = QDir::currentPath();
        QVERIFY(QDir::setCurrent(folder.path()));
        const auto back = qScopeGuard([&] { QDir::setCurrent(startDirectory); });
        QDir(folder.path()).mkpath(QStringLiteral("Data"));
        QFile file(QDir::current().filePath(QStringLiteral("Data/woordenlijst.txt")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("aarde|de planeet waarop wij wonen. Ze heeft 1 maan.\r\n");
        file.close();
        Reading r;
        QVERIFY(r.open(QStringLiteral("frmMars3c")));
        r.page->clickControl(QStringLiteral("imgInfo1"));
        r.run.clock().advance(QGuiApplication::styleHints()->mouseDoubleClickInterval());
        Screen *glossary = r.run.navigator().loadedSharedInstance(QStringLiteral("frmWoordenlijst"));
        QVERIFY(glossary && glossary->isVisible());
        ListBox *words = glossary->controlAs<SimpleCombo>(QStringLiteral("cboZoek"))->list();
        QTest::mouseClick(words->viewport(), Qt::LeftButton, {}, words->visualRect(words->model()->index(0, 0)).center());
        glossary->clickControl(QStringLiteral("cmdZoek"));

        // From here on pressKey() must address the glossary's window and not that of the page
        // beneath it.
        r.page = glossary;
        QVERIFY(r.pressKey());
        QCOMPARE(r.reader().sentences(), (QStringList{"aarde", "de planeet waarop wij wonen.", "Ze heeft 1 maan."}));
        QWidget *outline = r.reader().outline();
        QVERIFY2(outline && outline->isVisible(), "the word is outlined while it is read");
        QVERIFY(outline->geometry().contains(glossary->control(QStringLiteral("cboZoek"))->geometry().topLeft()));
        r.engine->finish();
        QVERIFY2(!r.reader().outline(), "the outline goes with the word");
        auto *meaning = glossary->controlAs<QPlainTextEdit>(QStringLiteral("txtZoek1"));
        QVERIFY(meaning);
        // The meaning is a text edit and not a TextLabel, so Reading::lit() would not find it. Its
        // light is an extra selection, which leaves the child's own cursor and selection alone.
        const QList<QTextEdit::ExtraSelection> lit = meaning->extraSelections();
        QCOMPARE(lit.size(), 1);
        QCOMPARE(lit.first().cursor.selectedText(), QStringLiteral("de planeet waarop wij wonen."));
        QCOMPARE(lit.first().format.background().color(), TextLabel::litBackground());
        r.engine->finish();
        QCOMPARE(meaning->extraSelections().first().cursor.selectedText(), QStringLiteral("Ze heeft 1 maan."));
        r.engine->finish();
        QVERIFY2(meaning->extraSelections().isEmpty(), "nothing stays lit");
    }

    // While a picture's description is read, the picture is outlined in the light's colour;
    // the text before it and the end of the reading leave no outline.
    void pictureOutlinedWhileDescribed()
    {
        Reading r;
        QVERIFY(r.open(QStringLiteral("frmVerduistering7")));
        QWidget *picture = r.page->control(QStringLiteral("imgPlaneet"));
        r.clickRead();
        int described = -1;
        // finish() is part of the loop's step, so it also runs after continue. That keeps i equal
        // to the index of the sentence being spoken until the reading ends.
        for (int i = 0; r.reader().isReading(); ++i, r.engine->finish()) {
            if (!r.reader().spokenText(i).startsWith(QStringLiteral("Op de afbeelding: ")) || described >= 0) {
                // Before the description there must be no outline. After it has been found the
                // remaining sentences pass unchecked, since the description may have more of them
                // and keep its outline.
                QVERIFY2(!r.reader().outline() || described >= 0, qPrintable(r.reader().sentences().at(i)));
                continue;
            }
            described = i;
            QWidget *outline = r.reader().outline();
            QVERIFY2(outline && outline->isVisible(), "the picture is outlined");
            QVERIFY(outline->geometry().contains(picture->geometry()));
            QVERIFY2(r.lit().isEmpty(), "no sentence is lit meanwhile");
            const QImage shown = r.page->grab().toImage();
            // Four pixels outside the picture's top left corner lies the outline. The centre must
            // have another colour, which shows that the outline is a frame and not a filled patch
            // over the picture.
            QCOMPARE(shown.pixelColor(picture->mapTo(r.page, QPoint(-4, -4))), TextLabel::litBackground());
            QVERIFY2(shown.pixelColor(picture->mapTo(r.page, picture->rect().center())) != TextLabel::litBackground(),
                     "the picture stays visible");
        }
        QVERIFY2(described >= 0, "the picture was described");
        QVERIFY2(!r.reader().outline(), "no outline stays");
    }

    // A numbered title is one sentence, and the voice hears no full stop after its number.
    void numberedTitleIsOnePhrase()
    {
        Reading r;
        QVERIFY(r.open(QStringLiteral("frmAarde3c")));
        r.clickRead();
        // value(0) gives an empty string for an empty list, so a page that was not read fails the
        // comparison instead of stopping the program.
        QCOMPARE(r.reader().sentences().value(0), QStringLiteral("3. Samenstelling kern en oppervlak."));
        QCOMPARE(r.reader().spokenText(0), QStringLiteral("3 Samenstelling kern en oppervlak."));
        QCOMPARE(r.lit(), QStringList{"3. Samenstelling kern en oppervlak."});
    }

    // A service lost on the way is looked for again at the next press, by button or key, and
    // the page is read as soon as it is back; until then the button says why and stays usable.
    void reconnectsWhenTheServiceReturns_data()
    {
        QTest::addColumn<QString>("lost");
        QTest::addColumn<bool>("byKey");
        QTest::newRow("gone, button") << "gone" << false;
        QTest::newRow("silent, key") << "silent" << true;
    }
    void reconnectsWhenTheServiceReturns()
    {
        QFETCH(QString, lost);
        QFETCH(bool, byKey);
        Reading r;
        QVERIFY(r.open(QStringLiteral("frmMars3d")));
        // clickRead() returns nothing, so the comma supplies true and both ways give a bool. With
        // the key, false means that the window did not become active.
        const auto press = [&] { return byKey ? r.pressKey() : (r.clickRead(), true); };
        QVERIFY(press());
        if (lost == QLatin1String("gone"))
            r.engine->disappear();
        else
            r.run.clock().advance(PageReader::longestSentenceMs(200));
        QVERIFY(!r.reader().isReading());
        QWidget *button = r.page->control(QStringLiteral("imgVoorlezen"));
        // Unlike a run that never had a service, a lost one leaves the button enabled, because
        // pressing it is how the child asks for another try.
        QVERIFY2(button->isEnabled() && !button->graphicsEffect(), "the button stays usable");
        QVERIFY2(button->toolTip().contains(QStringLiteral("opnieuw")), qPrintable(button->toolTip()));

        QVERIFY(press());
        // Each press makes one attempt to reconnect. This one fails because the fake service is
        // still away; the next one, after setServiceBack(true), brings the count to 2 and starts
        // the reading in the same press.
        QCOMPARE(r.engine->reconnects, 1);
        QVERIFY2(!r.reader().isReading(), "still no service");
        r.engine->setServiceBack(true);
        const int spoken = r.engine->spoken.size();
        QVERIFY(press());
        QCOMPARE(r.engine->reconnects, 2);
        QVERIFY2(r.reader().isReading(), "the service is back: the page is read");
        QCOMPARE(r.engine->spoken.size(), spoken + 1);
        QCOMPARE(button->toolTip(), PageReader::buttonName());
    }
};

KORVALINDE_OFFSCREEN_TEST_MAIN(TestSpeech)
#include "tst_speech.moc"
