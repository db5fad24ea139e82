#include "displayprobe.h"

#include "xcbreply.h"

#include <QByteArray>
#include <QList>
#include <QRect>
#include <QtGlobal>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <poll.h>
#include <xcb/randr.h>
#include <xcb/xcb.h>

namespace {

xcb_intern_atom_cookie_t askAtom(xcb_connection_t *connection, const char *name)
{
    return xcb_intern_atom(connection, 1, uint16_t(strlen(name)), name);
}

xcb_atom_t atom(xcb_connection_t *connection, xcb_intern_atom_cookie_t cookie)
{
    const auto answer = xcbReply(xcb_intern_atom_reply(connection, cookie, nullptr));
    return answer ? answer->atom : XCB_ATOM_NONE;
}

// The 32-bit values of a property (numbers or window ids), asked for beforehand.
QList<quint32> cardinals(xcb_connection_t *connection, xcb_get_property_cookie_t cookie)
{
    const auto answer = xcbReply(xcb_get_property_reply(connection, cookie, nullptr));
    if (!answer || answer->format != 32)
        return {};
    const auto *values = static_cast<const quint32 *>(xcb_get_property_value(answer.get()));
    const int count = xcb_get_property_value_length(answer.get()) / 4;
    return QList<quint32>(values, values + count);
}

xcb_get_property_cookie_t askCardinals(xcb_connection_t *connection, xcb_window_t root, xcb_atom_t property)
{
    return xcb_get_property(connection, 0, root, property, XCB_ATOM_CARDINAL, 0, 1024);
}

// The primary output's place on the root window, or the first lit output's, as Qt picks its
// primary screen. Requests go out in batches, so that only a few round trips are waited for.
QRect primaryMonitor(xcb_connection_t *connection, xcb_window_t root)
{
    const xcb_query_extension_reply_t *extension = xcb_get_extension_data(connection, &xcb_randr_id);
    if (!extension || !extension->present)
        return {};
    const auto versionCookie = xcb_randr_query_version(connection, 1, 3);
    const auto primaryCookie = xcb_randr_get_output_primary(connection, root);
    const auto resourcesCookie = xcb_randr_get_screen_resources_current(connection, root);
    const auto version = xcbReply(xcb_randr_query_version_reply(connection, versionCookie, nullptr));
    const auto primary = xcbReply(xcb_randr_get_output_primary_reply(connection, primaryCookie, nullptr));
    const auto resources = xcbReply(xcb_randr_get_screen_resources_current_reply(connection, resourcesCookie, nullptr));
    if (!version || (version->major_version == 1 && version->minor_version < 3) || !resources)
        return {};
    const xcb_randr_output_t *outputs = xcb_randr_get_screen_resources_current_outputs(resources.get());
    const int count = xcb_randr_get_screen_resources_current_outputs_length(resources.get());
    QList<xcb_randr_get_output_info_cookie_t> outputCookies;
    for (int i = 0; i < count; ++i)
        outputCookies.append(xcb_randr_get_output_info(connection, outputs[i], resources->config_timestamp));
    QList<std::pair<bool, xcb_randr_get_crtc_info_cookie_t>> crtcCookies; // (primary, cookie) of each lit output
    for (int i = 0; i < count; ++i) {
        const auto output = xcbReply(xcb_randr_get_output_info_reply(connection, outputCookies.at(i), nullptr));
        if (!output || output->connection != XCB_RANDR_CONNECTION_CONNECTED || output->crtc == XCB_NONE)
            continue;
        crtcCookies.append({primary && outputs[i] == primary->output, xcb_randr_get_crtc_info(connection, output->crtc, XCB_CURRENT_TIME)});
    }
    QRect first;
    QRect chosen;
    for (const auto &[isPrimary, cookie] : crtcCookies) {
        const auto info = xcbReply(xcb_randr_get_crtc_info_reply(connection, cookie, nullptr));
        const QRect place = info ? QRect(info->x, info->y, info->width, info->height) : QRect();
        if (place.isEmpty())
            continue;
        if (isPrimary && chosen.isEmpty())
            chosen = place;
        if (first.isEmpty())
            first = place;
    }
    return chosen.isEmpty() ? first : chosen;
}


// The frame a window manager will put around a window (left, right, top, bottom), asked
// before any window of ours is shown: a small window that is never mapped asks the manager
// for its frame extents and waits for the answer. A full-screen page is scaled to what is
// left inside the frame, so that no part of it is cut off by the title bar.
// Only a manager that lists the request among its supported hints is asked. One that has
// only just started may lose the request (openbox does, under load), so it goes out again
// every tenth of a second until the answer comes. Empty when no answer comes in time.
QList<quint32> frameExtents(xcb_connection_t *connection, const xcb_screen_t *screen, xcb_atom_t request,
                            xcb_atom_t extents)
{
    const xcb_window_t window = xcb_generate_id(connection);
    const uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_create_window(connection, XCB_COPY_FROM_PARENT, window, screen->root, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                      screen->root_visual, XCB_CW_EVENT_MASK, &events);
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = request;
    const auto ask = [&] {
        xcb_send_event(connection, 0, screen->root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                       reinterpret_cast<const char *>(&message));
        xcb_flush(connection);
    };

    // The manager answers by setting the property on the window.
    using Clock = std::chrono::steady_clock;
    constexpr std::chrono::milliseconds AskAgainAfter(100);
    const Clock::time_point giveUp = Clock::now() + std::chrono::seconds(1);
    bool answered = false;
    while (!answered && !xcb_connection_has_error(connection)) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(giveUp - Clock::now());
        if (left.count() <= 0)
            break;
        ask();
        const Clock::time_point askedAgain = Clock::now() + std::min(left, AskAgainAfter);
        while (!answered && Clock::now() < askedAgain) {
            while (xcb_generic_event_t *event = xcb_poll_for_event(connection)) {
                if ((event->response_type & 0x7f) == XCB_PROPERTY_NOTIFY) {
                    const auto *change = reinterpret_cast<const xcb_property_notify_event_t *>(event);
                    answered = answered || (change->window == window && change->atom == extents);
                }
                std::free(event);
            }
            const auto wait = std::chrono::duration_cast<std::chrono::milliseconds>(askedAgain - Clock::now());
            if (answered || wait.count() <= 0)
                break;
            pollfd descriptor{xcb_get_file_descriptor(connection), POLLIN, 0};
            poll(&descriptor, 1, int(wait.count()));
        }
    }
    QList<quint32> values;
    if (answered) {
        const auto cookie = xcb_get_property(connection, 0, window, extents, XCB_ATOM_CARDINAL, 0, 4);
        values = cardinals(connection, cookie);
    }
    xcb_destroy_window(connection, window);
    xcb_flush(connection);
    return values.size() == 4 ? values : QList<quint32>();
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

    // Everything that needs no answer first goes out at once.
    xcb_prefetch_extension_data(connection, &xcb_randr_id);
    const auto workAreaAtom = askAtom(connection, "_NET_WORKAREA");
    const auto desktopAtom = askAtom(connection, "_NET_CURRENT_DESKTOP");
    const auto checkAtom = askAtom(connection, "_NET_SUPPORTING_WM_CHECK");
    const auto supportedAtom = askAtom(connection, "_NET_SUPPORTED");
    const auto requestAtom = askAtom(connection, "_NET_REQUEST_FRAME_EXTENTS");
    const auto extentsAtom = askAtom(connection, "_NET_FRAME_EXTENTS");
    const xcb_atom_t workAreaProperty = atom(connection, workAreaAtom);
    const xcb_atom_t desktopProperty = atom(connection, desktopAtom);
    const xcb_atom_t checkProperty = atom(connection, checkAtom);
    const xcb_atom_t supportedProperty = atom(connection, supportedAtom);
    const xcb_atom_t frameRequest = atom(connection, requestAtom);
    const xcb_atom_t frameExtentsProperty = atom(connection, extentsAtom);
    // Without a window manager the properties do not even have names.
    const xcb_get_property_cookie_t none{0};
    const auto workAreaCookie = workAreaProperty == XCB_ATOM_NONE ? none : askCardinals(connection, screen->root, workAreaProperty);
    const auto desktopCookie = desktopProperty == XCB_ATOM_NONE ? none : askCardinals(connection, screen->root, desktopProperty);
    const auto checkCookie = checkProperty == XCB_ATOM_NONE
                                 ? none
                                 : xcb_get_property(connection, 0, screen->root, checkProperty, XCB_ATOM_WINDOW, 0, 1);
    const auto supportedCookie = supportedProperty == XCB_ATOM_NONE
                                     ? none
                                     : xcb_get_property(connection, 0, screen->root, supportedProperty, XCB_ATOM_ATOM, 0, 1024);

    QRect monitor = primaryMonitor(connection, screen->root);
    if (monitor.isEmpty())
        monitor = QRect(0, 0, screen->width_in_pixels, screen->height_in_pixels);

    // The work area leaves out the desktop's panels; it is given per desktop.
    const QList<quint32> workAreas = workAreaProperty == XCB_ATOM_NONE ? QList<quint32>() : cardinals(connection, workAreaCookie);
    const QList<quint32> current = desktopProperty == XCB_ATOM_NONE ? QList<quint32>() : cardinals(connection, desktopCookie);
    const int desktop = current.isEmpty() ? 0 : int(current.first());
    QSize available = monitor.size();
    if (workAreas.size() >= 4 * (desktop + 1)) {
        const qsizetype at = 4 * desktop;
        const QRect workArea(int(workAreas.at(at)), int(workAreas.at(at + 1)), int(workAreas.at(at + 2)), int(workAreas.at(at + 3)));
        if (!monitor.intersected(workArea).isEmpty())
            available = monitor.intersected(workArea).size();
    }
    // Under a window manager its frame comes out of the page's room.
    const QList<quint32> supporting = checkProperty == XCB_ATOM_NONE ? QList<quint32>() : cardinals(connection, checkCookie);
    const QList<quint32> supported = supportedProperty == XCB_ATOM_NONE ? QList<quint32>() : cardinals(connection, supportedCookie);
    if (!supporting.isEmpty() && supported.contains(frameRequest) && frameExtentsProperty != XCB_ATOM_NONE) {
        const QList<quint32> frame = frameExtents(connection, screen, frameRequest, frameExtentsProperty);
        const QSize inside = frame.isEmpty() ? available : available - QSize(int(frame[0] + frame[1]), int(frame[2] + frame[3]));
        if (!inside.isEmpty())
            available = inside;
    }
    return available;
}
