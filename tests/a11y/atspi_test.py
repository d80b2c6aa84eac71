#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The program's window as a screen reader meets it, through AT-SPI, in Russian and in English.

Run by tests/a11y/run_atspi_test.sh, which gives it a session bus of its own; it starts a private
desktop (tests/a11y/desktop.py) and build/orlek2 on it with accessibility always on, and checks:
- the names: every input and output field is named by the caption beside it, every channel box
  «Осциллограмма: …» by what it plots, the three drawings by what they are, with descriptions,
  the buttons by their captions with their keys in their descriptions, the speed box by its speed;
- the keyboard: the focus starts on V0, Tab goes round every control of the form and comes back,
  every stop named and none of them the scroll area round the form;
- About: a dialog whose help text is read-only, Tab leaves the text for the button, Esc closes it;
- a run's chatter: the text events a second the program sends during a run at the default and at
  the highest speed, and how often an output field changes;
- the announcements of a run of the tilting example: the slip onset, the tilt past 3°, the book
  touching the table and the end of the run, each a notification on the status bar.
Each check prints what it found; the exit status is 1 when any failed (their names are listed at
the end), 2 when the desktop could not be set up."""
import argparse
import collections
import os
import re
import shutil
import signal
import subprocess
import sys
import time
import xml.etree.ElementTree as ET

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from desktop import Desktop, SetupError, private_home  # noqa: E402

# ---------------------------------------------------------------------------------------------------
# What the form shows, in Russian; the English comes from translations/orlek2_en.ts.

FORM_CONTEXT = "orlek2::ExperimentForm"
SCENE_CONTEXT = "orlek2::SceneWords"
STATUS_CONTEXT = "orlek2::RunStatusBar"
SPEED_CONTEXT = "orlek2::SpeedControl"

INPUT_CAPTIONS = [
    "V0, м/с", "w0, рад/с", "dVl,м/с", "Wl, м/с/с", "S0, м", "VZk, м/с", "kfP", "kfD", "NC0", "mk, кг",
    "Lk, м", "Bk, м", "Bl, м", "Xk0, м", "Xl0, м", "kF, н/м", "kj, н/(м/с)", "dY, см", "шаг решения, с",
    "Mt, с/см", "Mx, м/см", "MF, н/см", "MV, (м/с)/см", "Mw, (рад/с)/см",
]
OUTPUT_CAPTIONS = [
    "Vl, м/с", "Xl, м", "T, с", "LZlk =", "LXlk =", "LXls =", "FZlkSR = EZlk / LZlk =",
    "FXlkSR = EXlk / LXlk =", "FXlsSR = EXls / LXls =", "NlL", "NlP", "NsL", "NsP", "FXlk", "FXls", "FXks",
    "FZlk", "Slk", "Sls", "Sks", "Xk", "Yk", "fik", "VXk", "VYk", "wk", "Ek", "EZlk", "EXlk", "EXls", "Alfa",
]
# What each channel box plots, by the output field on its row.
CHANNEL_PLOTS = {
    "NlL": "NlL, Xk", "NlP": "NlP, Yk", "NsL": "NsL, fik", "NsP": "NsP, VXk", "FXlk": "FXlk, VYk",
    "FXls": "FXls, wk", "FXks": "FXks", "FZlk": "FZlk", "Slk": "Slk", "Sls": "Sls", "Sks": "Sks", "Vl": "Vl",
    "Xl": "Xl",
}
OPTION_BOXES = ["SleepS0", "VSlk=VX+VZ"]
# The form's buttons and the keys their descriptions tell (Clear plots has none).
BUTTONS = [("Начать", "F5"), ("Остановить", "Esc"), ("Продолжить", "F6"), ("Сделать NC0 шагов решения", "F10"),
           ("Очистить графики", None), ("About", "F1"), ("Выход", "Ctrl+Q")]
DRAWINGS = ["Анимация опыта", "Осциллограмма", "Пояснительный рисунок"]
CHANNEL_NAME = "Осциллограмма: %1"
# The announcements, as patterns on their Russian sources (%1: T).
MOMENTS = [
    ("slip onset", SCENE_CONTEXT, "Книга начала скользить по листу, T = %1 с"),
    ("tilt past 3°", SCENE_CONTEXT, "Книга наклонилась больше чем на 3°, T = %1 с"),
    ("table contact", SCENE_CONTEXT, "Книга коснулась стола, T = %1 с"),
]
RUN_ENDS = [(STATUS_CONTEXT, "Остановлено"), (STATUS_CONTEXT, "Достигнуто T = %1 с")]
TILT_EXAMPLE = "03-tilt-and-drop.orlek2"

TEXT_EVENTS = ["object:text-changed", "object:text-caret-moved", "object:property-change:accessible-name",
               "object:property-change:accessible-description", "object:property-change:accessible-value"]
TEXT_RATE_LIMIT = 100   # text events a second during a run
FIELD_RATE_LIMIT = 4    # updates of one output field a second
PICTURE_RATE_LIMIT = 5  # changes of the animation's description a second ("a few")
MEASURE_SECONDS = 4.0


class Translations:
    def __init__(self, ts_path, language):
        self.language = language
        self.table = {}
        if language == "ru":
            return
        root = ET.parse(ts_path).getroot()
        for context in root.iter("context"):
            name = context.findtext("name")
            for message in context.iter("message"):
                source = message.findtext("source")
                translation = message.find("translation")
                if translation is not None and translation.text and translation.get("type") not in (
                        "unfinished", "obsolete", "vanished"):
                    self.table[(name, source)] = translation.text

    def __call__(self, context, source):
        return self.table.get((context, source), source)


# ---------------------------------------------------------------------------------------------------
# Results.

class Results:
    def __init__(self):
        self.passed = []
        self.failed = []

    def check(self, name, ok, found):
        (self.passed if ok else self.failed).append(name)
        print(f"{'PASS' if ok else 'FAIL'} {name}: {found}", flush=True)
        return ok

    def note(self, text):
        print(f"     {text}", flush=True)


def short(items, n=8):
    items = list(items)
    text = "; ".join(repr(i) for i in items[:n])
    return text + (f"; … ({len(items)} in all)" if len(items) > n else "")


def strip(text):
    return " ".join((text or "").split())


# ---------------------------------------------------------------------------------------------------
# The program on the desktop, seen through pyatspi.

class Program:
    def __init__(self, desktop, exe, language, home, args=(), name="orlek2"):
        import pyatspi
        from gi.repository import GLib
        self.pyatspi = pyatspi
        self.context = GLib.MainContext.default()
        self.desktop = desktop
        self.language = language
        self.proc = desktop.start_program(
            f"{name}-{language}", [exe, f"--lang={language}", *args],
            {"QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1", "QT_QPA_PLATFORM": "xcb", "HOME": home,
             "XDG_CONFIG_HOME": os.path.join(home, "config"), "XDG_CACHE_HOME": os.path.join(home, "cache"),
             "XDG_DATA_HOME": os.path.join(home, "data"), "XDG_RUNTIME_DIR": os.path.join(home, "runtime")})
        self.app = None
        self.frame = None
        self.listeners = []
        self.mine = {}
        self.wid = None

    # The main loop: pyatspi hears the program's events only while it turns.
    def pump(self, seconds):
        end = time.monotonic() + seconds
        while time.monotonic() < end:
            if not self.context.iteration(False):
                time.sleep(0.003)

    def wait_for(self, condition, timeout, step=0.05):
        end = time.monotonic() + timeout
        while time.monotonic() < end:
            value = condition()
            if value:
                return value
            if self.proc.poll() is not None:
                raise SetupError(f"the program ended (status {self.proc.returncode})")
            self.pump(step)
        return None

    def find_app(self, timeout=30):
        def look():
            desk = self.pyatspi.Registry.getDesktop(0)
            for i in range(desk.childCount):
                a = desk.getChildAtIndex(i)
                try:
                    if a is not None and a.get_process_id() == self.proc.pid:
                        return a
                except Exception:
                    pass
            return None

        self.app = self.wait_for(look, timeout, 0.2)
        if not self.app:
            raise SetupError("the program did not appear on the accessibility bus")

        def main_frame():
            for i in range(self.app.childCount):
                c = self.app.getChildAtIndex(i)
                if c is not None and c.getRole() == self.pyatspi.ROLE_FRAME and "Orlek2" in (c.name or ""):
                    return c
            return None

        self.frame = self.wait_for(main_frame, timeout, 0.2)
        if not self.frame:
            raise SetupError("the program's window did not appear on the accessibility bus")
        w = self.wait_for(lambda: self.x_window("Orlek2$"), 15, 0.2)
        if not w:
            raise SetupError("the program's window did not show on the display")
        self.wid = w
        self.activate(self.wid)
        self.pump(0.5)

    # Keys and windows, through xdotool.
    def x_window(self, name):
        r = self.desktop.run(["xdotool", "search", "--all", "--onlyvisible", "--pid", str(self.proc.pid), "--name", name])
        return r.stdout.split()[0] if r.returncode == 0 and r.stdout.split() else None

    def activate(self, wid):
        self.desktop.run(["xdotool", "windowactivate", "--sync", wid], timeout=5)
        self.desktop.run(["xdotool", "windowfocus", "--sync", wid], timeout=5)

    def key(self, *keys):
        self.desktop.run(["xdotool", "key", "--clearmodifiers", *keys], timeout=5)

    # Listeners that keep what they hear.
    def listen(self, callback, *kinds):
        self.pyatspi.Registry.registerEventListener(callback, *kinds)
        self.listeners.append((callback, kinds))

    def unlisten_all(self):
        for callback, kinds in self.listeners:
            try:
                self.pyatspi.Registry.deregisterEventListener(callback, *kinds)
            except Exception:
                pass
        self.listeners.clear()

    def is_mine(self, event):
        # Asked once for each application object: the events of a run come by the thousand.
        host = event.host_application
        if host is None:
            return False
        mine = self.mine.get(host)
        if mine is None:
            try:
                mine = host.get_process_id() == self.proc.pid
            except Exception:
                mine = False
            self.mine[host] = mine
        return mine

    def close(self):
        self.unlisten_all()
        self.desktop.stop_program(self.proc)


class Node:
    """What one accessible object said when asked once."""

    def __init__(self, pyatspi, acc, parent=None):
        self.acc = acc
        self.parent = parent
        self.path = acc.path
        self.role = acc.getRoleName()
        self.name = acc.name or ""
        self.description = acc.description or ""
        states = acc.getState()
        self.states = {pyatspi.stateToString(s) for s in states.getStates()}
        try:
            e = acc.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
            self.box = (e.x, e.y, e.width, e.height)
        except Exception:
            self.box = (0, 0, 0, 0)
        self.children = []

    def walk(self):
        yield self
        for c in self.children:
            yield from c.walk()

    def ancestors(self):
        n = self.parent
        while n:
            yield n
            n = n.parent

    def __repr__(self):
        return f"{self.role} {self.name!r}"


def snapshot(pyatspi, acc, parent=None, depth=0):
    node = Node(pyatspi, acc, parent)
    # Menus are left out: closed, they are not on the screen, and nothing here reads them.
    if depth < 12 and node.role not in ("menu bar", "popup menu", "menu"):
        for i in range(acc.childCount):
            c = acc.getChildAtIndex(i)
            if c is not None:
                node.children.append(snapshot(pyatspi, c, node, depth + 1))
    return node


def same_row(a, b, slack=2):
    return abs(a.box[1] - b.box[1]) <= slack and abs(a.box[3] - b.box[3]) <= slack


def label_of(field, labels):
    """The caption beside a field: the label on its row nearest to its left."""
    left = [lab for lab in labels if same_row(lab, field) and lab.box[0] + lab.box[2] <= field.box[0] + 1]
    return max(left, key=lambda lab: lab.box[0] + lab.box[2]) if left else None


def row_field(box, fields):
    """The output field on a channel box's row: the one whose row holds the box's middle, to its right."""
    middle = box.box[1] + box.box[3] / 2
    right = [f for f in fields if f.box[1] <= middle <= f.box[1] + f.box[3] and f.box[0] >= box.box[0]]
    return min(right, key=lambda f: f.box[0]) if right else None


class Form:
    """The form's controls in one snapshot of the window."""

    def __init__(self, pyatspi, frame):
        self.root = snapshot(pyatspi, frame)
        # The form: the object that holds the fields.
        holders = [n for n in self.root.walk() if sum(c.role == "text" for c in n.children) >= 40]
        if not holders:
            raise SetupError("no form with text fields found in the window")
        self.node = holders[0]
        within = list(self.node.walk())[1:]
        self.fields = [n for n in within if n.role == "text"]
        self.labels = [n for n in within if n.role == "label"]
        self.checks = [n for n in within if n.role == "check box"]
        self.radios = [n for n in within if n.role == "radio button"]
        self.buttons = [n for n in within if n.role == "push button"]
        self.controls = self.fields + self.checks + self.radios + self.buttons
        self.status = [n for n in self.root.walk() if n.role == "status bar"]
        self.tool_bar = [n for n in self.root.walk() if n.role == "tool bar"]


# ---------------------------------------------------------------------------------------------------
# The checks.

class Checks:
    def __init__(self, results, program, tr, examples):
        self.r = results
        self.p = program
        self.tr = tr
        self.lang = program.language
        self.examples = examples
        self.pyatspi = program.pyatspi

    def name(self, what):
        return f"[{self.lang}] {what}"

    def form(self):
        return Form(self.pyatspi, self.p.frame)

    # -- Names ------------------------------------------------------------------------------------

    def names(self):
        f = self.form()
        tr = self.tr
        inputs = [strip(tr(FORM_CONTEXT, c)) for c in INPUT_CAPTIONS]
        outputs = [strip(tr(FORM_CONTEXT, c)) for c in OUTPUT_CAPTIONS]
        names = collections.Counter(strip(n.name) for n in f.fields)
        found_inputs = [c for c in inputs if names[c] > 0]
        found_outputs = [c for c in outputs if names[c] > 0]
        self.r.check(self.name("input fields named by their captions"), len(found_inputs) == len(inputs),
                     f"{len(found_inputs)} of {len(inputs)} named; missing {short(set(inputs) - set(found_inputs))}"
                     if len(found_inputs) < len(inputs) else f"all {len(inputs)}, e.g. {inputs[0]!r}")
        self.r.check(self.name("output fields named by their captions"), len(found_outputs) == len(outputs),
                     f"{len(found_outputs)} of {len(outputs)} named; missing "
                     f"{short(set(outputs) - set(found_outputs))}" if len(found_outputs) < len(outputs)
                     else f"all {len(outputs)}, e.g. {outputs[2]!r}, {outputs[20]!r}")
        # Each one by the caption on its own row, not just some caption.
        wrong = []
        for field in f.fields:
            lab = label_of(field, f.labels)
            if lab is None or strip(field.name) != strip(lab.name):
                wrong.append(f"{field.name!r} beside {lab.name if lab else None!r}")
        self.r.check(self.name("each field's name is the caption beside it"), not wrong and len(f.fields) >= 55,
                     f"{len(f.fields)} fields, {len(wrong)} differ: {short(wrong)}" if wrong
                     else f"{len(f.fields)} fields, each as its label")
        if self.lang != "ru":
            cyrillic = [n.name for n in f.fields + f.checks if re.search("[А-яЁё]", n.name)]
            self.r.check(self.name("names in English"), not cyrillic, f"Russian names: {short(cyrillic)}"
                         if cyrillic else "no Russian letters in the fields' and boxes' names")

        # The channel boxes.
        prefix = tr(SCENE_CONTEXT, CHANNEL_NAME).replace("%1", "")
        expected = {q: tr(SCENE_CONTEXT, CHANNEL_NAME).replace("%1", plots) for q, plots in CHANNEL_PLOTS.items()}
        options = [tr(FORM_CONTEXT, o) for o in OPTION_BOXES]
        channel_boxes = [b for b in f.checks if b.name not in options]
        wrong = []
        for box in channel_boxes:
            field = row_field(box, f.fields)
            quantity = re.split(r"[ ,=]", strip(field.name))[0] if field else None
            want = expected.get(quantity)
            if box.name != want:
                wrong.append(f"{box.name!r} (row of {quantity!r}: {want!r})")
        self.r.check(self.name("channel boxes named by what they plot"),
                     len(channel_boxes) == len(CHANNEL_PLOTS) and not wrong,
                     f"{len(channel_boxes)} boxes, wrong: {short(wrong)}" if wrong or
                     len(channel_boxes) != len(CHANNEL_PLOTS) else
                     f"{len(channel_boxes)} boxes, e.g. {expected['NlL']!r}, {expected['Xl']!r}")
        del prefix

        # The drawings.
        for source in DRAWINGS:
            want = tr(SCENE_CONTEXT, source)
            found = [n for n in f.node.walk() if n.name == want and n.role not in ("label", "check box")]
            ok = len(found) == 1 and bool(found[0].description.strip())
            self.r.check(self.name(f"drawing «{want}» named and described"), ok,
                         f"{len(found)} found" + (f", role {found[0].role}, description "
                                                  f"{found[0].description[:90]!r}" if found else ""))

        # The buttons.
        wrong = []
        for caption, key in BUTTONS:
            want = tr(FORM_CONTEXT, caption)
            b = [n for n in f.buttons if n.name == want]
            if len(b) != 1:
                wrong.append(f"{want!r}: {len(b)} found")
            elif key and key not in b[0].description:
                wrong.append(f"{want!r}: no {key} in {b[0].description!r}")
        self.r.check(self.name("buttons named by their captions, keys in the descriptions"), not wrong,
                     short(wrong) if wrong else f"{len(BUTTONS)} buttons, e.g. "
                     f"{f.buttons[0].name!r}: {f.buttons[0].description!r}" if f.buttons else "no buttons")

        # The speed box.
        self.speed_box_says(f, tr(SPEED_CONTEXT, "×1"))

        # The notification on the status bar.
        notes = [n for s in f.status for n in s.walk() if n.role == "notification"]
        self.r.check(self.name("a notification on the status bar"), len(notes) >= 1,
                     f"{len(notes)} found" + (f" ({notes[0].name!r})" if notes else
                                              f"; the status bar holds {short(n for s in f.status for n in s.walk())}"))
        return f

    def speed_box_says(self, f, speed_text):
        boxes = [n for t in f.tool_bar for n in t.walk() if n.role == "combo box"]
        said = [(b.name, b.description) for b in boxes]
        ok = any(speed_text in b.name or speed_text in b.description for b in boxes)
        self.r.check(self.name(f"the speed box says {speed_text!r}"), ok, f"name and description {short(said)}")

    # -- Focus and Tab ----------------------------------------------------------------------------

    def focused_now(self):
        root = snapshot(self.pyatspi, self.p.frame)
        return [n for n in root.walk() if "focused" in n.states and "focusable" in n.states]

    def tab_cycle(self, f):
        v0 = strip(self.tr(FORM_CONTEXT, INPUT_CAPTIONS[0]))
        focused = self.p.wait_for(lambda: self.focused_now() or None, 5) or []
        ok = len(focused) == 1 and focused[0].role == "text" and strip(focused[0].name) == v0
        self.r.check(self.name("the focus starts on V0"), ok, f"focused: {short(focused)}")
        scroll = [n for n in f.root.walk() if n.role in ("scroll pane", "filler", "panel", "viewport")
                  and "focusable" in n.states and any(a is f.root for a in n.ancestors())
                  and any(c is f.node for c in n.walk())]
        self.r.check(self.name("the scroll area round the form takes no focus"), not scroll,
                     f"focusable: {short(scroll)}" if scroll else "not focusable")

        heard = []

        def on_focus(event):
            if event.detail1 == 1 and self.p.is_mine(event):
                try:
                    heard.append((event.source.path, event.source.getRoleName(), event.source.name or ""))
                except Exception:
                    heard.append((None, "?", ""))

        self.p.listen(on_focus, "object:state-changed:focused")
        self.p.activate(self.p.wid)
        self.p.pump(0.3)
        heard.clear()
        start = focused[0].path if focused else None
        stops = []
        limit = len(f.controls) + 60
        for _ in range(limit):
            before = len(heard)
            self.p.key("Tab")
            if not self.p.wait_for(lambda: len(heard) > before, 3):
                stops.append((None, "no focus event", ""))
                break
            self.p.pump(0.02)
            stop = heard[-1]
            stops.append(stop)
            if stop[0] == start:
                break
        self.p.unlisten_all()
        came_back = bool(stops) and stops[-1][0] == start and start is not None
        self.r.check(self.name("Tab comes back round to V0"), came_back,
                     f"{len(stops)} presses" + ("" if came_back else f"; last stops {short(stops[-5:])}"))
        visited = {s[0] for s in stops}
        missing = [c for c in f.controls if c.path not in visited]
        # Of a group of option buttons Tab stops at the chosen one; the arrows go to the others.
        radios_missing = [c for c in missing if c.role == "radio button"]
        if len(radios_missing) < len(f.radios):
            missing = [c for c in missing if c.role != "radio button"]
        self.r.check(self.name("Tab reaches every control of the form"), not missing,
                     f"{len(f.controls)} controls, {len(missing)} never focused: {short(missing, 12)}" if missing
                     else f"all {len(f.controls)} controls ({len(f.fields)} fields, {len(f.checks)} check boxes, "
                     f"{len(f.buttons)} buttons, option buttons by their group)")
        unnamed = [s for s in stops if s[0] and not s[2].strip()]
        self.r.check(self.name("every focus stop has a name"), not unnamed and bool(stops),
                     f"unnamed: {short(unnamed)}" if unnamed else f"{len(stops)} stops, all named")
        outputs = {strip(self.tr(FORM_CONTEXT, c)) for c in OUTPUT_CAPTIONS}
        self.r.note(f"stops: {len(stops)}, of them output fields: {sum(strip(s[2]) in outputs for s in stops)}; "
                    f"outside the form: {short((s[1], s[2]) for s in stops if s[0] not in {c.path for c in f.controls})}")

    # -- About ------------------------------------------------------------------------------------

    def about(self):
        self.p.activate(self.p.wid)
        self.p.key("F1")
        wid = self.p.wait_for(lambda: self.p.x_window("^About$"), 10)

        def dialog():
            for i in range(self.p.app.childCount):
                c = self.p.app.getChildAtIndex(i)
                if c is not None and c.name == "About" and c.getRole() in (
                        self.pyatspi.ROLE_DIALOG, self.pyatspi.ROLE_FRAME, self.pyatspi.ROLE_WINDOW):
                    return c
            return None

        acc = self.p.wait_for(dialog, 10)
        if not self.r.check(self.name("About opens with F1"), bool(wid and acc),
                            f"window {'shown' if wid else 'not shown'}, {'on' if acc else 'not on'} the bus"):
            return
        self.p.activate(wid)
        self.p.pump(0.5)
        tree = snapshot(self.pyatspi, acc)
        self.r.check(self.name("About is a dialog"), tree.role == "dialog", f"role {tree.role!r}")
        texts = [n for n in tree.walk() if n.role in ("text", "paragraph", "document text", "document frame")]
        buttons = [n for n in tree.walk() if n.role == "push button"]
        if not texts:
            self.r.check(self.name("About's help text read-only"), False, f"no text in {short(tree.walk())}")
            return
        text = max(texts, key=lambda n: n.box[2] * n.box[3])
        self.r.check(self.name("About's help text read-only"), "editable" not in text.states,
                     f"states {sorted(text.states & {'editable', 'read-only', 'focusable'})}")

        heard = []

        def on_focus(event):
            if event.detail1 == 1 and self.p.is_mine(event):
                heard.append((event.source.path, event.source.getRoleName(), event.source.name or ""))

        self.p.listen(on_focus, "object:state-changed:focused")
        try:
            text.acc.queryComponent().grabFocus()
        except Exception:
            pass
        self.p.pump(0.5)
        in_text = "focused" in {self.pyatspi.stateToString(s) for s in text.acc.getState().getStates()}
        length = text.acc.queryText().characterCount
        heard.clear()
        self.p.key("Tab")
        self.p.wait_for(lambda: heard, 3)
        self.p.pump(0.3)
        after = text.acc.queryText().characterCount
        to_button = bool(heard) and heard[-1][0] in {b.path for b in buttons}
        self.r.check(self.name("Tab in About's text goes to the button"), in_text and to_button and after == length,
                     f"focus in the text first: {in_text}; then {heard[-1] if heard else 'no focus change'}; "
                     f"text length {length} -> {after}")
        self.p.unlisten_all()
        self.p.key("Escape")
        gone = self.p.wait_for(lambda: not self.p.x_window("^About$"), 5)
        self.r.check(self.name("Esc closes About"), bool(gone), "closed" if gone else "still open")
        if not gone:
            self.desktop_close_about(wid)
        self.p.activate(self.p.wid)

    def desktop_close_about(self, wid):
        self.p.desktop.run(["xdotool", "windowclose", wid], timeout=5)
        self.p.pump(0.5)

    # -- A run's chatter --------------------------------------------------------------------------

    def choose_speed(self, f, source):
        """A speed chosen as a user would in «Вид»: its menu item's action."""
        want = self.tr(SPEED_CONTEXT, source).replace("&", "")
        for i in range(self.p.frame.childCount):
            c = self.p.frame.getChildAtIndex(i)
            if c is None or c.getRoleName() != "menu bar":
                continue
            stack = [c]
            while stack:
                n = stack.pop()
                if n.getRoleName() in ("menu item", "check menu item", "radio menu item") and \
                        (n.name or "").replace("&", "") == want:
                    action = n.queryAction()
                    names = [action.getName(k).lower() for k in range(action.nActions)]
                    for k, a in enumerate(names):
                        if a in ("press", "click", "activate", "toggle", "trigger"):
                            action.doAction(k)
                            self.p.pump(0.5)
                            return True
                    self.r.note(f"the menu item {want!r} has the actions {names}")
                stack.extend(x for x in (n.getChildAtIndex(j) for j in range(n.childCount)) if x is not None)
        return False

    def bus_name(self):
        """The program's own name on the accessibility bus."""
        address = self.p.desktop.a11y_address
        r = self.p.desktop.run(["dbus-send", f"--bus={address}", "--print-reply", "--dest=org.freedesktop.DBus",
                                "/org/freedesktop/DBus", "org.freedesktop.DBus.ListNames"])
        for name in re.findall(r'string "(:[0-9.]+)"', r.stdout):
            q = self.p.desktop.run(["dbus-send", f"--bus={address}", "--print-reply", "--dest=org.freedesktop.DBus",
                                    "/org/freedesktop/DBus", "org.freedesktop.DBus.GetConnectionUnixProcessID",
                                    f"string:{name}"])
            if re.search(rf"uint32 {self.p.proc.pid}\b", q.stdout):
                return name
        return None

    def run_rate(self, f, label):
        """Starts a run (F5), lets it go a few seconds and stops it (Esc), counting the text events
        the program sends meanwhile. A listener of its own, as a screen reader, asks for them; the
        bus's monitor counts what the program sends, however fast, without answering any of it."""
        sender = self.bus_name()
        if not self.r.check(self.name(f"the program found on the accessibility bus ({label} speed)"),
                            bool(sender), f"as {sender}"):
            return None
        work = self.p.desktop.workdir
        listener = self.p.desktop.start_program(f"listener-{self.lang}", [
            sys.executable, "-c",
            "import sys, pyatspi\n"
            "pyatspi.Registry.registerEventListener(lambda e: None, *sys.argv[1:])\n"
            "print('listening', flush=True)\n"
            "pyatspi.Registry.start()\n", *TEXT_EVENTS], {"AT_SPI_BUS_ADDRESS": self.p.desktop.a11y_address})
        trace = os.path.join(work, f"events-{self.lang}-{len(os.listdir(work))}.txt")
        with open(trace, "w") as out:
            monitor = subprocess.Popen(
                ["dbus-monitor", "--address", self.p.desktop.a11y_address, "--profile",
                 f"type='signal',sender='{sender}'"], stdout=out, stderr=subprocess.DEVNULL,
                stdin=subprocess.DEVNULL, start_new_session=True)
        try:
            self.p.pump(1.0)  # the program hears of the listener
            t_field = [n for n in f.fields if strip(n.name) == strip(self.tr(FORM_CONTEXT, "T, с"))]
            picture = [n for n in f.node.walk() if n.name == self.tr(SCENE_CONTEXT, DRAWINGS[0])]
            t0 = t_field[0].acc.queryText().getText(0, -1) if t_field else ""
            self.p.activate(self.p.wid)
            begin = time.time()
            self.p.key("F5")
            self.p.pump(MEASURE_SECONDS)
            told = picture[0].acc.description if picture else ""
            t1 = t_field[0].acc.queryText().getText(0, -1) if t_field else ""
            self.p.key("Escape")
            finish = time.time()
            self.p.pump(1.0)
        finally:
            self.p.desktop.stop_program(listener)
            monitor.terminate()
            try:
                monitor.wait(5)
            except subprocess.TimeoutExpired:
                monitor.kill()
                monitor.wait()
        seconds = finish - begin
        counts = collections.Counter()
        by_path = collections.Counter()
        members = {"TextChanged", "TextCaretMoved", "PropertyChange"}
        with open(trace, errors="replace") as lines:
            for line in lines:
                cols = line.rstrip("\n").split("\t")
                # sig  time  serial  sender  destination  path  interface  member
                if len(cols) < 8 or cols[0] != "sig" or cols[7] not in members:
                    continue
                if not begin <= float(cols[1]) <= finish:
                    continue
                counts[cols[7]] += 1
                by_path[(cols[5], cols[7])] += 1
        total = sum(counts.values())
        rate = total / seconds
        ran = t0 != t1
        self.r.check(self.name(f"text events during a run at {label} speed"), ran and rate <= TEXT_RATE_LIMIT,
                     f"{rate:.1f} a second ({total} in {seconds:.1f} s; T {t0!r} -> {t1!r}; "
                     f"{', '.join(f'{k} {v}' for k, v in sorted(counts.items()))})")
        role_of = {n.path: f"{n.role} {strip(n.name)!r}" for n in f.root.walk()}
        self.r.note("the busiest objects: " + ", ".join(
            f"{role_of.get(k[0], k[0])} {k[1]} {v}" for k, v in by_path.most_common(5)))
        outputs = {n.path for n in f.fields if strip(n.name) in
                   {strip(self.tr(FORM_CONTEXT, c)) for c in OUTPUT_CAPTIONS}}
        # An update of a field is a deletion and an insertion.
        busiest = max((by_path[(p, "TextChanged")] for p in outputs), default=0) / 2
        self.r.check(self.name(f"output fields update at most {FIELD_RATE_LIMIT} times a second at {label} speed"),
                     ran and busiest <= FIELD_RATE_LIMIT * seconds + 1,
                     f"the busiest output field changed about {busiest:.0f} times in {seconds:.1f} s "
                     f"({busiest / seconds:.1f} a second)")
        changes = by_path[(picture[0].path, "PropertyChange")] if picture else 0
        time_said = self.tr(SCENE_CONTEXT, "T = %1 с, скорость листа %2 м/с.").split("%1")[0]
        self.r.check(self.name(f"the animation's description follows the run at {label} speed"),
                     ran and 1 <= changes <= PICTURE_RATE_LIMIT * seconds + 1 and time_said in told,
                     f"{changes} changes in {seconds:.1f} s; during the run {told!r}")
        return rate

    def chatter(self, f):
        rates = {}
        rates["default"] = self.run_rate(f, "the default")
        f = self.form()
        chosen = self.choose_speed(f, "Максимальная")
        self.r.check(self.name("the highest speed chosen in the menu"), chosen, "chosen" if chosen else "not found")
        if chosen:
            self.speed_box_says(self.form(), self.tr(SPEED_CONTEXT, "Максимальная"))
            rates["max"] = self.run_rate(self.form(), "the highest")
        return rates

    # -- Announcements ----------------------------------------------------------------------------

    def announcements(self):
        f = self.form()
        said = []
        shown = []

        def on_event(event):
            if not self.p.is_mine(event):
                return
            try:
                role = event.source.getRoleName()
            except Exception:
                return
            if role != "notification":
                return
            # Qt sends the object, not its new name, with a name change: the name is asked for
            # at once, before the next moment can replace it.
            name = event.source.name or ""
            if event.type.endswith("accessible-name"):
                said.append(name)
            elif event.detail1 == 1:
                shown.append(name)

        # Slowly, so that each moment's name is read before the next one replaces it.
        slow = self.choose_speed(f, "×0,1 — &медленно")
        self.r.check(self.name("«×0,1» chosen in the menu"), slow, "chosen" if slow else "not found")
        self.p.listen(on_event, "object:state-changed:showing", "object:property-change:accessible-name")
        self.p.activate(self.p.wid)
        self.p.pump(0.3)
        self.p.key("F5")

        def pattern(context, source):
            parts = self.tr(context, source).split("%1")
            return re.compile("^" + r"[-\d.,]+".join(re.escape(p) for p in parts) + "$")

        ends = [pattern(c, s) for c, s in RUN_ENDS]
        self.p.wait_for(lambda: any(e.match(s) for s in shown for e in ends), 60)
        self.p.pump(0.5)
        self.p.unlisten_all()
        self.r.note(f"announced (shown): {short(shown, 12)}; names set: {short(said, 12)}")
        for what, context, source in MOMENTS:
            p = pattern(context, source)
            hit = [s for s in shown if p.match(s)]
            self.r.check(self.name(f"the {what} announced"), len(hit) >= 1,
                         f"{hit[0]!r}" + (f" ({len(hit)} times)" if len(hit) > 1 else "") if hit
                         else f"not heard: no {self.tr(context, source)!r}")
        hit = [s for s in shown if any(e.match(s) for e in ends)]
        self.r.check(self.name("the end of the run announced"), bool(hit), f"{hit[-1]!r}" if hit else "not heard")
        del f


# ---------------------------------------------------------------------------------------------------

def main():
    here = os.path.dirname(os.path.abspath(__file__))
    source = os.path.abspath(os.path.join(here, "..", ".."))
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--exe", default=os.path.join(source, "build", "orlek2"))
    ap.add_argument("--examples", default=os.path.join(source, "examples"))
    ap.add_argument("--ts", default=os.path.join(source, "translations", "orlek2_en.ts"))
    ap.add_argument("--lang", action="append", choices=["ru", "en"], help="the languages (both by default)")
    ap.add_argument("--only", action="append", choices=["names", "tab", "about", "rate", "announce"])
    ap.add_argument("--timeout", type=int, default=600, help="seconds for the whole test")
    ap.add_argument("--keep", action="store_true", help="keep the logs' folder")
    args = ap.parse_args()
    parts = set(args.only or ["names", "tab", "about", "rate", "announce"])

    results = Results()
    home = private_home()
    desktop = Desktop(home)
    desktop.env["HOME"] = home  # openbox's and the accessibility bus's files

    # An exception raised in pyatspi's callbacks is swallowed: the time-out ends everything itself.
    def give_up(signum, frame):
        print(f"ERROR {'out of time' if signum == signal.SIGALRM else 'stopped'} "
              f"after these results: {len(results.passed)} passed, {len(results.failed)} failed "
              f"(logs in {home})", flush=True)
        desktop.close()
        os._exit(2 if signum == signal.SIGALRM else 3)

    signal.signal(signal.SIGALRM, give_up)
    signal.signal(signal.SIGTERM, give_up)
    signal.signal(signal.SIGINT, give_up)
    signal.alarm(args.timeout)
    rates = {}
    status = 0
    try:
        desktop.start()
        import gi
        gi.require_version("Atspi", "2.0")
        from gi.repository import Atspi
        Atspi.set_timeout(5000, 20000)
        for lang in args.lang or ["ru", "en"]:
            tr = Translations(args.ts, lang)
            print(f"== {lang}: {args.exe}", flush=True)
            p = Program(desktop, os.path.abspath(args.exe), lang, home)
            try:
                p.find_app()
                c = Checks(results, p, tr, args.examples)
                f = c.names() if "names" in parts else c.form()
                if "tab" in parts:
                    c.tab_cycle(f)
                if "about" in parts:
                    c.about()
                if "rate" in parts:
                    for k, v in c.chatter(f).items():
                        if v is not None:
                            rates[f"{lang} {k}"] = v
            finally:
                p.close()
            if "announce" in parts:
                p = Program(desktop, os.path.abspath(args.exe), lang, home, [os.path.join(args.examples, TILT_EXAMPLE)], "tilt")
                try:
                    p.find_app()
                    Checks(results, p, tr, args.examples).announcements()
                finally:
                    p.close()
    except SetupError as e:
        print(f"ERROR {e} (logs in {home})", flush=True)
        args.keep = True
        status = 2
    finally:
        signal.alarm(0)
        desktop.close()
    if rates:
        print("text events a second during a run: " + ", ".join(f"{k} {v:.1f}" for k, v in rates.items()))
    print(f"atspi: {len(results.passed)} passed, {len(results.failed)} failed")
    for name in results.failed:
        print(f"  failed: {name}")
    if args.keep:
        print(f"logs: {home}")
    else:
        shutil.rmtree(home, ignore_errors=True)
    if status:
        return status
    return 1 if results.failed else 0


if __name__ == "__main__":
    sys.exit(main())
