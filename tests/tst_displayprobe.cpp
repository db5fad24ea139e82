// What the display probe reads before Qt starts: the work area, less the frame a window
// manager will put around the window. The test starts its own X server with a small fake
// manager on it, which can answer the frame request at once, lose the first one (as a
// manager that has only just started does), never answer, or not offer the request at all.
#include "framework/displayprobe.h"

#include <QByteArray>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <poll.h>
#include <thread>
#include <xcb/xcb.h>

namespace {

constexpr int ScreenWidth = 1280;
constexpr int ScreenHeight = 1024;
constexpr int PanelHeight = 24; // the work area leaves a panel out at the bottom

QString g_skipReason;

xcb_atom_t internAtom(xcb_connection_t *connection, const char *name)
{
    const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, uint16_t(strlen(name)), name), nullptr), &std::free);
    return reply ? reply->atom : XCB_ATOM_NONE;
}

// A window manager of the least kind: it owns the root's redirection, names itself, sets
// the work area and answers frame requests, as its row of the test tells it.
class FakeWindowManager
{
public:
    enum class Answers { AtOnce, AfterLosingTheFirst, Never, NotOffered };

    FakeWindowManager(Answers answers, QList<quint32> frame) : m_answers(answers), m_frame(std::move(frame))
    {
        m_connection = xcb_connect(nullptr, nullptr);
        m_root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;
        m_request = internAtom(m_connection, "_NET_REQUEST_FRAME_EXTENTS");
        m_extents = internAtom(m_connection, "_NET_FRAME_EXTENTS");
        const uint32_t redirect = XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT;
        xcb_change_window_attributes(m_connection, m_root, XCB_CW_EVENT_MASK, &redirect);
        m_check = xcb_generate_id(m_connection);
        xcb_create_window(m_connection, XCB_COPY_FROM_PARENT, m_check, m_root, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                          XCB_COPY_FROM_PARENT, 0, nullptr);
        const QList<xcb_atom_t> supported = answers == Answers::NotOffered
                                                ? QList<xcb_atom_t>{internAtom(m_connection, "_NET_WORKAREA")}
                                                : QList<xcb_atom_t>{internAtom(m_connection, "_NET_WORKAREA"), m_request};
        const quint32 workArea[] = {0, 0, ScreenWidth, ScreenHeight - PanelHeight};
        const quint32 desktop = 0;
        setRootProperty("_NET_SUPPORTING_WM_CHECK", XCB_ATOM_WINDOW, 1, &m_check);
        setRootProperty("_NET_SUPPORTED", XCB_ATOM_ATOM, uint32_t(supported.size()), supported.constData());
        setRootProperty("_NET_WORKAREA", XCB_ATOM_CARDINAL, 4, workArea);
        setRootProperty("_NET_CURRENT_DESKTOP", XCB_ATOM_CARDINAL, 1, &desktop);
        // A round trip: everything above is in place before the probe looks.
        free(xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr));
        m_loop = std::thread([this] { answerRequests(); });
    }

    ~FakeWindowManager()
    {
        m_stop = true;
        m_loop.join();
        // Root properties outlive their client: the next row starts on a bare desktop.
        for (const char *name : {"_NET_SUPPORTING_WM_CHECK", "_NET_SUPPORTED", "_NET_WORKAREA", "_NET_CURRENT_DESKTOP"})
            xcb_delete_property(m_connection, m_root, internAtom(m_connection, name));
        free(xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr));
        xcb_disconnect(m_connection);
    }

    int requestsSeen() const { return m_requests; }

private:
    void setRootProperty(const char *name, xcb_atom_t type, uint32_t count, const void *values)
    {
        xcb_change_property(m_connection, XCB_PROP_MODE_REPLACE, m_root, internAtom(m_connection, name), type, 32, count, values);
    }

    void answerRequests()
    {
        while (!m_stop) {
            pollfd descriptor{xcb_get_file_descriptor(m_connection), POLLIN, 0};
            poll(&descriptor, 1, 20);
            while (xcb_generic_event_t *event = xcb_poll_for_event(m_connection)) {
                const auto *message = reinterpret_cast<const xcb_client_message_event_t *>(event);
                if ((event->response_type & 0x7f) == XCB_CLIENT_MESSAGE && message->type == m_request) {
                    const int seen = ++m_requests;
                    if (m_answers == Answers::AtOnce || (m_answers == Answers::AfterLosingTheFirst && seen > 1)) {
                        xcb_change_property(m_connection, XCB_PROP_MODE_REPLACE, message->window, m_extents, XCB_ATOM_CARDINAL, 32,
                                            uint32_t(m_frame.size()), m_frame.constData());
                        xcb_flush(m_connection);
                    }
                }
                free(event);
            }
        }
    }

    Answers m_answers;
    QList<quint32> m_frame;
    xcb_connection_t *m_connection = nullptr;
    xcb_window_t m_root = 0;
    xcb_window_t m_check = 0;
    xcb_atom_t m_request = XCB_ATOM_NONE;
    xcb_atom_t m_extents = XCB_ATOM_NONE;
    std::atomic<bool> m_stop = false;
    std::atomic<int> m_requests = 0;
    std::thread m_loop;
};

} // namespace

Q_DECLARE_METATYPE(FakeWindowManager::Answers)

class TestDisplayProbe : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        if (!g_skipReason.isEmpty())
            QSKIP(qPrintable(g_skipReason));
    }

    void withoutWindowManagerTheWholeScreen()
    {
        QCOMPARE(DisplayProbe::availableSize().value_or(QSize()), QSize(ScreenWidth, ScreenHeight));
    }

    void frameComesOutOfTheWorkArea_data()
    {
        QTest::addColumn<FakeWindowManager::Answers>("answers");
        QTest::addColumn<QSize>("available");
        QTest::addColumn<int>("requests");
        // A frame of 2 px at the sides, a title bar of 30 and a border of 4 at the bottom.
        const QSize inside(ScreenWidth - 4, ScreenHeight - PanelHeight - 34);
        const QSize workArea(ScreenWidth, ScreenHeight - PanelHeight);
        QTest::newRow("answers at once") << FakeWindowManager::Answers::AtOnce << inside << 1;
        QTest::newRow("loses the first request") << FakeWindowManager::Answers::AfterLosingTheFirst << inside << 2;
        // Asked again and again for a second, then the page takes the whole work area.
        QTest::newRow("never answers") << FakeWindowManager::Answers::Never << workArea << -1;
        // Not asked at all: no wait at start-up for an answer that cannot come.
        QTest::newRow("does not offer the request") << FakeWindowManager::Answers::NotOffered << workArea << 0;
    }

    void frameComesOutOfTheWorkArea()
    {
        QFETCH(FakeWindowManager::Answers, answers);
        QFETCH(QSize, available);
        QFETCH(int, requests);
        FakeWindowManager manager(answers, {2, 2, 30, 4});
        QCOMPARE(DisplayProbe::availableSize().value_or(QSize()), available);
        if (requests >= 0)
            QCOMPARE(manager.requestsSeen(), requests);
        else
            QVERIFY2(manager.requestsSeen() > 2, qPrintable(QStringLiteral("a manager that keeps silent is asked again, not %1 times").arg(manager.requestsSeen())));
    }
};

int main(int argc, char *argv[])
{
    // The test's own X server, with nothing on it; it keeps its state between the rows, when
    // no client is connected.
    QProcess server;
    if (QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty()) {
        g_skipReason = QStringLiteral("Xvfb is not installed: no X server of the test's own");
    } else {
        server.start(QStringLiteral("Xvfb"), {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-noreset"), QStringLiteral("-nolisten"),
                                              QStringLiteral("tcp"), QStringLiteral("-screen"), QStringLiteral("0"),
                                              QStringLiteral("%1x%2x24").arg(ScreenWidth).arg(ScreenHeight)});
        QByteArray display;
        while (!display.contains('\n') && server.waitForReadyRead(10000))
            display += server.readAllStandardOutput();
        if (display.trimmed().isEmpty())
            g_skipReason = QStringLiteral("Xvfb did not start");
        else
            qputenv("DISPLAY", ":" + display.trimmed());
    }
    // The probe runs before any application object exists; the test needs none either.
    qunsetenv("QT_QPA_PLATFORM");
    TestDisplayProbe test;
    QTEST_SET_MAIN_SOURCE_PATH
    const int result = QTest::qExec(&test, argc, argv);
    if (server.state() != QProcess::NotRunning) {
        server.terminate();
        server.waitForFinished(5000);
    }
    return result;
}

#include "tst_displayprobe.moc"
