#pragma once

#include <QSize>
#include <optional>

// Asks the X server, without starting Qt, for the available size (work area, in device
// pixels) of the monitor that windows open on: the primary output, or the whole screen.
// Under a window manager, the frame it puts around a window is left out.
// Takes a millisecond or two where a short-lived application object takes tens.
class DisplayProbe
{
public:
    // Nothing when there is no X display to ask, or Qt is told to use another platform.
    static std::optional<QSize> availableSize();
};
