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


def simplified(text):
    return " ".join(text.split())


def application():
    """The program on the bus, or None while it is not there yet."""
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and (app.name or "") == "Korvalinde":
            return app
    return None
