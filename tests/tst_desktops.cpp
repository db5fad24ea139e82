// The program on desktops of its own making, each started by the test: a headless Wayland
// compositor (weston) in the test's own runtime folder, and an X server with openbox that
// keeps its frame to itself until a window is mapped (as KWin and i3 do) and has a panel, and
// one where a panel comes or the window is made smaller after start.
// Each desktop gets a child process of this test, which runs the program's start there and
// says on standard error what was wrong; the test skips a desktop that is not installed.

#include "base/messages.h"
#include "base/units.h"
#include "controls/picturebox.h"
#include "explorer/lensview.h"
#include "explorer/magnifierscreen.h"
#include "framework/displayscale.h"
#include "framework/fittedstart.h"
#include "framework/stage.h"
#include "support/testruntime.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <xcb/xcb.h>

namespace {

constexpr int ScreenWidth = 1920;
constexpr int ScreenHeight = 1080;
constexpr int PanelHeight = 48;
constexpr const char *ChildVariable = "KORVALINDE_DESKTOP_CHILD";
constexpr const char *ShrinkVariable = "KORVALINDE_DESKTOP_SHRINK";

// What a child found wrong, one line each; it exits 1 when there is any.
QStringList g_faults;

void fault(const QString &text)
{
    g_faults << text;
}

bool pageFits(const QWidget &stage)
{
    const QSize design = Units::designArea().size();
    if (stage.width() >= design.width() && stage.height() >= design.height())
        return true;
    fault(QStringLiteral("a page of %1 x %2 in a window of %3 x %4")
              .arg(design.width()).arg(design.height()).arg(stage.width()).arg(stage.height()));
    return false;
}

// The child on Wayland: the page fits the window the compositor gives, the smaller screens
// lie centred over it, and the lens shows the photo.
int waylandChild(int argc, char **argv)
{
    QApplication application(argc, argv);
    Stage::identifyApplication();
    if (QGuiApplication::platformName() != QLatin1String("wayland"))
        fault(QStringLiteral("the program runs on %1, not Wayland").arg(QGuiApplication::platformName()));
    TestRuntime run(QStringLiteral(KORVALINDE_DIST_DIR));
    run.navigator().showShared("frmMenu")->hide();
    auto *magnifier = qobject_cast<MagnifierScreen *>(run.navigator().openFresh("frmMars1"));
    Stage &stage = run.navigator().stage();
    if (!magnifier || !QTest::qWaitForWindowExposed(&stage, 10000)) {
        fault(QStringLiteral("the magnifier page does not show"));
        return 1;
    }
    QTest::qWait(300); // the compositor's configure of the full-screen size
    pageFits(stage);
    if (stage.size() != stage.screen()->size())
        fault(QStringLiteral("the window is %1 x %2 on a screen of %3 x %4")
                  .arg(stage.width()).arg(stage.height()).arg(stage.screen()->size().width()).arg(stage.screen()->size().height()));

    // The lens enlarges the photo: its middle shows the photo's middle.
    auto *photo = magnifier->controlAs<PictureBox>(QStringLiteral("imgForm"));
    const QPoint centre(photo->width() / 2, photo->height() / 2);
    struct Fixed : PointerSource
    {
        QPoint at;
        QPoint position() const override { return at; }
    };
    auto pointer = std::make_unique<Fixed>();
    pointer->at = photo->mapToGlobal(centre);
    magnifier->setPointerSource(std::move(pointer));
    magnifier->movePointerOver(QStringLiteral("imgForm"), centre);
    run.clock().advance(100);
    const QImage shown = photo->grab().toImage();
    const QColor expected = shown.pixelColor((QPointF(centre) * shown.devicePixelRatio()).toPoint());
    const QImage lens = magnifier->lensView()->grab(magnifier->lensView()->contentsRect()).toImage();
    const QColor seen = lens.pixelColor((QPointF(75, 75) * lens.devicePixelRatio()).toPoint());
    if (expected.value() < 40 || qAbs(seen.value() - expected.value()) > 40)
        fault(QStringLiteral("the lens shows %1 where the photo is %2").arg(seen.name(), expected.name()));

    // The glossary's help and the splash lie in front in the full-screen window, centred on its
    // black, where no compositor can put them under it or elsewhere.
    magnifier->clickControl(QStringLiteral("imgVerder"));
    Screen *page = run.navigator().openFresh("frmMars3c");
    page->clickControl(QStringLiteral("imgInfo1"));
    run.front()->clickControl(QStringLiteral("imgHelp"));
    const auto liesCentredInFront = [&stage](Screen *small, const char *name) {
        if (!small || small->isWindow() || small->window() != &stage || stage.front() != small)
            fault(QStringLiteral("%1 is not in front in the full-screen window").arg(QLatin1String(name)));
        else if (small->geometry().center() != stage.rect().center() || small->size() == stage.size())
            fault(QStringLiteral("%1 is not centred on the full-screen window").arg(QLatin1String(name)));
    };
    liesCentredInFront(run.front(), "the help");
    liesCentredInFront(run.navigator().showShared("frmIntro"), "the splash");

    // A message box is a window of its own that belongs to the full-screen window, so that the
    // compositor keeps it above and over it, also when no window of the program is active.
    QApplication::setActiveWindow(nullptr);
    bool looked = false;
    QTimer::singleShot(0, &stage, [&stage, &looked] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !QTest::qWaitForWindowExposed(box, 10000))
            fault(QStringLiteral("the message box does not show"));
        else if (box->windowHandle()->transientParent() != stage.windowHandle())
            fault(QStringLiteral("the message box does not belong to the full-screen window"));
        looked = true;
        if (box)
            box->accept();
    });
    MessageBoxes().show(Messages::Icon::Information, QString(), QStringLiteral("Een bericht."));
    if (!looked)
        fault(QStringLiteral("the message box was not looked at"));
    return g_faults.isEmpty() ? 0 : 1;
}

// The child under a manager that does not tell its frame beforehand: the start fits the scale
// to the room the window really got, starting afresh where the estimate was too large.
int fittedStartChild(int argc, char **argv)
{
    DisplayScale::applyBeforeApplication();
    int refits = 0;
    const int result = FittedStart::exec(argc, argv, [&refits](QApplication &, const FittedStart::Fit &fit) -> std::optional<int> {
        Stage stage;
        if (!fit(stage)) {
            ++refits;
            return std::nullopt;
        }
        pageFits(stage);
        if (refits == 0)
            fault(QStringLiteral("the estimate fitted at once: the manager told its frame after all"));
        return g_faults.isEmpty() ? 0 : 1;
    });
    return result;
}

// A client of the test's own X server: the panel, and the window manager's list of what it supports.
class X11
{
public:
    // On the display of the environment; the process's own without one.
    explicit X11(const QProcessEnvironment &environment = {})
        : m_connection(xcb_connect(environment.contains(QStringLiteral("DISPLAY"))
                                       ? environment.value(QStringLiteral("DISPLAY")).toLocal8Bit().constData()
                                       : nullptr,
                                   nullptr))
    {
        if (!xcb_connection_has_error(m_connection))
            m_root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;
    }
    ~X11() { xcb_disconnect(m_connection); }
    bool connected() const { return m_root != 0; }

    xcb_atom_t atom(const char *name) const
    {
        std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> answer(
            xcb_intern_atom_reply(m_connection, xcb_intern_atom(m_connection, 0, uint16_t(std::strlen(name)), name), nullptr),
            &std::free);
        return answer ? answer->atom : XCB_ATOM_NONE;
    }
    QList<quint32> values(xcb_window_t window, const char *property) const
    {
        std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> answer(
            xcb_get_property_reply(m_connection,
                                   xcb_get_property(m_connection, 0, window, atom(property), XCB_GET_PROPERTY_TYPE_ANY, 0, 4096),
                                   nullptr),
            &std::free);
        if (!answer || answer->format != 32)
            return {};
        const auto *data = static_cast<const quint32 *>(xcb_get_property_value(answer.get()));
        return QList<quint32>(data, data + xcb_get_property_value_length(answer.get()) / 4);
    }
    // The manager no longer lists the frame request: the program cannot ask it beforehand.
    void hideFrameRequest() const
    {
        QList<quint32> supported = values(m_root, "_NET_SUPPORTED");
        supported.removeAll(atom("_NET_REQUEST_FRAME_EXTENTS"));
        xcb_change_property(m_connection, XCB_PROP_MODE_REPLACE, m_root, atom("_NET_SUPPORTED"), XCB_ATOM_ATOM, 32,
                            uint32_t(supported.size()), supported.constData());
        xcb_flush(m_connection);
    }
    // A panel along the bottom edge, which the manager leaves out of the work area.
    xcb_window_t addPanel() const
    {
        const xcb_window_t panel = xcb_generate_id(m_connection);
        xcb_create_window(m_connection, XCB_COPY_FROM_PARENT, panel, m_root, 0, ScreenHeight - PanelHeight, ScreenWidth,
                          PanelHeight, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, 0, nullptr);
        const quint32 dock = atom("_NET_WM_WINDOW_TYPE_DOCK");
        xcb_change_property(m_connection, XCB_PROP_MODE_REPLACE, panel, atom("_NET_WM_WINDOW_TYPE"), XCB_ATOM_ATOM, 32, 1, &dock);
        const quint32 strut[12] = {0, 0, 0, PanelHeight, 0, 0, 0, 0, 0, 0, 0, ScreenWidth - 1};
        xcb_change_property(m_connection, XCB_PROP_MODE_REPLACE, panel, atom("_NET_WM_STRUT_PARTIAL"), XCB_ATOM_CARDINAL, 32, 12, strut);
        xcb_map_window(m_connection, panel);
        xcb_flush(m_connection);
        return panel;
    }
    // Maps the window afresh, for a manager that missed it while it was starting.
    void remap(xcb_window_t window) const
    {
        xcb_unmap_window(m_connection, window);
        xcb_map_window(m_connection, window);
        xcb_flush(m_connection);
    }
    // The window's size on the display.
    QSize size(xcb_window_t window) const
    {
        std::unique_ptr<xcb_get_geometry_reply_t, decltype(&std::free)> geometry(
            xcb_get_geometry_reply(m_connection, xcb_get_geometry(m_connection, window), nullptr), &std::free);
        return geometry ? QSize(geometry->width, geometry->height) : QSize();
    }
    // Asks for the window to be made smaller, as a desktop's own tools can.
    void shrink(xcb_window_t window, int by) const
    {
        const QSize now = size(window);
        if (now.isEmpty())
            return;
        const uint32_t size[] = {uint32_t(now.width() - by), uint32_t(now.height() - by)};
        xcb_configure_window(m_connection, window, XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT, size);
        xcb_flush(m_connection);
    }
    QList<quint32> workArea() const { return values(m_root, "_NET_WORKAREA"); }
    bool managerRunning() const { return !values(m_root, "_NET_SUPPORTING_WM_CHECK").isEmpty() && !workArea().isEmpty(); }

private:
    xcb_connection_t *m_connection;
    xcb_window_t m_root = 0;
};

// The child that gets smaller after start (a panel that comes, or the desktop shrinks the
// window): the scale follows at once, no page is ever painted cut, and the page in front stays.
int refitChild(int argc, char **argv)
{
    DisplayScale::applyBeforeApplication();
    const QByteArray how = qgetenv(ShrinkVariable);
    return FittedStart::exec(argc, argv, [&how](QApplication &, const FittedStart::Fit &fit) -> std::optional<int> {
        TestRuntime run(QStringLiteral(KORVALINDE_DIST_DIR));
        Stage &stage = run.navigator().stage();
        if (!fit(stage))
            return std::nullopt;
        run.navigator().showShared("frmMenu")->hide();
        Screen *page = run.navigator().openFresh("frmMars3c");
        if (!page || !QTest::qWaitForWindowExposed(&stage, 10000)) {
            fault(QStringLiteral("the page does not show"));
            return 1;
        }
        QTest::qWait(300);
        const QSize design = Units::designArea().size();
        struct CutPages : QObject
        {
            QSize design;
            QList<QSize> seen;
            bool eventFilter(QObject *watched, QEvent *event) override
            {
                const QSize size = static_cast<QWidget *>(watched)->size();
                if (event->type() == QEvent::Paint && (size.width() < design.width() || size.height() < design.height()))
                    seen << size;
                return false;
            }
        } cut;
        cut.design = design;
        page->installEventFilter(&cut);
        // A window of its own keeps its layout: it grows or shrinks on the display instead.
        Screen *help = run.navigator().openFresh("frmHelp2");
        if (!help || !help->isWindow() || !QTest::qWaitForWindowExposed(help, 10000)) {
            fault(QStringLiteral("the help window does not show"));
            return 1;
        }
        const QSize helpSize = help->size();
        const qreal before = stage.devicePixelRatioF();
        const int dpi = stage.logicalDpiY(); // the style's sizes (a radio button's circle) follow it
        X11 x11;
        if (how == "panel")
            x11.addPanel();
        else
            x11.shrink(xcb_window_t(stage.winId()), 150);
        if (!QTest::qWaitFor([&] { return stage.devicePixelRatioF() < before; }, 10000))
            fault(QStringLiteral("the scale stays %1 in a window of %2 x %3").arg(before).arg(stage.width()).arg(stage.height()));
        QTest::qWait(300);
        pageFits(stage);
        if (stage.front() != page || page->size() != stage.size())
            fault(QStringLiteral("the page in front did not stay, covering the window"));
        const QSize helpShown = (QSizeF(helpSize) * stage.devicePixelRatioF()).toSize();
        QTest::qWaitFor([&] { return (x11.size(xcb_window_t(help->winId())) - helpShown).width() == 0; }, 5000);
        const QSize shown = x11.size(xcb_window_t(help->winId()));
        if (stage.logicalDpiY() != dpi)
            fault(QStringLiteral("the logical DPI went from %1 to %2").arg(dpi).arg(stage.logicalDpiY()));
        if (help->size() != helpSize || std::abs(shown.width() - helpShown.width()) > 1 || std::abs(shown.height() - helpShown.height()) > 1)
            fault(QStringLiteral("the help window of %1 x %2 became %3 x %4, %5 x %6 on the display")
                      .arg(helpSize.width()).arg(helpSize.height()).arg(help->width()).arg(help->height())
                      .arg(shown.width()).arg(shown.height()));
        for (const QSize &size : std::as_const(cut.seen))
            fault(QStringLiteral("a cut page of %1 x %2 was painted").arg(size.width()).arg(size.height()));
        return g_faults.isEmpty() ? 0 : 1;
    });
}

// Starts a process and stops it again when the test is done with it.
struct Started
{
    QProcess process;
    ~Started()
    {
        if (process.state() != QProcess::NotRunning) {
            process.terminate();
            if (!process.waitForFinished(5000))
                process.kill();
        }
    }
};

// Runs this test's own executable as the child of a desktop; its standard error on failure.
QString runChild(const char *kind, const QProcessEnvironment &environment, int *exitCode)
{
    QProcess child;
    QProcessEnvironment childEnvironment = environment;
    childEnvironment.insert(QString::fromLatin1(ChildVariable), QString::fromLatin1(kind));
    child.setProcessEnvironment(childEnvironment);
    child.setProcessChannelMode(QProcess::SeparateChannels);
    child.start(QCoreApplication::applicationFilePath(), {});
    if (!child.waitForFinished(60000)) {
        child.kill();
        child.waitForFinished();
        *exitCode = -1;
        return QStringLiteral("the child did not finish: ") + QString::fromLocal8Bit(child.readAllStandardError());
    }
    *exitCode = child.exitStatus() == QProcess::NormalExit ? child.exitCode() : -1;
    return QString::fromLocal8Bit(child.readAllStandardError());
}

} // namespace

class TestDesktops : public QObject
{
    Q_OBJECT

private slots:
    void startsOnAHeadlessWaylandCompositor()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("weston")).isEmpty())
            QSKIP("weston is not installed: no Wayland compositor to start the program under");
        const QString plugin = QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platforms/libqwayland-generic.so");
        if (!QFile::exists(plugin))
            QSKIP("Qt's Wayland plugin (qt6-wayland) is not installed");
        QTemporaryDir runtime; // the compositor's and the program's runtime folder, 0700
        QVERIFY(runtime.isValid());
        const QString socket = QStringLiteral("korvalinde-test");
        Started weston;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
        environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
        weston.process.setProcessEnvironment(environment);
        weston.process.setStandardOutputFile(QProcess::nullDevice());
        weston.process.setStandardErrorFile(runtime.filePath(QStringLiteral("weston.log")));
        weston.process.start(QStringLiteral("weston"),
                             {QStringLiteral("--backend=headless-backend.so"), QStringLiteral("--use-pixman"),
                              QStringLiteral("--socket=") + socket, QStringLiteral("--width=%1").arg(ScreenWidth),
                              QStringLiteral("--height=%1").arg(ScreenHeight), QStringLiteral("--idle-time=0")});
        QVERIFY2(weston.process.waitForStarted(10000), "weston starts");
        QTRY_VERIFY2_WITH_TIMEOUT(QFile::exists(runtime.filePath(socket)), "weston opens its socket", 20000);

        environment.insert(QStringLiteral("WAYLAND_DISPLAY"), socket);
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland"));
        environment.remove(QStringLiteral("DISPLAY"));
        int exitCode = 0;
        const QString report = runChild("wayland", environment, &exitCode);
        QVERIFY2(exitCode == 0, qPrintable(report));
    }

    void pageFitsWhenTheManagerTellsItsFrameOnlyAfterMapping()
    {
        Started server;
        Started manager;
        QProcessEnvironment environment;
        startOpenbox(server, manager, environment);
        if (QTest::currentTestFailed() || environment.isEmpty())
            return;
        X11 x11(environment);
        const QList<quint32> whole = x11.workArea();
        const xcb_window_t panel = x11.addPanel();
        if (!QTest::qWaitFor([&x11, &whole] { return x11.workArea() != whole; }, 5000))
            x11.remap(panel);
        QTRY_VERIFY2_WITH_TIMEOUT(x11.workArea() != whole, "the panel comes out of the work area", 20000);
        x11.hideFrameRequest();

        int exitCode = 0;
        const QString report = runChild("fitted", environment, &exitCode);
        QVERIFY2(exitCode == 0, qPrintable(report));
    }

    void pageRefitsWhenTheWindowShrinksAfterStart_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("a panel comes") << QStringLiteral("panel");
        QTest::newRow("the desktop makes the window smaller") << QStringLiteral("window");
    }

    void pageRefitsWhenTheWindowShrinksAfterStart()
    {
        QFETCH(QString, how);
        Started server;
        Started manager;
        QProcessEnvironment environment;
        startOpenbox(server, manager, environment);
        if (QTest::currentTestFailed() || environment.isEmpty())
            return;
        environment.insert(QString::fromLatin1(ShrinkVariable), how);
        int exitCode = 0;
        const QString report = runChild("refit", environment, &exitCode);
        QVERIFY2(exitCode == 0, qPrintable(report));
        // The change of scale leaves the terminal quiet.
        QVERIFY2(!report.contains(QLatin1String("QHighDpiScaling")), qPrintable(report));
    }

private:
    // An X server of the test's own with openbox on it; the environment of a program there
    // (empty when the test skipped).
    static void startOpenbox(Started &server, Started &manager, QProcessEnvironment &environment)
    {
        if (QStandardPaths::findExecutable(QStringLiteral("openbox")).isEmpty()
            || QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty())
            QSKIP("openbox or Xvfb is not installed: no window manager to try the window under");
        server.process.start(QStringLiteral("Xvfb"), {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-nolisten"),
                                                      QStringLiteral("tcp"), QStringLiteral("-screen"), QStringLiteral("0"),
                                                      QStringLiteral("%1x%2x24").arg(ScreenWidth).arg(ScreenHeight)});
        QByteArray display;
        while (!display.contains('\n') && server.process.waitForReadyRead(10000))
            display += server.process.readAllStandardOutput();
        QVERIFY2(!display.trimmed().isEmpty(), "Xvfb starts");
        QProcessEnvironment started = QProcessEnvironment::systemEnvironment();
        started.insert(QStringLiteral("DISPLAY"), QString::fromLatin1(":" + display.trimmed()));
        X11 x11(started);
        QVERIFY(x11.connected());
        manager.process.setProcessEnvironment(started);
        manager.process.setStandardOutputFile(QProcess::nullDevice());
        manager.process.setStandardErrorFile(QProcess::nullDevice());
        manager.process.start(QStringLiteral("openbox"), {QStringLiteral("--sm-disable")});
        QTRY_VERIFY2_WITH_TIMEOUT(x11.managerRunning(), "openbox starts", 20000);
        started.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        started.remove(QStringLiteral("KORVALINDE_SCALE"));
        environment = started;
    }
};

int main(int argc, char *argv[])
{
    QGuiApplication::setAttribute(Qt::AA_Use96Dpi, true);
    const QByteArray child = qgetenv(ChildVariable);
    if (!child.isEmpty()) {
        const int result = child == "wayland" ? waylandChild(argc, argv)
                           : child == "refit" ? refitChild(argc, argv)
                                              : fittedStartChild(argc, argv);
        for (const QString &line : std::as_const(g_faults))
            std::fprintf(stderr, "%s\n", qPrintable(line));
        return result;
    }
    QGuiApplication::setAttribute(Qt::AA_Use96Dpi, true);
    QCoreApplication application(argc, argv);
    TestDesktops test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_desktops.moc"
