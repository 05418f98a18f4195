#!/usr/bin/env python3
"""What a screen reader hears of the real game: it runs under a virtual X
server with the desktop's accessibility bus, walks the board's table of
cells through AT-SPI, plays a small puzzle by keyboard and catches the
focus events of a move, an undo, a hint and the win with their texts.

Usage: screen_reader.py BUILD_DIR  (exits 77 when the AT-SPI client, the
registry, the session bus or the X tools are missing)."""

import atexit
import importlib.util
import json
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

SKIP = 77


def skip(why):
    print("SKIP: " + why)
    sys.exit(SKIP)


if importlib.util.find_spec("pyatspi") is None:
    skip("no AT-SPI client for Python (python3-pyatspi)")

for program in ("Xvfb", "xdotool"):
    if not shutil.which(program):
        skip(program + " is missing")
if not any(os.path.exists(p) for p in ("/usr/libexec/at-spi-bus-launcher", "/usr/lib/at-spi2-core/at-spi-bus-launcher")):
    skip("the AT-SPI registry (at-spi2-core) is missing")
if not shutil.which("dbus-run-session"):
    skip("dbus-run-session is missing")

# A session bus of its own, and a runtime folder of its own for the
# accessibility bus's socket, which would otherwise sit in a fixed place
# that tests running side by side would share.
if os.environ.get("QUILORA_READER_SESSION") is None:
    runtime = tempfile.mkdtemp()
    os.chmod(runtime, 0o700)
    environment = dict(os.environ, XDG_RUNTIME_DIR=runtime, QUILORA_READER_SESSION="1")
    session = subprocess.Popen(["dbus-run-session", "--", sys.executable, os.path.abspath(__file__), *sys.argv[1:]],
                               env=environment)
    signal.signal(signal.SIGTERM, lambda *_: session.terminate())
    try:
        code = session.wait()
    finally:
        shutil.rmtree(runtime, ignore_errors=True)
    sys.exit(code)

import pyatspi  # noqa: E402 (it joins the accessibility bus, so only inside the session)
from gi.repository import GLib  # noqa: E402

build = os.path.abspath(sys.argv[1])
work = tempfile.mkdtemp()
processes = []


def clean_up():
    for process in reversed(processes):
        if process.poll() is None:
            process.terminate()
            try:
                process.wait(5)
            except subprocess.TimeoutExpired:
                process.kill()
    shutil.rmtree(work, ignore_errors=True)


# Whatever ends the test, an error or ctest's time-out included, ends what it started.
atexit.register(clean_up)
signal.signal(signal.SIGTERM, lambda *_: sys.exit(1))


def fail(why):
    print("FAIL: " + why)
    log = os.path.join(work, "game.log")
    if os.path.exists(log):
        print(open(log, encoding="utf-8", errors="replace").read())
    sys.exit(1)


def tool(*arguments):
    return subprocess.run([os.path.join(build, "bin", "quilora-tool"), *arguments], check=True,
                          capture_output=True, text=True).stdout


# A portable program folder of its own, with one puzzle of 2 rows by 3 columns.
shutil.copy(os.path.join(build, "bin", "quilora"), work)
open(os.path.join(work, "portable"), "w").close()
os.makedirs(os.path.join(work, "Puzzles"))
with open(os.path.join(work, "quilora.INI"), "w", newline="") as ini:
    ini.write("[TQuiloraMainForm]\r\nShowAtStartAction_Checked=False\r\nmSound_Checked=False\r\n")
samples = os.path.join(os.path.dirname(__file__), "..", "..", "resources", "samples", "pictures")
picture = sorted(p for p in os.listdir(samples) if p.endswith(".jpg"))[0]
tool("create", os.path.join(samples, picture), "--library", os.path.join(work, "Puzzles"), "--name", "Spoken",
     "--split", "2x3")
solution = json.loads(tool("solve", os.path.join(work, "Puzzles", "Spoken.ql0")))
moves = solution["moves"] if isinstance(solution, dict) else solution
if not moves:
    fail("the new puzzle needs no moves")

display = ":%d" % (100 + os.getpid() % 400)
processes.append(subprocess.Popen(["Xvfb", display, "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
                                  stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
os.environ["DISPLAY"] = display
for _ in range(50):
    if subprocess.run(["xdotool", "getdisplaygeometry"], capture_output=True).returncode == 0:
        break
    time.sleep(0.1)
else:
    fail("Xvfb did not start")

events = []  # (kind, role, name), as the reader got them


def heard(event):
    try:
        source = event.source
        if source.getApplication().name != "Quilora":
            return
        events.append((event.type, source.getRoleName(), source.name, event.detail1))
    except Exception:  # an object gone before it was asked
        pass


pyatspi.Registry.registerEventListener(heard, "object:state-changed:focused", "object:property-change:accessible-name",
                                       "object:property-change:accessible-description")

environment = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                   LANGUAGE="en", LANG="C.UTF-8", LC_ALL="C.UTF-8")
game = subprocess.Popen([os.path.join(work, "quilora")], env=environment, stdout=open(os.path.join(work, "game.log"), "w"),
                        stderr=subprocess.STDOUT)
processes.append(game)


def pump(seconds):
    """Lets the reader's side take its events for a while."""
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        while context.pending():
            context.iteration(False)
        time.sleep(0.02)


def find(root, test, depth=0):
    if root is None or depth > 30:
        return None
    try:
        if test(root):
            return root
        for i in range(root.childCount):
            found = find(root.getChildAtIndex(i), test, depth + 1)
            if found:
                return found
    except Exception:
        return None
    return None


application = None
for _ in range(150):
    pump(0.1)
    desktop = pyatspi.Registry.getDesktop(0)
    application = next((a for a in desktop if a is not None and a.name == "Quilora"), None)
    if application and find(application, lambda o: o.getRoleName() == "table" and o.name == "Board"):
        break
else:
    desktop = pyatspi.Registry.getDesktop(0)
    fail("the game did not show its board on the accessibility bus; applications: %s"
         % [a.name for a in desktop if a is not None])
window = subprocess.run(["xdotool", "search", "--name", "^Quilora - Spoken$"], capture_output=True,
                        text=True).stdout.split()
if not window:
    fail("no game window")
window = window[0]
subprocess.run(["xdotool", "windowactivate", "--sync", window], capture_output=True)
subprocess.run(["xdotool", "windowfocus", "--sync", window], capture_output=True)
pump(1.5)

# The board is a table of cells, each named for what it holds.
board = find(application, lambda o: o.getRoleName() == "table" and o.name == "Board")
table = board.queryTable()
if (table.nRows, table.nColumns) != (2, 3):
    fail("the board table has %d rows and %d columns, not 2 and 3" % (table.nRows, table.nColumns))
names = [table.getAccessibleAt(r, c).name for r in range(2) for c in range(3)]
print("cells:", names)
for place, name in enumerate(names, 1):
    if not re.fullmatch(r"cell %d of 6, (at home|belongs at row [12], column [123])" % place, name):
        fail("cell %d is called %r" % (place, name))
cell = table.getAccessibleAt(1, 2)
index = cell.getIndexInParent()
place = (table.getRowAtIndex(index), table.getColumnAtIndex(index))
if cell.getRoleName() != "table cell" or index != 5 or place != (1, 2):
    fail("the cell at row 2, column 3 is a %s, child %d, at %s" % (cell.getRoleName(), index, place))

focused = lambda: [e for e in events if e[0].startswith("object:state-changed:focused") and e[3] == 1]


def cell_events():
    return [e for e in focused() if e[1] == "table cell"]


def press(key):
    """Every key here moves the cursor or tells news: it waits for the cell the reader is sent."""
    before = len(cell_events())
    subprocess.run(["xdotool", "key", "--window", window, "--clearmodifiers", key], check=True)
    end = time.monotonic() + 10
    while len(cell_events()) == before and time.monotonic() < end:
        pump(0.05)
    pump(0.2)


def last_cell(what):
    cells = cell_events()
    if not cells:
        fail("no cell took the focus after " + what)
    return cells[-1][2]


def expect(what, pattern):
    said = last_cell(what)
    print("%s: %s" % (what, said))
    if not re.match(pattern, said):
        fail("after %s the reader got %r, not %s" % (what, said, pattern))


press("Right")
expect("the cursor moved", r"cell 2 of 6, ")

# Back to the first cell, then the solution, key by key; its first move is
# taken back and played again on the way, and a hint asked for.
press("Left")
row, column, rows, columns = 1, 1, 2, 3
first = True
for move in moves:
    line, index, by = move["line"], move["index"], move["by"]
    if line == "row":
        while row != index:
            press("Down")
            row = row % rows + 1
        key = "Left" if by < 0 else "Right"
    else:
        while column != index:
            press("Right")
            column = column % columns + 1
        key = "Up" if by < 0 else "Down"
    for _ in range(abs(by)):
        before = len(events)
        press("shift+" + key)
        if line == "row":
            column = (column - 1 + (columns - 1 if by < 0 else 1)) % columns + 1
        else:
            row = (row - 1 + (rows - 1 if by < 0 else 1)) % rows + 1
        solved = move is moves[-1] and _ == abs(by) - 1
        if solved:
            expect("the win", r"Solved in \d+ moves?, \d+:\d\d.*\. cell \d of 6, at home$")
            break
        expect("a move", r"%s %d moved\. cell \d of 6, " % ("Row" if line == "row" else "Column", index))
        if first:
            first = False
            press("ctrl+z")
            expect("an undo", r"Move undone\. cell \d of 6, ")
            # The cursor stays where the move took it, so the rest goes on from there.
            press("ctrl+shift+z")
            expect("a redo", r"Move redone\. cell \d of 6, ")
            if len(moves) > 1 or abs(by) > 1:
                press("h")
                pump(1.5)  # the hint stays on the board for a while
                expect("a hint", r"Hint: (row|column) \d, \d cells? (to the right|to the left|up|down)\. cell ")

# The clock ran all the while: none of its ticks reached the reader.
ticks = [e for e in events if "property-change" in e[0] and re.search(r"Time: ", e[2] or "")]
if ticks:
    fail("the clock sent %d name changes: %s" % (len(ticks), ticks[:3]))
bad = [e for e in focused() if e[1] == "table cell" and not e[2]]
if bad:
    fail("a cell took the focus without a name")
print("PASS")
