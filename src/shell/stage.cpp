#include "stage.h"

#include "screen.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QStyle>
#include <QSvgRenderer>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <ranges>
#include <xcb/randr.h>
#include <xcb/xcb.h>

namespace {

template<typename T>
using Reply = std::unique_ptr<T, decltype(&std::free)>;

template<typename T>
Reply<T> reply(T *value)
{
    return Reply<T>(value, &std::free);
}

// Qt's own connection to the X server, when the program runs on X11: what the window
// manager did with the window is read from there, in the display's own pixels.
struct X11
{
    xcb_connection_t *connection = nullptr;
    xcb_screen_t *screen = nullptr;

    static std::optional<X11> get()
    {
        auto *x11 = qApp ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
        if (!x11 || !x11->connection())
            return std::nullopt;
        xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(x11->connection())).data;
        if (!screen)
            return std::nullopt;
        return X11{x11->connection(), screen};
    }

    xcb_atom_t atom(const char *name) const
    {
        const auto answer = reply(xcb_intern_atom_reply(
            connection, xcb_intern_atom(connection, 0, uint16_t(strlen(name)), name), nullptr));
        return answer ? answer->atom : XCB_ATOM_NONE;
    }

    // The 32-bit values of a window's property; empty when the window or the property is not there.
    QList<quint32> values(xcb_window_t window, const char *property) const
    {
        const auto answer = reply(xcb_get_property_reply(
            connection, xcb_get_property(connection, 0, window, atom(property), XCB_GET_PROPERTY_TYPE_ANY, 0, 4096),
            nullptr));
        if (!answer || answer->format != 32)
            return {};
        const auto *data = static_cast<const quint32 *>(xcb_get_property_value(answer.get()));
        return QList<quint32>(data, data + xcb_get_property_value_length(answer.get()) / 4);
    }

    // A window manager that follows the desktop conventions names a window of its own, which names itself.
    bool windowManagerRunning() const
    {
        const QList<quint32> check = values(screen->root, "_NET_SUPPORTING_WM_CHECK");
        return !check.isEmpty() && values(check.first(), "_NET_SUPPORTING_WM_CHECK").value(0) == check.first();
    }

    // The primary monitor (or the first), less the desktop's panels.
    QRect workArea() const
    {
        QRect monitor(0, 0, screen->width_in_pixels, screen->height_in_pixels);
        const auto monitors = reply(xcb_randr_get_monitors_reply(
            connection, xcb_randr_get_monitors(connection, screen->root, 1), nullptr));
        if (monitors) {
            bool first = true;
            for (auto it = xcb_randr_get_monitors_monitors_iterator(monitors.get()); it.rem; xcb_randr_monitor_info_next(&it)) {
                if (first || it.data->primary)
                    monitor = QRect(it.data->x, it.data->y, it.data->width, it.data->height);
                if (it.data->primary)
                    break;
                first = false;
            }
        }
        const QList<quint32> areas = values(screen->root, "_NET_WORKAREA");
        const qsizetype desktop = 4 * values(screen->root, "_NET_CURRENT_DESKTOP").value(0);
        if (areas.size() >= desktop + 4) {
            const QRect area(int(areas.at(desktop)), int(areas.at(desktop + 1)), int(areas.at(desktop + 2)),
                             int(areas.at(desktop + 3)));
            if (const QRect available = monitor.intersected(area); !available.isEmpty())
                return available;
        }
        return monitor;
    }

    // What the window manager's frame adds around the window on each side.
    QMargins frameExtents(xcb_window_t window) const
    {
        const QList<quint32> extents = values(window, "_NET_FRAME_EXTENTS"); // left, right, top, bottom
        if (extents.size() < 4)
            return {};
        return QMargins(int(extents.at(0)), int(extents.at(2)), int(extents.at(1)), int(extents.at(3)));
    }

    // Whether the window manager gives the window the screen when it is maximised. Some only
    // mark a window maximised when its hints allow no maximise button.
    bool windowManagerMaximises(xcb_window_t window) const
    {
        const QList<quint32> actions = values(window, "_NET_WM_ALLOWED_ACTIONS");
        if (actions.isEmpty())
            return true;
        return actions.contains(atom("_NET_WM_ACTION_MAXIMIZE_HORZ")) && actions.contains(atom("_NET_WM_ACTION_MAXIMIZE_VERT"));
    }

    // Qt asks the window manager to size the window in steps of the scale's whole display
    // pixels, which would leave a row or column of the desktop beside a window that is to
    // fill the work area: the window asks for any size instead.
    void allowEverySize(xcb_window_t window) const
    {
        enum : quint32 { BaseSize = 1 << 8, SizeSteps = 1 << 6 };
        const xcb_atom_t hints = XCB_ATOM_WM_NORMAL_HINTS;
        const auto answer = reply(xcb_get_property_reply(
            connection, xcb_get_property(connection, 0, window, hints, XCB_ATOM_WM_SIZE_HINTS, 0, 18), nullptr));
        if (!answer || answer->format != 32 || xcb_get_property_value_length(answer.get()) < 4)
            return;
        const auto *data = static_cast<const quint32 *>(xcb_get_property_value(answer.get()));
        QList<quint32> values(data, data + xcb_get_property_value_length(answer.get()) / 4);
        if (!(values[0] & (BaseSize | SizeSteps)))
            return;
        values[0] &= ~(BaseSize | SizeSteps);
        xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, hints, XCB_ATOM_WM_SIZE_HINTS, 32,
                            uint32_t(values.size()), values.constData());
    }

    void place(xcb_window_t window, const QRect &rect) const
    {
        const quint32 geometry[] = {quint32(rect.x()), quint32(rect.y()), quint32(rect.width()), quint32(rect.height())};
        xcb_configure_window(connection, window,
                             XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y | XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT,
                             geometry);
        xcb_flush(connection);
    }

    void fillWithBlack(xcb_window_t window) const
    {
        const quint32 black = screen->black_pixel;
        xcb_change_window_attributes(connection, window, XCB_CW_BACK_PIXEL, &black);
    }
};

const QString IconResource = QStringLiteral(":/icons/example.veldak.korvalinde.svg");

} // namespace

Stage::Stage() : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("stage"));
    // Every screen paints all of its own rectangle; black shows only for a moment while the
    // window is being resized.
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::black);
    setPalette(palette);
    setAutoFillBackground(true);
    // Tool tips show even when no window manager has made the window the active one.
    setAttribute(Qt::WA_AlwaysShowToolTips);
    if (qApp)
        qApp->installNativeEventFilter(this);
}

Stage::~Stage()
{
    if (qApp)
        qApp->removeNativeEventFilter(this);
}

void Stage::identifyApplication()
{
    QGuiApplication::setApplicationName(QStringLiteral("Korvalinde"));
    QGuiApplication::setDesktopFileName(QStringLiteral("example.veldak.korvalinde"));
    QGuiApplication::setWindowIcon(programIcon());
}

QIcon Stage::programIcon()
{
    QSvgRenderer renderer(IconResource);
    QIcon icon;
    if (!renderer.isValid())
        return icon;
    for (const int size : {16, 24, 32, 48, 64, 128}) {
        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        renderer.render(&painter);
        painter.end();
        icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}

void Stage::present(Screen *screen)
{
    if (screen->parentWidget() != this)
        screen->setParent(this);
    screen->installEventFilter(this); // installed once: Qt keeps a filter only once
    screen->setGeometry(rect());
    screen->show();
    screen->raise();
    if (!isVisible())
        showOnDisplay();
    followFront();
    raise();
    activateWindow();
}

void Stage::showOnDisplay()
{
    const std::optional<X11> x11 = X11::get();
    const bool managed = x11 && x11->windowManagerRunning();
    // Shown again after it hid, the window starts afresh, also when the child had maximised it.
    if (managed)
        setWindowState(Qt::WindowNoState);
    if (QScreen *display = QGuiApplication::primaryScreen()) {
        const QRect available = display->availableGeometry();
        // Under a window manager the window fills the work area itself once it is framed
        // (see fillWorkArea): until then it asks for a size that leaves room for any frame.
        // Without one, it is given the whole screen at once.
        const int margin = available.height() / 16;
        setGeometry(managed ? available.marginsRemoved(QMargins(margin, margin, margin, margin)) : available);
    }
    if (x11)
        // At a fractional scale the window's last column or row of display pixels may lie
        // outside what Qt paints: that strip shows the window's black, not the desktop.
        x11->fillWithBlack(winId());
    m_fillsWorkArea = managed;
    if (managed) {
        show();
        return;
    }
    showMaximized();
    if (x11)
        // The screen to its last pixel, which a size in whole logical pixels may miss.
        x11->place(winId(), x11->workArea());
}

void Stage::fillWorkArea()
{
    const std::optional<X11> x11 = X11::get();
    if (!m_fillsWorkArea || !x11 || !isVisible() || (windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen)))
        return;
    // The window manager's frame (title bar and borders) comes out of the work area, so
    // that all of it stays on the screen.
    x11->allowEverySize(winId());
    x11->place(winId(), x11->workArea().marginsRemoved(x11->frameExtents(winId())));
}

void Stage::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::WindowStateChange) {
        const Qt::WindowStates before = static_cast<QWindowStateChangeEvent *>(event)->oldState();
        if (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) {
            m_fillsWorkArea = false;
        } else if ((before & (Qt::WindowMaximized | Qt::WindowFullScreen)) && !(windowState() & Qt::WindowMinimized)) {
            // Restored after the child maximised it: back to the whole work area, frame included.
            m_fillsWorkArea = true;
            QMetaObject::invokeMethod(this, &Stage::fillWorkArea, Qt::QueuedConnection);
        }
    }
    QWidget::changeEvent(event);
}

bool Stage::nativeEventFilter(const QByteArray &eventType, void *message, qintptr *)
{
    const xcb_window_t window = xcb_window_t(internalWinId());
    if (!window || eventType != "xcb_generic_event_t")
        return false;
    const auto *event = static_cast<const xcb_generic_event_t *>(message);
    switch (event->response_type & ~0x80) {
    case XCB_MAP_NOTIFY:
        // Framed and shown (also back from minimised): the frame is known now.
        if (m_fillsWorkArea && reinterpret_cast<const xcb_map_notify_event_t *>(event)->window == window)
            QMetaObject::invokeMethod(this, &Stage::fillWorkArea, Qt::QueuedConnection);
        break;
    case XCB_PROPERTY_NOTIFY:
        // A frame that changes after the window took the work area would push it over the
        // edge: it takes the work area again.
        if (const auto *change = reinterpret_cast<const xcb_property_notify_event_t *>(event);
            m_fillsWorkArea && change->window == window) {
            if (const std::optional<X11> x11 = X11::get(); x11 && change->atom == x11->atom("_NET_FRAME_EXTENTS"))
                QMetaObject::invokeMethod(this, &Stage::fillWorkArea, Qt::QueuedConnection);
        }
        break;
    default:
        break;
    }
    return false;
}

QList<Screen *> Stage::screens() const
{
    return findChildren<Screen *>(QString(), Qt::FindDirectChildrenOnly);
}

Screen *Stage::front() const
{
    // Children are kept in stacking order, the top one last.
    for (QObject *child : std::views::reverse(children()))
        if (auto *screen = qobject_cast<Screen *>(child); screen && !screen->isHidden())
            return screen;
    return nullptr;
}

void Stage::followFront()
{
    if (Screen *screen = front()) {
        setWindowTitle(screen->windowTitle());
        setWindowRole(screen->windowRole());
    }
}

bool Stage::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Hide && watched->parent() == this) {
        followFront();
        // One page often closes just before the next is shown: the window waits until the
        // current step is over before it hides, so that it does not vanish between them.
        QMetaObject::invokeMethod(this, &Stage::hideWhenEmpty, Qt::QueuedConnection);
    }
    // A caption that changes while its screen is in front (the menu's scrolls) changes the window's.
    if (event->type() == QEvent::WindowTitleChange && watched == front())
        followFront();
    return QWidget::eventFilter(watched, event);
}

void Stage::hideWhenEmpty()
{
    if (!front())
        hide();
}

void Stage::resizeEvent(QResizeEvent *)
{
    for (Screen *screen : screens())
        screen->setGeometry(rect());
}

void Stage::closeEvent(QCloseEvent *event)
{
    // The window stays: what closing means is up to the program, not the window manager.
    event->ignore();
    emit closeRequested();
}
