#include "displayprobe.h"

#include <QByteArray>
#include <QList>
#include <QRect>
#include <QtGlobal>
#include <cstdlib>
#include <cstring>
#include <memory>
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

xcb_atom_t atom(xcb_connection_t *connection, const char *name)
{
    const auto answer = reply(xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 1, uint16_t(strlen(name)), name), nullptr));
    return answer ? answer->atom : XCB_ATOM_NONE;
}

// The 32-bit values of a CARDINAL property of the root window.
QList<quint32> cardinals(xcb_connection_t *connection, xcb_window_t root, const char *name)
{
    const xcb_atom_t property = atom(connection, name);
    if (property == XCB_ATOM_NONE)
        return {};
    const auto answer = reply(xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, root, property, XCB_ATOM_CARDINAL, 0, 1024), nullptr));
    if (!answer || answer->format != 32)
        return {};
    const auto *values = static_cast<const quint32 *>(xcb_get_property_value(answer.get()));
    const int count = xcb_get_property_value_length(answer.get()) / 4;
    return QList<quint32>(values, values + count);
}

QRect crtcRect(xcb_connection_t *connection, xcb_randr_crtc_t crtc)
{
    if (crtc == XCB_NONE)
        return {};
    const auto info = reply(xcb_randr_get_crtc_info_reply(connection, xcb_randr_get_crtc_info(connection, crtc, XCB_CURRENT_TIME), nullptr));
    return info ? QRect(info->x, info->y, info->width, info->height) : QRect();
}

// The primary output's place on the root window, or the first lit output's, as Qt picks its primary screen.
QRect primaryMonitor(xcb_connection_t *connection, xcb_window_t root)
{
    const xcb_query_extension_reply_t *extension = xcb_get_extension_data(connection, &xcb_randr_id);
    if (!extension || !extension->present)
        return {};
    const auto version = reply(xcb_randr_query_version_reply(connection, xcb_randr_query_version(connection, 1, 3), nullptr));
    if (!version || (version->major_version == 1 && version->minor_version < 3))
        return {};
    const auto primary = reply(xcb_randr_get_output_primary_reply(connection, xcb_randr_get_output_primary(connection, root), nullptr));
    const auto resources = reply(xcb_randr_get_screen_resources_current_reply(
        connection, xcb_randr_get_screen_resources_current(connection, root), nullptr));
    if (!resources)
        return {};
    const xcb_randr_output_t *outputs = xcb_randr_get_screen_resources_current_outputs(resources.get());
    const int count = xcb_randr_get_screen_resources_current_outputs_length(resources.get());
    QRect first;
    for (int i = 0; i < count; ++i) {
        const auto output = reply(xcb_randr_get_output_info_reply(
            connection, xcb_randr_get_output_info(connection, outputs[i], resources->config_timestamp), nullptr));
        if (!output || output->connection != XCB_RANDR_CONNECTION_CONNECTED)
            continue;
        const QRect place = crtcRect(connection, output->crtc);
        if (place.isEmpty())
            continue;
        if (primary && outputs[i] == primary->output)
            return place;
        if (first.isEmpty())
            first = place;
    }
    return first;
}

} // namespace

std::optional<QSize> DisplayProbe::availableSize()
{
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (qEnvironmentVariableIsEmpty("DISPLAY") || (!platform.isEmpty() && !platform.startsWith("xcb")))
        return std::nullopt;
    int screenNumber = 0;
    xcb_connection_t *connection = xcb_connect(nullptr, &screenNumber);
    const std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> closer(connection, &xcb_disconnect);
    if (xcb_connection_has_error(connection))
        return std::nullopt;
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
    for (int i = 0; i < screenNumber && screens.rem; ++i)
        xcb_screen_next(&screens);
    if (!screens.rem)
        return std::nullopt;
    const xcb_screen_t *screen = screens.data;

    QRect monitor = primaryMonitor(connection, screen->root);
    if (monitor.isEmpty())
        monitor = QRect(0, 0, screen->width_in_pixels, screen->height_in_pixels);

    // The work area leaves out the desktop's panels; it is given per desktop.
    const QList<quint32> workAreas = cardinals(connection, screen->root, "_NET_WORKAREA");
    const QList<quint32> current = cardinals(connection, screen->root, "_NET_CURRENT_DESKTOP");
    const int desktop = current.isEmpty() ? 0 : int(current.first());
    if (workAreas.size() >= 4 * (desktop + 1)) {
        const qsizetype at = 4 * desktop;
        const QRect workArea(int(workAreas.at(at)), int(workAreas.at(at + 1)), int(workAreas.at(at + 2)), int(workAreas.at(at + 3)));
        const QRect available = monitor.intersected(workArea);
        if (!available.isEmpty())
            return available.size();
    }
    return monitor.size();
}
