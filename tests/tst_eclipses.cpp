// The last eclipse screen: the solar eclipse animation on the clock, and the lunar eclipse
// film through a fake player and through the real one.

#include "base/contentstore.h"
#include "controls/accessibility/announcement.h"
#include "controls/picturebox.h"
#include "eclipses/eclipsedemoscreen.h"
#include "eclipses/videofilmplayer.h"
#include "framework/animationpause.h"
#include "framework/filmplayer.h"
#include "eclipsetimeline.h"
#include "support/testruntime.h"

#include <QApplication>
#include <QAccessible>
#include <QBuffer>
#include <QJsonArray>
#include <QJsonObject>
#include <QRegularExpression>
#include <QDir>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString ScreenName = QStringLiteral("frmVerduistering7");

// Plays nothing: its play state moves only when the test says so.
class FakeFilmPlayer : public FilmPlayer
{
public:
    void setFileName(const QString &path) override { fileName = path; }
    void start() override
    {
        ++starts;
        report(Waiting);
    }
    void halt() override { report(Stopped); }
    int playState() const override { return state; }
    QWidget *view() const override { return nullptr; }

    void report(int newState)
    {
        state = newState;
        emit playStateChanged(state);
    }
    void reportFailure()
    {
        state = Stopped;
        emit failed(fileName);
    }

    QString fileName;
    int starts = 0;
    int state = Stopped;
};

// The colour of eclipse frame n in the test's program folder, so that a test can tell which frame shows.
QRgb frameColour(int n)
{
    return qRgb(10 * n, 255 - 10 * n, 60);
}

// A program folder with the eclipse frames 0..last (PNG bytes, which the loader reads by content), except those left out.
std::unique_ptr<QTemporaryDir> programFolder(int last, const QList<int> &leftOut = {})
{
    auto folder = std::make_unique<QTemporaryDir>();
    QDir(folder->path()).mkpath(QStringLiteral("Beeld2"));
    for (int n = 0; n <= last; ++n) {
        if (leftOut.contains(n))
            continue;
        QImage image(8, 8, QImage::Format_RGB32);
        image.fill(frameColour(n));
        image.save(folder->filePath(QStringLiteral("Beeld2/eclips-%1.jpg").arg(n)), "PNG");
    }
    return folder;
}

struct EclipseRun
{
    explicit EclipseRun(const QString &folder, bool fakePlayer = true) : run(folder)
    {
        if (fakePlayer) {
            run.runtime.context().makeFilmPlayer = [this](QWidget *) {
                auto player = std::make_unique<FakeFilmPlayer>();
                fake = player.get();
                return player;
            };
        }
        run.navigator().showShared(QStringLiteral("frmMenu"))->hide();
        run.messages().clear();
        screen = qobject_cast<EclipseDemoScreen *>(run.navigator().showShared(ScreenName));
    }

    QWidget *button(const char *name) const { return screen->control(QString::fromLatin1(name)); }
    PictureBox *picture() const { return screen->controlAs<PictureBox>(QStringLiteral("imgPlaneet")); }
    // The frame the picture shows, -1 when empty, -2 for a picture that is no frame.
    int shownFrame() const
    {
        if (!picture()->hasPicture())
            return -1;
        const QImage image = picture()->picture();
        const QRgb pixel = image.pixel(image.width() / 2, image.height() / 2);
        for (int n = 0; n <= 20; ++n)
            if (pixel == frameColour(n))
                return n;
        return -2;
    }

    TestRuntime run;
    EclipseDemoScreen *screen = nullptr;
    FakeFilmPlayer *fake = nullptr;
};

// The texts of an announcement, each time it appears.
class ShowWatch : public QObject
{
public:
    explicit ShowWatch(Announcement *announcement) { announcement->installEventFilter(this); }
    QStringList texts;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show)
            texts << static_cast<Announcement *>(watched)->text();
        return false;
    }
};

bool hasDisplay()
{
    return QGuiApplication::platformName() == QLatin1String("xcb");
}

} // namespace

class TestEclipses : public QObject
{
    Q_OBJECT

private slots:
    // A screen reader hears that the animation runs, and the film's captions as they appear,
    // on the picture and the film, which hold the keyboard while they play; then it goes back.
    void screenReaderFollowsTheShows()
    {
        const auto folder = programFolder(20);
        EclipseRun e(folder->path());
        e.screen->window()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(e.screen->window()));
        const auto name = [](QWidget *widget) { return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name); };
        e.button("cmdTonen")->setFocus(Qt::TabFocusReason);
        e.screen->clickControl(QStringLiteral("cmdTonen"));
        QCOMPARE(QApplication::focusWidget(), e.picture());
        QVERIFY2(name(e.picture()).contains(QStringLiteral("wordt getoond")), qPrintable(name(e.picture())));
        e.run.clock().advance(30 * 1200);
        QCOMPARE(QApplication::focusWidget(), e.button("cmdTonen"));

        QWidget *film = e.screen->control(QStringLiteral("MediaPlayer3"));
        e.button("cmdTonen2")->setFocus(Qt::TabFocusReason);
        e.screen->clickControl(QStringLiteral("cmdTonen2"));
        QCOMPARE(QApplication::focusWidget(), film);
        // Each caption is told once, in the film's order, as a notification that appears, while
        // the film keeps the keyboard.
        auto *captions = e.screen->findChild<Announcement *>();
        QVERIFY(captions);
        QCOMPARE(QAccessible::queryAccessibleInterface(captions)->role(), QAccessible::Notification);
        ShowWatch told(captions);
        e.fake->report(FilmPlayer::Playing);
        QCOMPARE(name(captions), QStringLiteral("Volle maan"));
        for (int ms = 0; ms < 31000; ms += 100)
            e.run.clock().advance(100);
        QCOMPARE(QApplication::focusWidget(), film);
        QStringList expected;
        for (const QJsonValue &caption : ContentStore().screen(ScreenName).json.value("demo").toObject().value("filmCaptions").toArray())
            expected << caption.toObject().value("text").toString();
        QCOMPARE(told.texts, expected);
        e.fake->report(FilmPlayer::Stopped);
        QVERIFY2(captions->isHidden(), "the last caption is taken back when the film stops");
        QCOMPARE(QApplication::focusWidget(), e.button("cmdTonen2"));
        QVERIFY(!(film->focusPolicy() & Qt::TabFocus));
    }

    // The captions come when the film shows them: at the stages of the generator's own course
    // of the eclipse.
    void filmCaptionsFollowTheFilm()
    {
        QFile catalogue(QStringLiteral(KORVALINDE_ASSET_CATALOGUE));
        QVERIFY(catalogue.open(QIODevice::ReadOnly | QIODevice::Text));
        const QString line = QString::fromUtf8(catalogue.readAll()).split('\n').filter(QStringLiteral("Beeld2/maan.mpeg")).value(0);
        const auto number = [&line](const QString &key) {
            return QRegularExpression(QStringLiteral("\\b%1=([0-9.]+)").arg(key)).match(line).captured(1).toDouble();
        };
        const EclipseTimeline timeline(number(QStringLiteral("seconds")), number(QStringLiteral("pause")));
        QVERIFY(number(QStringLiteral("seconds")) > 0);
        ContentStore content;
        const QJsonArray captions = content.screen(ScreenName).json.value("demo").toObject().value("filmCaptions").toArray();
        QCOMPARE(captions.size(), 7);
        // One caption for each stage of the eclipse, in their order, each from the frame where
        // the film's stage begins.
        for (qsizetype i = 0; i < captions.size(); ++i) {
            const double at = captions.at(i).toObject().value("at").toInteger() / 1000.0;
            QCOMPARE(int(timeline.phase(at + 0.02)), int(i));
            if (i > 0)
                QCOMPARE(int(timeline.phase(at - 0.04)), int(i - 1));
        }
    }

    void animationShowsTwentyFramesThenEmpties()
    {
        const auto folder = programFolder(19); // eclips-20.jpg is not there: it is never read
        EclipseRun e(folder->path());
        QVERIFY(e.screen);
        QVERIFY2(!e.picture()->hasPicture(), "the picture is empty at first");

        e.screen->clickControl(QStringLiteral("cmdTonen"));
        e.run.clock().advance(1199);
        QCOMPARE(e.shownFrame(), -1);
        QVERIFY2(e.button("cmdTonen")->isEnabled(), "nothing changes for 1.2 s");
        for (int n = 0; n < 20; ++n) {
            e.run.clock().advance(n == 0 ? 1 : 1200);
            QCOMPARE(e.shownFrame(), n);
            QVERIFY2(!e.button("cmdTonen")->isEnabled(), "the button is disabled from the first frame on");
        }
        QCOMPARE(e.run.clock().elapsedMs(), 24000);
        e.run.clock().advance(1200); // 25.2 s after the click
        QCOMPARE(e.shownFrame(), -1);
        QVERIFY(e.button("cmdTonen")->isEnabled());
        QVERIFY2(!e.screen->timer(QStringLiteral("tmrRoteren"))->isEnabled(), "the run is over");
        QVERIFY2(e.run.messages().all().isEmpty(), qPrintable(e.run.messageLog()));

        // The next run starts at frame 0 again.
        e.screen->clickControl(QStringLiteral("cmdTonen"));
        e.run.clock().advance(1200);
        QCOMPARE(e.shownFrame(), 0);
    }

    // Nobody sees the animation in a minimised window: it holds its frame and goes on from
    // there once the window is back.
    void animationHoldsWhileTheWindowIsMinimised()
    {
        const auto folder = programFolder(20);
        EclipseRun e(folder->path());
        e.screen->clickControl(QStringLiteral("cmdTonen"));
        e.run.clock().advance(1200 * 4);
        QCOMPARE(e.shownFrame(), 3);
        QWidget *window = e.screen->window();
        window->setWindowState(window->windowState() | Qt::WindowMinimized);
        e.run.clock().advance(1200 * 5);
        QCOMPARE(e.shownFrame(), 3);
        QCOMPARE(e.screen->animation().counter(), 4);

        window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
        TestRuntime::settle();
        e.run.clock().advance(AnimationPause::WatchInterval + 1200);
        QCOMPARE(e.shownFrame(), 4);
    }

    void secondClickBeforeTheFirstFrameStartsNothing()
    {
        const auto folder = programFolder(20);
        EclipseRun e(folder->path());
        e.screen->clickControl(QStringLiteral("cmdTonen"));
        e.run.clock().advance(1000);
        e.screen->clickControl(QStringLiteral("cmdTonen"));
        e.run.clock().advance(200);
        QCOMPARE(e.shownFrame(), 0);
        e.run.clock().advance(1200);
        QCOMPARE(e.shownFrame(), 1);
    }

    void runCutShortStartsAtFrameZeroOnTheNextVisit()
    {
        const auto folder = programFolder(20);
        EclipseRun e(folder->path());
        e.screen->clickControl(QStringLiteral("cmdTonen"));
        e.run.clock().advance(6 * 1200);
        QCOMPARE(e.shownFrame(), 5);
        e.screen->clickControl(QStringLiteral("imgVerder"));
        QCOMPARE(e.run.frontName(), QStringLiteral("frmMenu"));
        e.run.settle();

        auto *again = qobject_cast<EclipseDemoScreen *>(e.run.navigator().showShared(ScreenName));
        QVERIFY(again);
        again->clickControl(QStringLiteral("cmdTonen"));
        e.run.clock().advance(1200);
        e.screen = again;
        QCOMPARE(e.shownFrame(), 0);
    }

    void missingFrameGivesOneMessageAndTheRunGoesOn()
    {
        const auto folder = programFolder(20, {3});
        EclipseRun e(folder->path());
        e.screen->clickControl(QStringLiteral("cmdTonen"));
        e.run.clock().advance(4 * 1200);
        QCOMPARE(e.shownFrame(), -1);
        QCOMPARE(e.run.messages().all().size(), 1);
        QVERIFY2(e.run.messages().all().first().text.contains(QDir(folder->path()).filePath("Beeld2/eclips-3.jpg")),
                 qPrintable(e.run.messageLog()));
        e.run.clock().advance(1200);
        QCOMPARE(e.shownFrame(), 4);
    }

    void filmButtonWaitsUntilThePlayerStops()
    {
        const auto folder = programFolder(20);
        EclipseRun e(folder->path());
        QVERIFY2(e.button("cmdTonen2")->isEnabled(), "the button starts out usable");
        QVERIFY2(!e.screen->timer(QStringLiteral("Timer1"))->isRunning(), "no millisecond watch: the player says when it stops");

        e.screen->clickControl(QStringLiteral("cmdTonen2"));
        QVERIFY(e.fake);
        QCOMPARE(e.fake->starts, 1);
        QCOMPARE(e.fake->fileName, QDir::current().filePath(QStringLiteral("Beeld2/maan.mpeg")));
        QVERIFY(!e.button("cmdTonen2")->isEnabled());
        // The animation runs beside the film.
        e.screen->clickControl(QStringLiteral("cmdTonen"));
        e.fake->report(FilmPlayer::Playing);
        e.run.clock().advance(3 * 1200);
        QCOMPARE(e.shownFrame(), 2);
        QVERIFY2(!e.button("cmdTonen2")->isEnabled(), "disabled while the film plays");
        e.fake->report(FilmPlayer::Paused);
        QVERIFY(!e.button("cmdTonen2")->isEnabled());

        e.fake->report(FilmPlayer::Stopped);
        QVERIFY2(e.button("cmdTonen2")->isEnabled(), "usable again once the player has stopped");
        QVERIFY(e.run.messages().all().isEmpty());
        e.run.clock().advance(1200);
        QCOMPARE(e.shownFrame(), 3);

        e.screen->clickControl(QStringLiteral("cmdTonen2"));
        QCOMPARE(e.fake->starts, 2);
        QVERIFY(!e.button("cmdTonen2")->isEnabled());
    }

    void filmThatFailsGivesOneMessageAndTheButtonBack()
    {
        const auto folder = programFolder(20);
        EclipseRun e(folder->path());
        e.screen->clickControl(QStringLiteral("cmdTonen2"));
        e.fake->reportFailure();
        QVERIFY(e.button("cmdTonen2")->isEnabled());
        QCOMPARE(e.run.messages().all().size(), 1);
        const auto &message = e.run.messages().all().first();
        QCOMPARE(message.title, QStringLiteral("Korvalinde"));
        QVERIFY2(message.text.startsWith(QStringLiteral("De film over de maansverduistering kan niet afgespeeld worden:\r\n")),
                 qPrintable(message.text));
        QVERIFY(message.text.contains(QDir::current().filePath(QStringLiteral("Beeld2/maan.mpeg"))));
    }

    // The real player, with the film's folder under a temporary current directory.
    void realPlayerMissingOrUnplayableFilm_data()
    {
        QTest::addColumn<QByteArray>("contents");
        QTest::newRow("missing") << QByteArray();
        QTest::newRow("not a film") << QByteArray("this is no film at all\n").repeated(400);
        QByteArray cut;
        QFile film(QStringLiteral(KORVALINDE_DIST_DIR "/Beeld2/maan.mpeg"));
        if (film.open(QIODevice::ReadOnly))
            cut = film.read(2000);
        QTest::newRow("cut off after its first bytes") << cut;
    }

    void realPlayerMissingOrUnplayableFilm()
    {
        if (!hasDisplay())
            QSKIP("the film player needs a display (run under Xvfb)");
        QFETCH(QByteArray, contents);
        QTemporaryDir current;
        QDir(current.path()).mkpath(QStringLiteral("Beeld2"));
        if (!contents.isEmpty()) {
            QFile film(current.filePath(QStringLiteral("Beeld2/maan.mpeg")));
            QVERIFY(film.open(QIODevice::WriteOnly));
            film.write(contents);
        }
        const QString before = QDir::currentPath();
        QDir::setCurrent(current.path());
        const auto folder = programFolder(20);
        EclipseRun e(folder->path(), false);
        e.screen->clickControl(QStringLiteral("cmdTonen2"));
        QDir::setCurrent(before);
        if (contents.isEmpty())
            QVERIFY2(e.button("cmdTonen2")->isEnabled(), "a missing film gives the button back at once");
        else
            QTRY_VERIFY_WITH_TIMEOUT(e.button("cmdTonen2")->isEnabled(), 20000);
        QTRY_COMPARE_WITH_TIMEOUT(e.run.messages().all().size(), 1, 5000);
        QVERIFY(e.run.messages().all().first().text.contains(QStringLiteral("De film over de maansverduistering")));
        QCOMPARE(e.screen->filmPlayer()->playState(), int(FilmPlayer::Stopped));
        // Nothing more arrives later.
        QTest::qWait(300);
        QCOMPARE(e.run.messages().all().size(), 1);
    }

    void realFilmPlaysToItsEnd()
    {
        if (!hasDisplay())
            QSKIP("the film player needs a display (run under Xvfb)");
        QDir::setCurrent(QStringLiteral(KORVALINDE_DIST_DIR));
        EclipseRun e(QStringLiteral(KORVALINDE_DIST_DIR), false);
        e.screen->clickControl(QStringLiteral("cmdTonen2"));
        auto *player = qobject_cast<VideoFilmPlayer *>(e.screen->filmPlayer());
        QVERIFY(player);
        QSignalSpy states(player, &FilmPlayer::playStateChanged);
        QVERIFY(!e.button("cmdTonen2")->isEnabled());
        QTRY_COMPARE_WITH_TIMEOUT(player->playState(), int(FilmPlayer::Playing), 10000);
        QVERIFY2(player->view()->isVisible(), "the film shows in its box while it plays");
        const QRect box = e.screen->control(QStringLiteral("MediaPlayer3"))->geometry();
        QCOMPARE(player->view()->mapTo(e.screen->area(), QPoint(0, 0)), box.topLeft());
        QCOMPARE(player->view()->size(), box.size());
        const qint64 duration = player->mediaPlayer().duration();
        QVERIFY2(duration >= 20000 && duration <= 40000, qPrintable(QString::number(duration)));
        // Played faster than real time, the film still ends as it would.
        player->mediaPlayer().setPlaybackRate(4.0);
        QTRY_VERIFY_WITH_TIMEOUT(e.button("cmdTonen2")->isEnabled(), 60000);
        QCOMPARE(player->playState(), int(FilmPlayer::Stopped));
        QVERIFY2(!player->view()->isVisible(), "the box is empty again after the film");
        QVERIFY2(e.run.messages().all().isEmpty(), qPrintable(e.run.messageLog()));
        QVERIFY(states.size() >= 2);

        // The same film plays again at the next click.
        e.screen->clickControl(QStringLiteral("cmdTonen2"));
        QVERIFY(!e.button("cmdTonen2")->isEnabled());
        QTRY_COMPARE_WITH_TIMEOUT(player->playState(), int(FilmPlayer::Playing), 10000);
        QVERIFY(player->mediaPlayer().position() < 5000);
    }

    // The film lies in the page like any other control: the glossary over it covers it on
    // the display and the film waits beneath it; closing the window brings the farewell over
    // a film that no longer plays.
    void filmPausesUnderAnotherPageAndNeverShowsThrough()
    {
        if (!hasDisplay())
            QSKIP("the film player needs a display (run under Xvfb)");
        QDir::setCurrent(QStringLiteral(KORVALINDE_DIST_DIR));
        EclipseRun e(QStringLiteral(KORVALINDE_DIST_DIR), false);
        e.screen->clickControl(QStringLiteral("cmdTonen2"));
        auto *player = qobject_cast<VideoFilmPlayer *>(e.screen->filmPlayer());
        QVERIFY(player);
        QTRY_COMPARE_WITH_TIMEOUT(player->playState(), int(FilmPlayer::Playing), 10000);
        QWidget *view = player->view();
        QWidget *stage = view->window();
        QVERIFY(QTest::qWaitForWindowExposed(stage));
        const QRect box(view->mapTo(stage, QPoint(0, 0)), view->size());

        e.screen->clickControl(QStringLiteral("imgWoordenlijst"));
        QCOMPARE(e.run.frontName(), QStringLiteral("frmWoordenlijst"));
        QTRY_COMPARE_WITH_TIMEOUT(player->playState(), int(FilmPlayer::Paused), 5000);
        const qint64 pausedAt = player->mediaPlayer().position();
        // What the display shows where the film lies is the glossary's drawing.
        Screen *glossary = e.run.front();
        glossary->repaint();
        QCoreApplication::processEvents();
        const QImage expected = glossary->grab(box).toImage();
        QImage shown;
        QTRY_VERIFY_WITH_TIMEOUT((shown = stage->screen()->grabWindow(stage->winId(), box.x(), box.y(), box.width(),
                                                                      box.height()).toImage().scaled(expected.size()),
                                  shown == expected.convertToFormat(shown.format())), 3000);
        QCOMPARE(player->mediaPlayer().position(), pausedAt);

        glossary->clickControl(QStringLiteral("imgVerder"));
        e.run.settle();
        QCOMPARE(e.run.front(), e.screen);
        QTRY_COMPARE_WITH_TIMEOUT(player->playState(), int(FilmPlayer::Playing), 5000);

        stage->close();
        QCOMPARE(e.run.frontName(), QStringLiteral("frmEinde"));
        QTRY_VERIFY_WITH_TIMEOUT(player->playState() != int(FilmPlayer::Playing), 5000);
    }

    void leavingDuringTheFilmStopsItWithTheScreen()
    {
        if (!hasDisplay())
            QSKIP("the film player needs a display (run under Xvfb)");
        QDir::setCurrent(QStringLiteral(KORVALINDE_DIST_DIR));
        EclipseRun e(QStringLiteral(KORVALINDE_DIST_DIR), false);
        QPointer<EclipseDemoScreen> screen = e.screen;
        e.screen->clickControl(QStringLiteral("cmdTonen2"));
        QPointer<FilmPlayer> player = e.screen->filmPlayer();
        QTRY_COMPARE_WITH_TIMEOUT(player->playState(), int(FilmPlayer::Playing), 10000);
        e.screen->clickControl(QStringLiteral("imgVerder"));
        QCOMPARE(e.run.frontName(), QStringLiteral("frmMenu"));
        e.run.settle();
        QVERIFY2(screen.isNull() && player.isNull(), "the screen and its player are gone");
        QTest::qWait(200); // the player's threads have nothing left to call back
        QVERIFY(e.run.messages().all().isEmpty());
    }
};

int main(int argc, char *argv[])
{
    // The film plays through Qt Multimedia's ffmpeg backend, as in the program.
    qputenv("QT_MEDIA_BACKEND", "ffmpeg");
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    application.setAttribute(Qt::AA_Use96Dpi, true);
    TestEclipses test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_eclipses.moc"
