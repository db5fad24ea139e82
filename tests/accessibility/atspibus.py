"""What the checks over the accessibility bus share: letting the bus deliver its events,
plain text for comparing names, and the program among the bus's applications."""
import time

import pyatspi
from gi.repository import GLib


def pump(seconds):
    """Lets the bus deliver events for a while."""
    end = time.monotonic() + seconds
    context = GLib.MainContext.default()
    while time.monotonic() < end:
        while context.iteration(False):
            pass
        time.sleep(0.02)


def poll(condition, seconds, interval=0.2):
    """Asks the condition until it gives something, for at most that many seconds; None then.
    An object that goes away while it is read (a page closing, the window being built) shows
    on the bus as an error or as a negative child count: that counts as nothing yet."""
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        try:
            result = condition()
        except (GLib.GError, ValueError):
            result = None
        if result:
            return result
        pump(interval)
    return None


def simplified(text):
    return " ".join(text.split())


def application():
    """The program on the bus, or None while it is not there yet."""
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and (app.name or "") == "Korvalinde":
            return app
    return None
