/*
 * Talks to the X server over the connection Qt already holds, reading what the window manager
 * publishes and changing windows directly in display pixels. A caller starts with get(), which
 * yields nothing when there is no X11 connection, and calls the rest on the object it returns. The
 * reading methods go through values(), which resolves the property name with atom() and then waits
 * for the server's answer; nothing is cached, so each call sees the current state. The writing
 * methods queue requests without checking for errors, and some leave the flush to a later call.
 */
#include "x11desktop.h"

#include "xcbreply.h"

#include <QGuiApplication>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <xcb/randr.h>

std::optional<X11Desktop> X11Desktop::get()
{
    auto *x11 = qApp ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    // The interface is null on other platforms, such as Wayland, and before the application object
    // exists.
    if (!x11 || !x11->connection())
        return std::nullopt;
    xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(x11->connection())).data;
    if (!screen)
        return std::nullopt;
    return X11Desktop{x11->connection(), screen};
}

xcb_atom_t X11Desktop::atom(const char *name) const
{
    // The 0 lets the server create an unknown name, so XCB_ATOM_NONE comes back only when the
    // request itself fails.
    const auto answer = xcbReply(xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, uint16_t(strlen(name)), name), nullptr));
    return answer ? answer->atom : XCB_ATOM_NONE;
}

QList<quint32> X11Desktop::values(xcb_window_t window, const char *property) const
{
    // The limit counts 32-bit units: at most 4096 values are read, and a longer property is cut
    // there.
    const auto answer = xcbReply(xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, atom(property), XCB_GET_PROPERTY_TYPE_ANY, 0, 4096),
        nullptr));
    if (!answer || answer->format != 32)
        return {};
    const auto *data = static_cast<const quint32 *>(xcb_get_property_value(answer.get()));
    return QList<quint32>(data, data + xcb_get_property_value_length(answer.get()) / 4);
}

bool X11Desktop::windowManagerRunning() const
{
    // A manager that ended can leave its property on the root. The window it names is then gone,
    // the second read is empty, and value(0) gives 0, which does not match the old id.
    const QList<quint32> check = values(screen->root, "_NET_SUPPORTING_WM_CHECK");
    return !check.isEmpty() && values(check.first(), "_NET_SUPPORTING_WM_CHECK").value(0) == check.first();
}

QRect X11Desktop::workArea() const
{
    QRect monitor(0, 0, screen->width_in_pixels, screen->height_in_pixels);
    const auto monitors = xcbReply(xcb_randr_get_monitors_reply(
        connection, xcb_randr_get_monitors(connection, screen->root, 1), nullptr));
    if (monitors) {
        bool first = true;
        for (auto it = xcb_randr_get_monitors_monitors_iterator(monitors.get()); it.rem; xcb_randr_monitor_info_next(&it)) {
            // The first monitor stands in until a primary one turns up, which replaces it and ends
            // the search.
            if (first || it.data->primary)
                monitor = QRect(it.data->x, it.data->y, it.data->width, it.data->height);
            if (it.data->primary)
                break;
            first = false;
        }
    }
    const QList<quint32> areas = values(screen->root, "_NET_WORKAREA");
    // Each desktop has four values, x, y, width and height: desktop 2 starts at index 8 and needs
    // a list of at least 12.
    const qsizetype desktop = 4 * values(screen->root, "_NET_CURRENT_DESKTOP").value(0);
    if (areas.size() >= desktop + 4) {
        const QRect area(int(areas.at(desktop)), int(areas.at(desktop + 1)), int(areas.at(desktop + 2)),
                         int(areas.at(desktop + 3)));
        // The area can span several monitors. A 1920x1080 monitor at 0,0 and an area of 3840x1053
        // at 0,27 give 1920x1053 at 0,27. Without overlap the whole monitor is used.
        if (const QRect available = monitor.intersected(area); !available.isEmpty())
            return available;
    }
    return monitor;
}

bool X11Desktop::publishesWorkArea() const
{
    return !values(screen->root, "_NET_WORKAREA").isEmpty();
}

QMargins X11Desktop::frameExtents(xcb_window_t window) const
{
    const QList<quint32> extents = values(window, "_NET_FRAME_EXTENTS"); // left, right, top, bottom
    if (extents.size() < 4)
        return {};
    // QMargins takes left, top, right, bottom, so the middle two change places: 1, 1, 28, 1
    // becomes left 1, top 28, right 1, bottom 1.
    return QMargins(int(extents.at(0)), int(extents.at(2)), int(extents.at(1)), int(extents.at(3)));
}

void X11Desktop::allowEverySize(xcb_window_t window) const
{
    enum : quint32 { BaseSize = 1 << 8, SizeSteps = 1 << 6 };
    const xcb_atom_t hints = XCB_ATOM_WM_NORMAL_HINTS;
    const auto answer = xcbReply(xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, hints, XCB_ATOM_WM_SIZE_HINTS, 0, 18), nullptr));
    if (!answer || answer->format != 32 || xcb_get_property_value_length(answer.get()) < 4)
        return;
    const auto *data = static_cast<const quint32 *>(xcb_get_property_value(answer.get()));
    QList<quint32> values(data, data + xcb_get_property_value_length(answer.get()) / 4);
    if (!(values[0] & (BaseSize | SizeSteps)))
        return;
    // Only the two flags go; the other hints are written back as they were read.
    values[0] &= ~(BaseSize | SizeSteps);
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, hints, XCB_ATOM_WM_SIZE_HINTS, 32,
                        uint32_t(values.size()), values.constData());
}

void X11Desktop::place(xcb_window_t window, const QRect &rect) const
{
    const quint32 geometry[] = {quint32(rect.x()), quint32(rect.y()), quint32(rect.width()), quint32(rect.height())};
    xcb_configure_window(connection, window,
                         XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y | XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT,
                         geometry);
    xcb_flush(connection);
}

void X11Desktop::fillWithBlack(xcb_window_t window) const
{
    const quint32 black = screen->black_pixel;
    xcb_change_window_attributes(connection, window, XCB_CW_BACK_PIXEL, &black);
}

void X11Desktop::setIcon(xcb_window_t window, const QList<QImage> &pictures) const
{
    QList<quint32> data; // width, height, then the pixels as ARGB, for each picture
    for (const QImage &picture : pictures) {
        const QImage argb = picture.convertToFormat(QImage::Format_ARGB32);
        // A 16x16 picture takes 2 + 256 = 258 values.
        data << quint32(argb.width()) << quint32(argb.height());
        for (int y = 0; y < argb.height(); ++y) {
            const auto *line = reinterpret_cast<const quint32 *>(argb.constScanLine(y));
            data.append(QList<quint32>(line, line + argb.width()));
        }
    }
    if (data.isEmpty())
        return;
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, atom("_NET_WM_ICON"), XCB_ATOM_CARDINAL, 32,
                        uint32_t(data.size()), data.constData());
    xcb_flush(connection);
}
