"""What a screen reader gets from the program over the accessibility bus.

The program runs at display scale 2 with Qt's accessibility on. The check goes, with the
keys only, from the menu to the planets' chooser, to Mars, to a topic page and back, and
through a whole round of Mars's quiz; for every page change it asserts what a screen reader
announces: the window's new name, the focus on the page's one read-only text inside a pane
named after the page, that text holding every paragraph, counter and described picture once
in reading order, and Tab going only to what acts. It also checks a button's place in display
pixels and that the school level is stored when chosen through the accessibility action.
"""
import json
import os
import re
import subprocess
import sys
import tempfile
import time

import pyatspi
from gi.repository import GLib

from atspibus import application, poll, pump, simplified

DIST = os.path.abspath(sys.argv[1])
SOURCE = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
SCREENS = os.path.join(SOURCE, "content", "screens")
SCALE = 2

failures = []
events = []
last_focus = [None]  # the object of the newest focus event, as a screen reader follows it


def fail(message):
    failures.append(message)
    print("FAIL:", message, flush=True)


def on_event(event):
    try:
        source = event.source
        events.append((event.type, source.getRoleName(), source.name or "", event.detail1))
        if event.type.startswith("object:state-changed:focused") and event.detail1 == 1:
            last_focus[0] = source
    except Exception:  # an object that is gone already
        pass


def frame(app):
    for child in app:
        if child is not None and child.getRole() == pyatspi.ROLE_FRAME and child.getState().contains(pyatspi.STATE_SHOWING):
            return child
    return None


def focused(app):
    if last_focus[0] is not None:
        return last_focus[0]

    def walk(node, depth):
        if node is None or depth > 8:
            return None
        if node.getState().contains(pyatspi.STATE_FOCUSED):
            return node
        for child in node:
            found = walk(child, depth + 1)
            if found is not None:
                return found
        return None
    win = frame(app)
    return walk(win, 0) if win is not None else None


def find(root, role, name):
    stack = [root]
    while stack:
        node = stack.pop()
        if node is None:
            continue
        if node.getRole() == role and simplified(node.name or "") == name:
            return node
        stack.extend(list(node))
    return None


def press(keysym):
    pyatspi.Registry.generateKeyboardEvent(keysym, None, pyatspi.KEY_SYM)
    pump(0.4)


TAB, RETURN = 0xFF09, 0xFF0D


def wait_for(condition, seconds, what):
    result = poll(condition, seconds)
    if not result:
        fail("timed out waiting for " + what)
    return result


def definition(name):
    with open(os.path.join(SCREENS, name + ".json"), encoding="utf-8") as file:
        return json.load(file)


def expected_texts(page):
    """The title line, paragraphs and picture descriptions the page defines as shown, in the
    order a reader's eye takes: the title line first, then row by row from the top (boxes
    whose top lies above the middle of a row's first box share its row), each row from the
    left."""
    items = []
    for control in page["controls"]:
        if control.get("visible", True) is False or control.get("parent"):
            continue
        # Counters and their units change while the page runs.
        if control["type"] == "label" and control.get("text", "").strip() and control.get("style") not in ("counter", "unit"):
            # A line that tells of the mouse is heard as told for the keys.
            heard = control.get("keyboardText") or control["text"]
            items.append((simplified(heard), control["rect"], control.get("style") == "title"))
        elif control["type"] in ("picture", "canvas3d") and control.get("description"):
            items.append((simplified(control["description"]), control["rect"], False))
    by_top = sorted(items, key=lambda item: (item[1][1], item[1][0]))
    ordered = []
    while by_top:
        first = by_top[0]
        limit = first[1][1] + first[1][3] // 2
        joined = None  # the lowest bottom of the boxes that joined the first one
        count = 1
        while count < len(by_top):
            top = by_top[count][1][1]
            if top > limit or (joined is not None and top >= joined):
                break
            joined = max(joined or 0, top + by_top[count][1][3])
            count += 1
        row, by_top = by_top[:count], by_top[count:]
        ordered += sorted(row, key=lambda item: item[1][0])
    return [text for text, _, title in ordered if title] + [text for text, _, title in ordered if not title]


def spoken(text):
    """A name as the program gives it to a screen reader; a leading "2." is a number, not
    an ordinal."""
    text = simplified(text).replace(" :", ":").replace(" / ", " of ")
    return re.sub(r"^(\d{1,2})\.\s+(?=\S)", r"\1 ", text)


def anchor(text):
    """The longest stretch of a text in plain words, which the spoken-word table (units,
    symbols, numbers) leaves as it is; None for a text of figures only."""
    stretches = [s.strip(" ,") for s in re.findall(r"[^\W\d_][\w' ,]*[^\W\d_]", spoken(text))]
    stretches = [s for s in stretches if not re.search(r"\d|\b(km|kg|cm|mm|m|AE)\b", s)]
    return max(stretches, key=len) if stretches else None


def title_of(page):
    for control in page["controls"]:
        if control["type"] == "label" and control.get("style") == "title":
            return simplified(control["text"])
    return ""


def subject_of(page):
    caption = page["caption"]
    return simplified(caption[caption.rfind(" - ") + 3:]) if " - " in caption else ""


def focused_name(app):
    """The name of the object with the focus, "" for none. An object that goes away while it
    is read (the page behind it closing) is asked again once the bus has settled."""
    for _ in range(5):
        try:
            current = focused(app)
            return simplified(current.name or "") if current is not None else ""
        except (GLib.GError, ValueError):
            last_focus[0] = None  # the object of the last focus event is gone: look again
            pump(0.2)
    return ""


def tab_to(app, name, limit=60):
    """Presses Tab until the focus is on the object of that name; the names on the way."""
    visited = []
    name = spoken(name)
    for _ in range(limit):
        if focused_name(app) == name:
            return visited
        press(TAB)
        visited.append(focused_name(app))
        if visited[-1] == name:
            return visited
    fail("Tab never reached " + repr(name) + "; visited " + repr(visited[:30]))
    return None


def change_page(app, control_name, target, back_to=None, own_focus=False):
    """Chooses a control with Tab and Enter; checks what the page change announces. A page
    the child comes back to (the menu) keeps the focus on the control it was left from."""
    page = definition(target)
    if tab_to(app, control_name) is None:
        return False
    before = frame(app)
    previous_name = simplified(before.name) if before is not None else ""
    events.clear()
    press(RETURN)
    pump(1.0)
    title = title_of(page)
    subject = subject_of(page)
    written_name = subject + " - " + title if subject and title else title or simplified(page.get("pageName", "")) or subject
    # The dash is a pause for the ear.
    expected_name = spoken(written_name.replace(" - ", ", "))
    win = frame(app)
    if win is None or simplified(win.name) != expected_name:
        fail(f"{target}: the window is named {win.name if win else None!r}, not {expected_name!r}")
    names = [e for e in events if e[0].startswith("object:property-change:accessible-name") and e[1] == "frame"]
    # A page of the same name (two pages of one subject without a title line) sends none.
    if expected_name != previous_name and not any(simplified(e[2]) == expected_name for e in names):
        fail(f"{target}: no name change of the window to {expected_name!r} was sent: {names}")
    focus = [e for e in events if e[0].startswith("object:state-changed:focused") and e[3] == 1]
    if back_to is not None:
        if not focus or simplified(focus[-1][2]) != back_to:
            fail(f"{target}: the focus did not come back to {back_to!r}: {focus}")
        return True
    if own_focus:  # the screen's kind puts the keyboard on a control of its own (the quiz's question)
        return True
    if not focus or focus[-1][1] != "text":
        fail(f"{target}: the focus did not land on the page's text: {focus}")
        return True
    text = focused(app)
    states = text.getState()
    if states.contains(pyatspi.STATE_EDITABLE):
        fail(f"{target}: the page's text is editable")
    pane = text.parent.parent if text.parent is not None else None
    spoken_name = expected_name
    if pane is None or pane.getRole() != pyatspi.ROLE_PANEL or simplified(pane.name or "") != spoken_name:
        fail(f"{target}: the page's text lies in {pane.getRoleName() if pane else None} {pane.name if pane else None!r}, "
             f"not in a pane named {spoken_name!r}")
    check_page_text(text, target)
    print(f"page {target}: announced {spoken_name!r}", flush=True)
    return True


def check_page_text(text, target):
    """The page's text holds the title line, paragraphs and described pictures in reading
    order, each paragraph once; no label stands beside it for a screen reader to read again."""
    reading = simplified(text.queryText().getText(0, -1))
    at = 0
    for expected in expected_texts(definition(target)):
        piece = anchor(expected)
        if piece is None:
            continue
        found = reading.find(piece, at)
        if found < 0:
            where = "before" if reading.find(piece) >= 0 else "nowhere in"
            fail(f"{target}: {piece[:50]!r} is {where} the page's text where the reading order has it: {reading[:200]!r}")
            return False
        if len(piece) >= 20 and reading.count(piece) != 1:
            fail(f"{target}: {piece[:50]!r} is read {reading.count(piece)} times")
        at = found + len(piece)
    page = text.parent
    for child in page:
        if child is not None and child.getRole() == pyatspi.ROLE_LABEL and child.getState().contains(pyatspi.STATE_SHOWING):
            if simplified(child.name or "") and spoken(child.name) in reading:
                fail(f"{target}: the label {child.name[:40]!r} is shown beside the page's text that reads it")
    return True


ACTING = {pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_TOGGLE_BUTTON, pyatspi.ROLE_CHECK_BOX, pyatspi.ROLE_RADIO_BUTTON,
          pyatspi.ROLE_LINK, pyatspi.ROLE_ENTRY, pyatspi.ROLE_LIST, pyatspi.ROLE_LIST_ITEM}


def check_tab_stops(app, target):
    """Tab from the page's text goes round what acts only and back to the text."""
    start = focused(app)
    stops = []
    for _ in range(60):
        press(TAB)
        current = focused(app)
        if current is None or current == start:
            break
        role = current.getRole()
        if role == pyatspi.ROLE_TEXT and current.getState().contains(pyatspi.STATE_EDITABLE):
            role = pyatspi.ROLE_ENTRY
        stops.append((current.getRoleName(), simplified(current.name or "")[:40]))
        if role not in ACTING:
            fail(f"{target}: Tab stops on a {current.getRoleName()} {current.name[:40]!r}, which does not act")
            return False
    else:
        fail(f"{target}: Tab never came back to the page's text: {stops}")
        return False
    print(f"page {target}: {len(stops)} Tab stops, all acting", flush=True)
    return True


def check_music_switch(app, music):
    """The music button is a check box that tells its state, and its change when pressed."""
    if music.getRole() != pyatspi.ROLE_CHECK_BOX:
        fail(f"the music button is a {music.getRoleName()}, not a check box whose state a screen reader says")
        return
    was = music.getState().contains(pyatspi.STATE_CHECKED)
    events.clear()
    for _ in range(2):
        music.queryAction().doAction(0)
        pump(0.8)
    changes = [e[3] for e in events if e[0].startswith("object:state-changed:checked") and simplified(e[2]) == simplified(music.name)]
    if changes != [0 if was else 1, 1 if was else 0]:
        fail(f"pressing the music button twice sent the checked changes {changes}, from {'on' if was else 'off'}")
    print(f"music switch: {'on' if was else 'off'}, changes {changes}", flush=True)


def check_tonight(app):
    """Tonight's sky, whose sentences change with the day: the page's text tells the day, the
    hour, the picture and each bright planet and the Moon; Tab goes only to what acts."""
    text = focused(app)
    if text is None or text.getRole() != pyatspi.ROLE_TEXT:
        fail(f"frmKijken1b: the keyboard is not on the page's text: {text.getRoleName() if text else None}")
        return
    reading = simplified(text.queryText().getText(0, -1))
    for body in ("De maan", "Mercurius", "Venus", "Mars", "Jupiter", "Saturnus"):
        if body + " " not in reading:
            fail(f"frmKijken1b: {body} is not told: {reading[:300]!r}")
    for opening in ("De zon gaat onder om", "De tekening toont de hemel om"):
        if opening not in reading:
            fail(f"frmKijken1b: nothing says {opening!r}: {reading[:300]!r}")
    check_tab_stops(app, "frmKijken1b")


def choose_level(app, name):
    """Checks a level's option button through its accessibility action."""
    level = find(frame(app), pyatspi.ROLE_RADIO_BUTTON, name)
    if level is None:
        fail(f"no option button {name!r} on the menu")
        return False
    action = level.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    action.doAction(names.index("toggle") if "toggle" in names else 0)
    pump(0.5)
    if not level.getState().contains(pyatspi.STATE_CHECKED):
        fail(f"the toggle action did not check {name!r}")
        return False
    return True


def check_glossary(app):
    """The glossary's parts are named, its list and marked word lie where they are drawn,
    and leaving it puts the keyboard back on the glossary button."""
    if tab_to(app, "WOORDENLIJST: zoek een woord op") is None:
        return
    press(RETURN)
    pump(1.5)
    win = frame(app)
    if find(win, pyatspi.ROLE_TEXT, "Typ een woord") is None:
        fail("the glossary's typing line is not named 'Typ een woord'")
    words = find(win, pyatspi.ROLE_LIST, "Woordenlijst")
    if words is None:
        fail("the glossary's list is not named 'Woordenlijst'")
        return
    design = next(c for c in definition("frmWoordenlijst")["controls"] if c["name"] == "cboZoek")["rect"]
    box = words.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    if abs(box.width - round(design[2] / 15) * SCALE) > 2:
        fail(f"the word list is {box.width} display pixels wide, not {round(design[2] / 15) * SCALE}")
    # The list passes its focus on to its marked entry: Tab stops on that entry.
    for _ in range(20):
        there = focused(app)
        if there is not None and there.getRole() == pyatspi.ROLE_LIST_ITEM and there.parent.name == "Woordenlijst":
            break
        press(TAB)
    else:
        fail("Tab never reached the word list's marked entry")
        return
    press(0xFF54)  # Down
    entry = focused(app)
    if entry is None or entry.getRole() != pyatspi.ROLE_LIST_ITEM:
        fail(f"Down in the word list does not announce a word: {entry.getRoleName() if entry else None}")
    else:
        e = entry.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        if not (box.x <= e.x and e.x + e.width <= box.x + box.width + 1 and box.y <= e.y and e.y + e.height <= box.y + box.height + 1):
            fail(f"the marked word {entry.name!r} at {e.x},{e.y} {e.width}x{e.height} lies outside the list")
    # A word looked up, then a second one: each time the keyboard goes to the meaning with a
    # focus event that no caret event of the box comes before (a screen reader would move there
    # in silence), and the box holds that word's meaning, read once (no description beside it).
    with open(os.path.join(DIST, "Data", "woordenlijst.txt"), encoding="cp1252") as file:
        meaning_of = dict(line.rstrip("\r\n").split("|", 1) for line in file if "|" in line)
    typed = ""
    for word in ("atmosfeer", "auteursrecht"):
        if tab_to(app, "Typ een woord") is None:
            return
        for _ in typed:
            press(0xFF08)  # BackSpace
        typed = word[:5]
        for letter in typed:
            press(ord(letter))
        events.clear()
        press(RETURN)
        pump(1.0)
        box = focused(app)
        if box is None or simplified(box.name or "") != "Uitleg":
            fail(f"looking up {typed!r} puts the keyboard on {box.name if box else None!r}, not on the meaning")
            return
        said = [e for e in events if e[2] == "Uitleg"]
        focus_at = next((i for i, e in enumerate(said) if e[0].startswith("object:state-changed:focused") and e[3] == 1), None)
        if focus_at is None or any(e[0] == "object:text-caret-moved" for e in said[:focus_at]):
            fail(f"looking up {typed!r}: the meaning's focus event is missing or comes after its caret event: {said}")
        text = simplified(box.queryText().getText(0, -1))
        if text != simplified(meaning_of[word]) or box.description:
            fail(f"looking up {typed!r}: the meaning reads {text!r}, described as {box.description!r}")
    # Tab from the typing line into the list lands on the word the typing marked: the focus
    # event names that entry, focused and selected, inside the list.
    if tab_to(app, "Typ een woord") is None:
        return
    press(TAB)
    pump(0.5)
    entry = focused(app)
    try:
        states = entry.getState() if entry is not None else None
        inside = entry.parent if entry is not None else None
        if (entry is None or entry.getRole() != pyatspi.ROLE_LIST_ITEM or entry.name != "auteursrecht"
                or not states.contains(pyatspi.STATE_FOCUSED) or not states.contains(pyatspi.STATE_SELECTED)
                or inside is None or inside.getRole() != pyatspi.ROLE_LIST or inside.name != "Woordenlijst"):
            fail(f"Tab into the word list announces {entry.getRoleName() if entry else None} {entry.name if entry else None!r}, "
                 "not the marked word 'auteursrecht', focused and selected, in the list")
    except GLib.GError as error:
        fail(f"the word list's focused entry cannot be read: {error}")
    if tab_to(app, "TERUG: naar het VORIGE SCHERM") is None:
        return
    press(RETURN)
    pump(1.5)
    back = focused(app)
    if back is None or simplified(back.name or "") != "WOORDENLIJST: zoek een woord op":
        fail(f"after the glossary the keyboard is on {back.name if back else None!r}, not on the glossary button")
    print("glossary checked", flush=True)


def check_quiz(app):
    """A whole quiz round by the keys alone, as a screen reader hears it: the question as a
    heading, then the answers with their numbers, then what the choice brought, and at the
    end the result."""
    import re
    if not change_page(app, "Test jezelf", "frmQuizMars", own_focus=True):
        return
    quiz = definition("frmQuizMars")["quiz"]
    chosen = (tuple(quiz["praise"]), quiz["wrong"])
    for number in range(1, 11):
        question = focused(app)
        if question is None or question.getRole() != pyatspi.ROLE_HEADING or not (question.name or "").endswith("?"):
            fail(f"question {number}: the keyboard is not on a question read as a heading: "
                 f"{question.getRoleName() if question else None} {question.name if question else None!r}")
            return
        answers = []
        # The first two questions are heard in full; the others are only answered, to reach the end.
        for _ in range(4 if number <= 2 else 0):
            press(TAB)
            current = focused(app)
            name = simplified(current.name or "") if current is not None else ""
            if not re.match(r"^\d ", name):
                break
            answers.append(name)
        if number <= 2 and (not answers or [a.split(" ")[0] for a in answers] != [str(i) for i in range(1, len(answers) + 1)]):
            fail(f"question {number}: after the question come the numbered answers, not {answers}")
            return
        events.clear()
        press(0x31)  # the key 1 chooses the first answer
        said = [simplified(e[2]) for e in events if e[0].startswith("object:state-changed:focused") and e[3] == 1]
        if not said or not (said[-1] in chosen[0] or said[-1].startswith(chosen[1])):
            fail(f"question {number}: the key 1 did not announce what the choice brought: {said}")
            return
        if tab_to(app, "volgende", limit=8) is None:
            return
        press(RETURN)
        pump(0.5)
    result = focused(app)
    text = simplified(result.name or "") if result is not None else ""
    if not re.match(r"^Goed gedaan, vriendje! Je had \d+ van de 10 vragen juist\.$", text):
        fail(f"the end of the round announced {text!r}, not the result")
        return
    print(f"quiz round by keys: {text!r}", flush=True)


def check_extents(app):
    """The chrome row's glossary button lies where it is drawn, in display pixels."""
    win = frame(app)
    extents = win.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    if (extents.width, extents.height) != (2048, 1280):
        fail(f"the window's extents are {extents.width}x{extents.height}, not the display's 2048x1280")
    page_pane = win[0] if win.childCount else None
    buttons = []

    def walk(node, depth):
        if node is None or depth > 8:
            return
        if node.getRole() in (pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_CHECK_BOX) and node.getState().contains(pyatspi.STATE_SHOWING):
            buttons.append(node)
        for child in node:
            walk(child, depth + 1)
    walk(win, 0)
    area = None
    for child in page_pane or []:
        if child is not None and child.getRole() == pyatspi.ROLE_FILLER and child.getState().contains(pyatspi.STATE_SHOWING):
            area = child.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return buttons, area


def main():
    home = tempfile.mkdtemp(prefix="korvalinde-a11y-")
    launcher = subprocess.Popen(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"])
    time.sleep(0.5)
    environment = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", KORVALINDE_SCALE=str(SCALE),
                       HOME=home, XDG_CONFIG_HOME=os.path.join(home, "config"), QT_ACCESSIBILITY="1")
    program = subprocess.Popen([os.path.join(DIST, "korvalinde")], cwd=DIST, env=environment,
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    pyatspi.Registry.registerEventListener(on_event, "object:property-change:accessible-name",
                                           "object:state-changed:focused", "object:state-changed:checked",
                                           "object:text-caret-moved")
    try:
        app = wait_for(application, 60, "the program on the accessibility bus")
        if app is None:
            return 1
        if not wait_for(lambda: frame(app) is not None and find(frame(app), pyatspi.ROLE_RADIO_BUTTON, "Basisonderwijs"), 40, "the menu"):
            return 1
        pump(1.0)

        # The name box, a typing line of Qt's own kind, lies where it is drawn, in display pixels.
        name_box = find(frame(app), pyatspi.ROLE_TEXT, "Mijn naam is:")
        design = next(c for c in definition("frmMenu")["controls"] if c["name"] == "txtNaam")["rect"]
        if name_box is None:
            fail("no typing line named 'Mijn naam is:' on the menu")
        else:
            e = name_box.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
            if abs(e.width - round(design[2] / 15) * SCALE) > 2:
                fail(f"the name box is {e.width} display pixels wide, not {round(design[2] / 15) * SCALE}")
            caret = name_box.queryText().getCharacterExtents(0, pyatspi.DESKTOP_COORDS)
            if not (e.x <= caret[0] <= e.x + e.width and e.y <= caret[1] <= e.y + e.height):
                fail(f"the name box's first character at {caret[:2]} lies outside the box {e.x},{e.y} {e.width}x{e.height}")

        # The school level chosen through the accessibility action is stored: at the primary
        # level Mars's introduction leads no deeper.
        if not choose_level(app, "Basisonderwijs"):
            return 1
        for control_name, target in [("De zon en de planeten.", "frmPlaneten1"), ("MARS", "frmMars1"), ("VERDER naar MARS, inleiding", "frmMars2")]:
            if not change_page(app, control_name, target):
                return 1
        deeper = find(frame(app), pyatspi.ROLE_PUSH_BUTTON, "VERDER naar de onderwerpen van MARS")
        if deeper is not None and deeper.getState().contains(pyatspi.STATE_SHOWING):
            fail("the primary level chosen through the accessibility action was not stored: Mars leads deeper")
        if not change_page(app, "TERUG naar DE NEGEN PLANETEN", "frmPlaneten1"):
            return 1
        if not change_page(app, "TERUG naar het HOOFDMENU", "frmMenu", back_to="De zon en de planeten."):
            return 1
        if not choose_level(app, "Secundair Onderwijs"):
            return 1

        # Tonight's sky from the menu's sky section, and on through the sky chain to the menu.
        if not change_page(app, "Wat zie je vanavond?", "frmKijken1b"):
            return 1
        check_tonight(app)
        for target, onward in (("frmKijken2", "planeten door een verrekijker"), ("frmKijken3", "telescopen en sterrenwachten"),
                               ("frmKijken4", "veilig naar de zon kijken")):
            if not change_page(app, "VERDER naar KIJKEN NAAR DE (STERREN) HEMEL, " + onward, target):
                return 1
        if not change_page(app, "TERUG naar het HOOFDMENU", "frmMenu", back_to="Wat zie je vanavond?"):
            return 1

        # The path: menu -> chooser -> Mars -> its topic menu -> a topic page -> back.
        steps = [("De zon en de planeten.", "frmPlaneten1"), ("MARS", "frmMars1"), ("VERDER naar MARS, inleiding", "frmMars2"),
                 ("VERDER naar de onderwerpen van MARS", "frmMars3"), ("2. Baan en rotatie.", "frmMars3b")]
        for control_name, target in steps:
            if not change_page(app, control_name, target):
                return 1
            if target in ("frmPlaneten1", "frmMars3b") and not check_tab_stops(app, target):
                return 1
        buttons, area = check_extents(app)
        music = [b for b in buttons if b.name == "MUZIEK: aan of uit"]
        if not music:
            fail("no music button in the chrome row")
        else:
            e = music[0].queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
            # 630 twips are 42 pixels of the design, 84 on the display at scale 2.
            if abs(e.width - 42 * SCALE) > 1 or abs(e.height - 42 * SCALE) > 1:
                fail(f"the music button is {e.width}x{e.height} display pixels, not {42 * SCALE}x{42 * SCALE}")
            check_music_switch(app, music[0])
        if area is not None:
            for button in buttons:
                e = button.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
                if e.width < 40 or e.x < area.x or e.x + e.width > area.x + area.width + 2:
                    fail(f"button {button.name!r} at {e.x},{e.y} {e.width}x{e.height} lies outside the page {area.x},{area.y} {area.width}x{area.height}")
        if not change_page(app, "TERUG naar de onderwerpen van MARS", "frmMars3"):
            return 1
        check_glossary(app)
        check_quiz(app)
        print("pages and extents checked", flush=True)
    finally:
        program.terminate()
        try:
            program.wait(10)
        except subprocess.TimeoutExpired:
            program.kill()
        launcher.terminate()
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
