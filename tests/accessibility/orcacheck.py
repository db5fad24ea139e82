"""What Orca says when the keyboard opens a page.

Orca runs with its first-start settings and a debug log, beside its own speech service and
a sound server with a null sink; the program runs with Qt's accessibility on. The check puts
the focus on the menu's first item, presses Enter and reads Orca's spoken output from its
log: first the new page's name, then the page's text from its start, and no line of the page
on its own besides. Exit code 77 (skipped) when Orca does not come up.
"""
import json
import os
import re
import subprocess
import sys
import tempfile

import pyatspi
from gi.repository import GLib

from atspibus import application, poll, pump, simplified

DIST = os.path.abspath(sys.argv[1])
SOURCE = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
SKIP = 77


def spoken_lines(log):
    """Orca's spoken output so far, one entry an utterance."""
    try:
        with open(log, errors="replace") as file:
            lines = file.read().splitlines()
    except FileNotFoundError:
        return []
    out = []
    for line in lines:
        said = re.search(r"SPEECH OUTPUT: '(.*)'\s*\{", line)
        if said:
            out.append(said.group(1))
    return out


def find(root, name):
    stack = [root]
    while stack:
        node = stack.pop()
        if node is None:
            continue
        try:
            if simplified(node.name or "") == name and node.getState().contains(pyatspi.STATE_SHOWING):
                return node
            stack.extend(list(node))
        except GLib.GError:
            pass
    return None


def wait_for(condition, seconds):
    return poll(condition, seconds, 0.25)


def main():
    runtime = tempfile.mkdtemp(prefix="korvalinde-orca-run-")
    os.chmod(runtime, 0o700)
    home = tempfile.mkdtemp(prefix="korvalinde-orca-")
    log = os.path.join(home, "orca.log")
    environment = dict(os.environ, XDG_RUNTIME_DIR=runtime, HOME=home, XDG_CONFIG_HOME=os.path.join(home, "config"))
    # Orca in Dutch where the locale is there; its words are not checked, the program's are.
    if "nl_BE.utf8" in subprocess.run(["locale", "-a"], capture_output=True, text=True).stdout:
        environment["LANG"] = "nl_BE.UTF-8"
    processes = []

    def start(command, env=environment, **kw):
        process = subprocess.Popen(command, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, **kw)
        processes.append(process)
        return process

    try:
        start(["pulseaudio", "--daemonize=no", "--exit-idle-time=-1", "-n", "--load=module-null-sink",
               "--load=module-native-protocol-unix"])
        start(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"])
        start(["speech-dispatcher", "--run-single", "--timeout", "0", "--communication-method", "unix_socket",
               "--socket-path", "default"])
        pump(1.5)
        start(["orca", "--debug-file=" + log])
        if not wait_for(lambda: spoken_lines(log), 30):
            print("SKIP: Orca did not start speaking (no speech output in its debug log)")
            return SKIP
        program_env = dict(environment, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", KORVALINDE_SCALE="1")
        start([os.path.join(DIST, "korvalinde")], env=program_env, cwd=DIST)
        app = wait_for(application, 60)
        item = wait_for(lambda: find(app, "De zon en de planeten."), 40) if app else None
        if item is None:
            print("FAIL: the program's menu did not come up on the accessibility bus")
            return 1
        pump(2.0)
        item.queryComponent().grabFocus()
        pump(2.0)
        before = len(spoken_lines(log))
        pyatspi.Registry.generateKeyboardEvent(0xFF0D, None, pyatspi.KEY_SYM)
        with open(os.path.join(SOURCE, "content", "screens", "frmPlaneten1.json"), encoding="utf-8") as file:
            page = json.load(file)
        name = simplified(page["caption"].rsplit(" - ", 1)[1])
        first = next(simplified(c["description"]) for c in page["controls"] if c["name"] == "imgForm")
        said = wait_for(lambda: [s for s in spoken_lines(log)[before:] if first[:40] in s] and spoken_lines(log)[before:], 15)
        said = spoken_lines(log)[before:]
        print("Orca said:", said, flush=True)
        failures = []
        named = next((i for i, s in enumerate(said) if simplified(s).startswith(name)), None)
        text = next((i for i, s in enumerate(said) if simplified(s).startswith(first[:40])), None)
        if named is None:
            failures.append(f"the page's name {name!r} was not said")
        if text is None:
            failures.append(f"the page's text was not read from its start {first[:40]!r}")
        if named is not None and text is not None and named > text:
            failures.append("the page's text came before its name")
        instruction = simplified(next(c["text"] for c in page["controls"] if c["name"] == "lblInfo"))
        alone = [s for s in said if simplified(s).startswith(instruction)]
        if alone:
            failures.append(f"a line of the page was also said on its own: {alone}")
        for failure in failures:
            print("FAIL:", failure, flush=True)
        return 1 if failures else 0
    finally:
        for process in reversed(processes):
            process.terminate()
        for process in processes:
            try:
                process.wait(5)
            except subprocess.TimeoutExpired:
                process.kill()


if __name__ == "__main__":
    sys.exit(main())
