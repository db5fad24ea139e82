// The program's windows on a real desktop: under a window manager (openbox, on the test's own
// X server at 1920 x 1080, the program at its own fractional scale) the full-screen window
// stays on the screen with its title bar after start, maximise, restore and minimise, shows
// the whole page inside its frame, paints
// the screen to its last pixel, and every window carries the program's icon and a class that
// ties it to the menu entry. A film played in a process of its own leaves the terminal quiet.
// The test starts its own X server and openbox, and skips when openbox is not installed.

#include "base/messages.h"
#include "base/units.h"
#include "eclipses/eclipsedemoscreen.h"
#include "eclipses/videofilmplayer.h"
#include "framework/displayscale.h"
#include "framework/filmplayer.h"
#include "framework/stage.h"
#include "support/testruntime.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QMessageBox>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <xcb/xcb.h>

namespace {

constexpr int ScreenWidth = 1920;
constexpr int ScreenHeight = 1080;
// How long a change may take to reach the window manager and come back: generous, for a
// loaded machine and a sanitizer build; a passing check does not wait for it.
constexpr int Patience = 20000;
// How far a dialog's centre may lie above its owner's: Qt leaves room for the frame's title bar.
constexpr int TitleBarRoom = 40;
// The largest icon docks and task switchers show.
constexpr int DockIconSize = 128;

QString g_skipReason;

template<typename T>
using Reply = std::unique_ptr<T, decltype(&std::free)>;

template<typename T>
Reply<T> reply(T *value)
{
    return Reply<T>(value, &std::free);
}

// The desktop as another client sees it (a pager, a dock): its own connection to the X server.
class Desktop
{
public:
    Desktop() : m_connection(xcb_connect(nullptr, nullptr))
    {
        if (!xcb_connection_has_error(m_connection))
            m_root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;
    }
    ~Desktop() { xcb_disconnect(m_connection); }

    bool connected() const { return m_root != XCB_NONE; }
    xcb_window_t root() const { return m_root; }

    xcb_atom_t atom(const char *name) const
    {
        const auto answer = reply(xcb_intern_atom_reply(
            m_connection, xcb_intern_atom(m_connection, 0, uint16_t(strlen(name)), name), nullptr));
        return answer ? answer->atom : XCB_ATOM_NONE;
    }

    QByteArray property(xcb_window_t window, const char *name) const
    {
        const auto answer = reply(xcb_get_property_reply(
            m_connection, xcb_get_property(m_connection, 0, window, atom(name), XCB_GET_PROPERTY_TYPE_ANY, 0, 1 << 22),
            nullptr));
        if (!answer)
            return {};
        return QByteArray(static_cast<const char *>(xcb_get_property_value(answer.get())),
                          xcb_get_property_value_length(answer.get()));
    }

    QList<quint32> values(xcb_window_t window, const char *name) const
    {
        const QByteArray data = property(window, name);
        const auto *words = reinterpret_cast<const quint32 *>(data.constData());
        return QList<quint32>(words, words + data.size() / 4);
    }

    bool hasState(xcb_window_t window, const char *state) const
    {
        return values(window, "_NET_WM_STATE").contains(atom(state));
    }

    // The window's own rectangle on the screen, without the frame.
    QRect client(xcb_window_t window) const
    {
        const auto geometry = reply(xcb_get_geometry_reply(m_connection, xcb_get_geometry(m_connection, window), nullptr));
        const auto place = reply(xcb_translate_coordinates_reply(
            m_connection, xcb_translate_coordinates(m_connection, window, m_root, 0, 0), nullptr));
        if (!geometry || !place)
            return {};
        return QRect(place->dst_x, place->dst_y, geometry->width, geometry->height);
    }

    // The window with the window manager's frame around it.
    QRect framed(xcb_window_t window) const
    {
        const QList<quint32> extents = values(window, "_NET_FRAME_EXTENTS"); // left, right, top, bottom
        if (extents.size() < 4)
            return {};
        return client(window).adjusted(-int(extents[0]), -int(extents[2]), int(extents[1]), int(extents[3]));
    }

    bool viewable(xcb_window_t window) const
    {
        const auto attributes = reply(xcb_get_window_attributes_reply(
            m_connection, xcb_get_window_attributes(m_connection, window), nullptr));
        return attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
    }

    // Asks the window manager as a pager or a title bar button would.
    void ask(xcb_window_t window, const char *message, QList<quint32> data)
    {
        xcb_client_message_event_t event{};
        event.response_type = XCB_CLIENT_MESSAGE;
        event.format = 32;
        event.window = window;
        event.type = atom(message);
        for (int i = 0; i < data.size() && i < 5; ++i)
            event.data.data32[i] = data[i];
        xcb_send_event(m_connection, 0, m_root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                       reinterpret_cast<const char *>(&event));
        xcb_flush(m_connection);
    }

    void setMaximised(xcb_window_t window, bool maximised)
    {
        ask(window, "_NET_WM_STATE",
            {maximised ? 1u : 0u, atom("_NET_WM_STATE_MAXIMIZED_HORZ"), atom("_NET_WM_STATE_MAXIMIZED_VERT"), 2});
    }
    void minimise(xcb_window_t window) { ask(window, "WM_CHANGE_STATE", {3 /* IconicState */}); }
    // What a taskbar or a window list does when the window is chosen.
    void activate(xcb_window_t window) { ask(window, "_NET_ACTIVE_WINDOW", {2, XCB_CURRENT_TIME, 0}); }

    // The screen's pixels in a rectangle, as the display shows them.
    QImage grab(const QRect &area) const
    {
        const auto image = reply(xcb_get_image_reply(
            m_connection,
            xcb_get_image(m_connection, XCB_IMAGE_FORMAT_Z_PIXMAP, m_root, int16_t(area.x()), int16_t(area.y()),
                          uint16_t(area.width()), uint16_t(area.height()), ~0u),
            nullptr));
        if (!image || image->depth != 24)
            return {};
        const QImage view(xcb_get_image_data(image.get()), area.width(), area.height(), QImage::Format_RGB32);
        return view.copy();
    }

private:
    xcb_connection_t *m_connection;
    xcb_window_t m_root = XCB_NONE;
};

// The icons of a _NET_WM_ICON property: width, height, then the pixels, for each.
QList<QImage> iconsOf(const QList<quint32> &data)
{
    QList<QImage> icons;
    for (qsizetype at = 0; at + 2 <= data.size();) {
        const int width = int(data[at]), height = int(data[at + 1]);
        at += 2;
        if (width <= 0 || height <= 0 || at + qsizetype(width) * height > data.size())
            break;
        QImage icon(width, height, QImage::Format_ARGB32);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                icon.setPixel(x, y, data[at + y * width + x]);
        at += qsizetype(width) * height;
        icons << icon;
    }
    return icons;
}

// How far two pictures are apart once both are small: 0 for the same picture, 255 at most.
// The mean difference of two pictures per channel, both brought to side x side pixels.
double difference(const QImage &a, const QImage &b, int side = 16)
{
    const QImage small = a.scaled(side, side, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).convertToFormat(QImage::Format_ARGB32);
    const QImage other = b.scaled(side, side, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).convertToFormat(QImage::Format_ARGB32);
    double total = 0;
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            const QColor p = small.pixelColor(x, y), q = other.pixelColor(x, y);
            total += std::abs(p.red() - q.red()) + std::abs(p.green() - q.green()) + std::abs(p.blue() - q.blue())
                     + std::abs(p.alpha() - q.alpha());
        }
    return total / (side * side * 4);
}

// Warnings of Qt's X11 platform about the windows (such as a state set on a mapped window).
QStringList g_platformWarnings;
QtMessageHandler g_testHandler = nullptr;

void recordPlatformWarnings(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (type != QtDebugMsg && type != QtInfoMsg && context.category && QByteArray(context.category).startsWith("qt.qpa"))
        g_platformWarnings << text;
    g_testHandler(type, context, text);
}

// The child process of the film test: the program's start-up, then the lunar eclipse film on
// the last eclipse screen, played to its end. Exits 0 when the film played.
int playFilm(int argc, char *argv[])
{
    VideoFilmPlayer::prepareBeforeApplication();
    DisplayScale::applyBeforeApplication();
    QApplication application(argc, argv);
    Stage::identifyApplication();
    int result = 1;
    {
        TestRuntime run(QDir::currentPath());
        run.navigator().showShared(QStringLiteral("frmMenu"))->hide();
        auto *screen = qobject_cast<EclipseDemoScreen *>(run.navigator().showShared(QStringLiteral("frmVerduistering7")));
        if (screen) {
            screen->clickControl(QStringLiteral("cmdTonen2"));
            auto *player = qobject_cast<VideoFilmPlayer *>(screen->filmPlayer());
            if (player && QTest::qWaitFor([player] { return player->playState() == FilmPlayer::Playing; }, 10000)) {
                player->mediaPlayer().setPlaybackRate(4.0);
                if (QTest::qWaitFor([player] { return player->playState() == FilmPlayer::Stopped; }, 60000))
                    result = run.messages().all().isEmpty() ? 0 : 3;
            } else {
                result = 2;
            }
        }
    }
    std::fflush(stdout);
    std::fflush(stderr);
    // What the film says while it plays is what counts; the leak report a sanitizer build
    // gives at exit is no message of the program's.
    std::_Exit(result);
}

} // namespace

class TestWindowManager : public QObject
{
    Q_OBJECT

    QTemporaryDir m_programFolder; // no pictures: every load gives a message, which is recorded

    static QString startupWMClass()
    {
        QSettings entry(QStringLiteral(KORVALINDE_SOURCE_DIR "/packaging/example.veldak.korvalinde.desktop"), QSettings::IniFormat);
        return entry.value(QStringLiteral("Desktop Entry/StartupWMClass")).toString();
    }

    // A window filling the work area (here the screen) with its frame, to the last pixel.
    static bool fillsTheScreen(const Desktop &desktop, xcb_window_t window)
    {
        return desktop.framed(window) == QRect(0, 0, ScreenWidth, ScreenHeight);
    }

    static QString describe(const Desktop &desktop, xcb_window_t window)
    {
        const QRect framed = desktop.framed(window);
        const QRect client = desktop.client(window);
        return QStringLiteral("window %1,%2 %3x%4 in a frame %5,%6 %7x%8%9")
            .arg(client.x()).arg(client.y()).arg(client.width()).arg(client.height())
            .arg(framed.x()).arg(framed.y()).arg(framed.width()).arg(framed.height())
            .arg(desktop.viewable(window) ? QString() : QStringLiteral(", not shown"));
    }

private slots:
    void initTestCase()
    {
        // Over the test framework's own handler, which it installs when the test starts.
        g_testHandler = qInstallMessageHandler(recordPlatformWarnings);
    }

    void cleanupTestCase() { qInstallMessageHandler(g_testHandler); }

    void init()
    {
        if (!g_skipReason.isEmpty())
            QSKIP(qPrintable(g_skipReason));
    }

    void windowStaysOnTheScreen()
    {
        Desktop desktop;
        QVERIFY(desktop.connected());
        g_platformWarnings.clear();
        TestRuntime run(m_programFolder.path());
        run.navigator().showShared("frmMenu")->hide();
        Screen *page = run.navigator().openFresh("frmMars3c");
        QVERIFY(page);
        Stage &stage = run.navigator().stage();
        const xcb_window_t window = xcb_window_t(stage.winId());

        // Framed and filling the screen, title bar included.
        QTRY_VERIFY2_WITH_TIMEOUT(fillsTheScreen(desktop, window), qPrintable(describe(desktop, window)), Patience);
        // The page was scaled to the room inside the frame: none of it lies under the title bar
        // or past the window's bottom edge.
        const QSize design = Units::designArea().size();
        QTRY_VERIFY2_WITH_TIMEOUT(stage.width() >= design.width() && stage.height() >= design.height(),
                 qPrintable(QStringLiteral("a page of %1 x %2 in a window of %3 x %4")
                                .arg(design.width()).arg(design.height()).arg(stage.width()).arg(stage.height())), Patience);

        // Maximised by the child: the screen's whole width, the title bar still on the screen.
        desktop.setMaximised(window, true);
        QTRY_VERIFY2_WITH_TIMEOUT(desktop.hasState(window, "_NET_WM_STATE_MAXIMIZED_HORZ")
                         && desktop.client(window).width() == ScreenWidth && desktop.framed(window).top() >= 0,
                     qPrintable(describe(desktop, window)), Patience);

        // Restored: the whole window is on the screen again, not the size it had before it was framed.
        desktop.setMaximised(window, false);
        QTRY_VERIFY2_WITH_TIMEOUT(!desktop.hasState(window, "_NET_WM_STATE_MAXIMIZED_HORZ") && fillsTheScreen(desktop, window),
                     qPrintable(describe(desktop, window)), Patience);

        // Minimised, and chosen again from the window list: the same page, on the screen.
        desktop.minimise(window);
        QTRY_VERIFY2_WITH_TIMEOUT(!desktop.viewable(window), qPrintable(describe(desktop, window)), Patience);
        desktop.activate(window);
        QTRY_VERIFY2_WITH_TIMEOUT(desktop.viewable(window) && fillsTheScreen(desktop, window), qPrintable(describe(desktop, window)), Patience);
        QCOMPARE(stage.front(), page);
        QVERIFY2(page->isVisible(), "the page shows again");

        QVERIFY2(g_platformWarnings.isEmpty(), qPrintable(g_platformWarnings.join(QLatin1Char('\n'))));
    }

    void windowPaintsTheScreenToItsEdges()
    {
        Desktop desktop;
        QVERIFY(desktop.connected());
        TestRuntime run(m_programFolder.path());
        run.navigator().showShared("frmMenu")->hide();
        run.navigator().openFresh("frmMars3c");
        const xcb_window_t window = xcb_window_t(run.navigator().stage().winId());
        QTRY_VERIFY2_WITH_TIMEOUT(fillsTheScreen(desktop, window), qPrintable(describe(desktop, window)), Patience);
        QTest::qWait(200); // the window paints what the X server exposed

        // The window's last column and row of display pixels look like the ones just inside:
        // painted by the program, not left to what the frame or the desktop had there.
        const QRect client = desktop.client(window);
        const QImage shot = desktop.grab(client);
        QVERIFY(!shot.isNull());
        const auto unlike = [](QRgb a, QRgb b) {
            return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))}) > 96;
        };
        int column = 0, row = 0;
        for (int y = 0; y < shot.height(); ++y)
            column += unlike(shot.pixel(shot.width() - 1, y), shot.pixel(shot.width() - 2, y));
        for (int x = 0; x < shot.width(); ++x)
            row += unlike(shot.pixel(x, shot.height() - 1), shot.pixel(x, shot.height() - 2));
        QVERIFY2(column <= shot.height() / 50 && row <= shot.width() / 50,
                 qPrintable(QStringLiteral("unpainted pixels at the window's edge: %1 in the last column, %2 in the last row")
                                .arg(column).arg(row)));
    }

    void everyWindowCarriesTheProgramsIconAndClass_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::newRow("full-screen window") << QStringLiteral("frmMars3c");
        QTest::newRow("help window of its own") << QStringLiteral("frmHelp2");
    }

    void everyWindowCarriesTheProgramsIconAndClass()
    {
        QFETCH(QString, screen);
        Desktop desktop;
        QVERIFY(desktop.connected());
        TestRuntime run(m_programFolder.path());
        run.navigator().showShared("frmMenu")->hide();
        Screen *shown = run.navigator().openFresh(screen);
        QVERIFY(shown);
        const xcb_window_t window = xcb_window_t(shown->window()->winId());
        QTRY_VERIFY_WITH_TIMEOUT(desktop.viewable(window), Patience);

        // A window manager puts its own icon on a window that has none: the icon must be the program's art.
        const QList<QImage> icons = iconsOf(desktop.values(window, "_NET_WM_ICON"));
        QVERIFY2(!icons.isEmpty(), "the window has an icon");
        // At the sizes docks and title bars ask for, whatever the display scale.
        QList<int> sizes;
        for (const QImage &icon : icons)
            sizes << icon.width();
        std::sort(sizes.begin(), sizes.end());
        QCOMPARE(sizes, QList<int>({16, 24, 32, 48, 64, 128}));
        QImage largest = icons.first();
        for (const QImage &icon : icons)
            if (icon.width() > largest.width())
                largest = icon;
        // Docks and task switchers show it at up to 128 px: a smaller one they blow up, blurred.
        QVERIFY2(largest.width() >= DockIconSize && largest.height() >= DockIconSize,
                 qPrintable(QStringLiteral("the largest icon is %1 x %2 px").arg(largest.width()).arg(largest.height())));
        const QImage art = Stage::programIcon().pixmap(DockIconSize).toImage();
        QVERIFY2(!art.isNull(), "the program's icon is compiled in");
        // Compared at the dock's size, where a blown-up small icon shows its blur.
        QVERIFY2(difference(largest, art, DockIconSize) < 8,
                 qPrintable(QStringLiteral("the %1 px icon differs from the program's art by %2")
                                .arg(largest.width()).arg(difference(largest, art, DockIconSize))));

        // A dock finds the menu entry by the window's class.
        const QList<QByteArray> windowClass = desktop.property(window, "WM_CLASS").split('\0');
        QVERIFY2(windowClass.size() >= 2, "the window has a class");
        QVERIFY2(!startupWMClass().isEmpty(), "the menu entry names the window class");
        QCOMPARE(QString::fromLatin1(windowClass.at(1)), startupWMClass());
    }

    // A box that opens while no window of the program is the active one (Wayland does not
    // always tell, and the child may have clicked elsewhere) belongs to the full-screen window
    // all the same: the manager keeps it above and places it centred over it.
    void messageBoxLiesCentredOverTheFullScreenWindow()
    {
        Desktop desktop;
        QVERIFY(desktop.connected());
        TestRuntime run(m_programFolder.path());
        run.navigator().showShared("frmMenu")->hide();
        QVERIFY(run.navigator().openFresh("frmMars3c"));
        Stage &stage = run.navigator().stage();
        const xcb_window_t window = xcb_window_t(stage.winId());
        QTRY_VERIFY2_WITH_TIMEOUT(fillsTheScreen(desktop, window), qPrintable(describe(desktop, window)), Patience);
        QApplication::setActiveWindow(nullptr);

        QString seen;
        QTimer look;
        QElapsedTimer waited;
        waited.start();
        connect(&look, &QTimer::timeout, this, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box)
                return;
            const xcb_window_t own = xcb_window_t(box->winId());
            const QList<quint32> owner = desktop.values(own, "WM_TRANSIENT_FOR");
            const QPoint offset = desktop.framed(own).center() - desktop.client(window).center();
            const bool placed = desktop.viewable(own) && !owner.isEmpty() && owner.first() == window
                                && std::abs(offset.x()) <= 4 && std::abs(offset.y()) <= TitleBarRoom;
            if (!placed && waited.elapsed() < Patience)
                return;
            seen = placed ? QString()
                          : QStringLiteral("the box (%1) is transient for %2, not %3, and %4, %5 px from the window's centre")
                                .arg(describe(desktop, own)).arg(owner.value(0)).arg(window).arg(offset.x()).arg(offset.y());
            box->accept();
        });
        look.start(20);
        MessageBoxes().show(Messages::Icon::Information, QString(), QStringLiteral("Een bericht."));
        QVERIFY2(seen.isEmpty(), qPrintable(seen));
    }

    void filmPlaysWithoutWarningLines()
    {
        const QString dist = QStringLiteral(KORVALINDE_DIST_DIR);
        if (!QFile::exists(dist + QStringLiteral("/Beeld2/maan.mpeg")))
            QSKIP("the film is made by the asset generator: build the assets first");
        QTemporaryDir runtimeFolder; // as a desktop session has one
        QProcess program;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeFolder.path());
        for (const char *name : {"QT_LOGGING_RULES", "QT_MESSAGE_PATTERN", "QT_QPA_PLATFORM", "QT_SCALE_FACTOR", "KORVALINDE_SCALE"})
            environment.remove(QString::fromLatin1(name));
        program.setProcessEnvironment(environment);
        program.setWorkingDirectory(dist);
        program.setProcessChannelMode(QProcess::MergedChannels);
        program.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--play-film")});
        QVERIFY2(program.waitForFinished(120000), "the film ends");
        const QString output = QString::fromLocal8Bit(program.readAll()).trimmed();
        QVERIFY2(program.exitStatus() == QProcess::NormalExit && program.exitCode() == 0,
                 qPrintable(QStringLiteral("the film did not play (%1): %2").arg(program.exitCode()).arg(output)));
        QVERIFY2(output.isEmpty(), qPrintable(QStringLiteral("the terminal shows:\n") + output));
    }
};

int main(int argc, char *argv[])
{
    if (argc > 1 && qstrcmp(argv[argc - 1], "--play-film") == 0)
        return playFilm(argc - 1, argv);

    // The test's own X server at a desktop size, with a window manager on it.
    QProcess server;
    QProcess windowManager;
    if (QStandardPaths::findExecutable(QStringLiteral("openbox")).isEmpty()) {
        g_skipReason = QStringLiteral("openbox is not installed: no window manager to try the windows under");
    } else if (QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty()) {
        g_skipReason = QStringLiteral("Xvfb is not installed: no X server of the test's own");
    } else {
        server.start(QStringLiteral("Xvfb"), {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-nolisten"),
                                              QStringLiteral("tcp"), QStringLiteral("-screen"), QStringLiteral("0"),
                                              QStringLiteral("%1x%2x24").arg(ScreenWidth).arg(ScreenHeight)});
        QByteArray display;
        while (!display.contains('\n') && server.waitForReadyRead(10000))
            display += server.readAllStandardOutput();
        if (display.trimmed().isEmpty()) {
            g_skipReason = QStringLiteral("Xvfb did not start");
        } else {
            qputenv("DISPLAY", ":" + display.trimmed());
            windowManager.setStandardOutputFile(QProcess::nullDevice());
            windowManager.setStandardErrorFile(QProcess::nullDevice());
            windowManager.start(QStringLiteral("openbox"), {QStringLiteral("--sm-disable")});
            // The manager is there once it names its check window on the root window, and has
            // settled in once it has worked out the work area: the desktop a program meets.
            Desktop desktop;
            bool running = false;
            for (int tries = 0; tries < 100 && desktop.connected() && !running; ++tries) {
                running = !desktop.values(desktop.root(), "_NET_SUPPORTING_WM_CHECK").isEmpty()
                          && !desktop.values(desktop.root(), "_NET_WORKAREA").isEmpty();
                if (!running)
                    QThread::msleep(100);
            }
            if (!running)
                g_skipReason = QStringLiteral("openbox did not start");
        }
    }
    qputenv("QT_QPA_PLATFORM", g_skipReason.isEmpty() ? "xcb" : "offscreen");
    qunsetenv("KORVALINDE_SCALE");
    DisplayScale::applyBeforeApplication();
    int result = 0;
    {
        QApplication application(argc, argv);
        Stage::identifyApplication();
        TestWindowManager test;
        QTEST_SET_MAIN_SOURCE_PATH
        result = QTest::qExec(&test, argc, argv);
    }
    for (QProcess *process : {&windowManager, &server})
        if (process->state() != QProcess::NotRunning) {
            process->terminate();
            process->waitForFinished(5000);
        }
    return result;
}

#include "tst_windowmanager.moc"
