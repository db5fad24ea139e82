#pragma once

#include <QImage>
#include <QList>
#include <QMargins>
#include <QRect>
#include <optional>
#include <xcb/xcb.h>

// Qt's own connection to the X server, when the program runs on X11: what the window
// manager did with a window is read from there, and the window placed, in the display's
// own pixels.
struct X11Desktop
{
    xcb_connection_t *connection = nullptr;
    xcb_screen_t *screen = nullptr;

    static std::optional<X11Desktop> get();

    xcb_atom_t atom(const char *name) const;
    // The 32-bit values of a window's property; empty when the window or the property is not there.
    QList<quint32> values(xcb_window_t window, const char *property) const;
    // A window manager that follows the desktop conventions names a window of its own, which names itself.
    bool windowManagerRunning() const;
    // The primary monitor (or the first), less the desktop's panels.
    QRect workArea() const;
    // Whether the window manager says where its panels leave room (weston's bridge for X11
    // programs does not, and places windows itself).
    bool publishesWorkArea() const;
    // What the window manager's frame adds around the window on each side.
    QMargins frameExtents(xcb_window_t window) const;
    // Qt asks the window manager to size the window in steps of the scale's whole display
    // pixels, which would leave a row or column of the desktop beside a window that is to
    // fill the work area: the window asks for any size instead.
    void allowEverySize(xcb_window_t window) const;
    void place(xcb_window_t window, const QRect &rect) const;
    // What shows of the window where Qt paints nothing.
    void fillWithBlack(xcb_window_t window) const;
    // Gives the window these pictures as its icon, each at its own size in display pixels:
    // Qt multiplies an icon's sizes by the display scale.
    void setIcon(xcb_window_t window, const QList<QImage> &pictures) const;
};
