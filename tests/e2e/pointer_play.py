#!/usr/bin/env python3
"""Plays a puzzle of the real game with a pointer, as a player would, and
checks every move on the screen.

The puzzle is made of a picture whose cells are plain colours (`picture`), so
the board can be found on a screenshot and each place read back as the cell
it shows. Every drag catches its cell near a corner, 10 % of a cell inside,
not at the centre, so the line has to follow the pointer from where it was
caught.

  pointer_play.py picture OUT.bmp COLUMNS ROWS CELL
  pointer_play.py play --pointer PROGRAM --title TITLE --info INFO.json --solution SOLVE.json
                       [--shots DIR] [--catch corner|centre]

`play` runs inside the Wayland session: it finds the window by its title
(swaymsg), takes screenshots with grim and drives the pointer through
PROGRAM, which reads move/down/up/sleep/sync commands on standard input.
"""
import argparse
import json
import math
import os
import select
import struct
import subprocess
import sys
import time

# The colours the cells show under the negative effect; the picture holds
# their negatives. Far apart from each other and from the grey of the
# window's paper, so a plain nearest-colour test tells them apart.
SHOWN = [
    (230, 25, 75), (60, 180, 75), (255, 225, 25),
    (0, 130, 200), (245, 130, 48), (145, 30, 180),
    (70, 240, 240), (240, 50, 230), (0, 0, 128),
]
# The solved puzzle shows its plain picture.
PLAIN = [(255 - r, 255 - g, 255 - b) for r, g, b in SHOWN]
NEAR = 60 * 60  # squared distance of a pixel still taken for a palette colour
WAIT = 30.0  # seconds a loaded machine may take to show a move or a window


def fail(message):
    print("FAIL: " + message, flush=True)
    sys.exit(1)


def write_picture(path, columns, rows, cell):
    """A 24-bit BMP of COLUMNS x ROWS cells, cell n (row by row) in the negative of SHOWN[n - 1]."""
    width, height = columns * cell, rows * cell
    stride = (width * 3 + 3) & ~3
    pixels = bytearray()
    for y in range(height - 1, -1, -1):  # BMP lines go from the bottom
        row = bytearray()
        for x in range(width):
            r, g, b = SHOWN[(y // cell) * columns + x // cell]
            row += bytes((255 - b, 255 - g, 255 - r))
        pixels += row + bytes(stride - len(row))
    header = struct.pack("<2sIHHI", b"BM", 54 + len(pixels), 0, 0, 54)
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 24, 0, len(pixels), 2835, 2835, 0, 0)
    with open(path, "wb") as out:
        out.write(header + info + pixels)


class Shot:
    """One screenshot of a region of the output, as grim's PPM."""

    def __init__(self, x, y, width, height):
        data = subprocess.run(["grim", "-t", "ppm", "-g", f"{x},{y} {width}x{height}", "-"],
                              check=True, stdout=subprocess.PIPE).stdout
        fields, start = [], 0
        while len(fields) < 4:  # magic, width, height, maximum
            while data[start:start + 1].isspace():
                start += 1
            end = start
            while not data[end:end + 1].isspace():
                end += 1
            fields.append(data[start:end])
            start = end
        if fields[0] != b"P6" or fields[3] != b"255":
            fail("grim gave no 8-bit PPM")
        self.width, self.height = int(fields[1]), int(fields[2])
        self.pixels = data[start + 1:]

    def pixel(self, x, y):
        i = (y * self.width + x) * 3
        return tuple(self.pixels[i:i + 3])

    def cell_at(self, x, y, palette=SHOWN):
        """The number of the palette colour at x, y, or 0 when it shows none."""
        r, g, b = self.pixel(x, y)
        best, number = NEAR, 0
        for n, (pr, pg, pb) in enumerate(palette, 1):
            d = (r - pr) ** 2 + (g - pg) ** 2 + (b - pb) ** 2
            if d < best:
                best, number = d, n
        return number


class Board:
    """Where the board lies on the output, in output pixels."""

    def __init__(self, left, top, right, bottom, columns, rows):
        self.left, self.top, self.columns, self.rows = left, top, columns, rows
        self.cell_width = (right - left + 1) / columns
        self.cell_height = (bottom - top + 1) / rows

    def place(self, column, row):
        """The rectangle of a place (1-based): left, top, right, bottom."""
        x0 = self.left + (column - 1) * self.cell_width
        y0 = self.top + (row - 1) * self.cell_height
        return x0, y0, x0 + self.cell_width, y0 + self.cell_height

    def __str__(self):
        return (f"board at {self.left},{self.top}, cells {self.cell_width:.1f} x {self.cell_height:.1f}")


def find_board(shot, origin, columns, rows, palette=SHOWN):
    """The board on the shot: the block of palette colours, found coarsely on
    a grid of every fourth pixel and then pixel by pixel along its middle.
    None when the shot shows no such block."""
    step = 4
    row_counts, column_counts = {}, {}
    for y in range(0, shot.height, step):
        for x in range(0, shot.width, step):
            if shot.cell_at(x, y, palette):
                row_counts[y] = row_counts.get(y, 0) + 1
                column_counts[x] = column_counts.get(x, 0) + 1
    if not row_counts:
        return None

    def span(counts):
        # Lines that cross the board hold far more of its colours than a tool
        # bar icon could.
        busiest = max(counts.values())
        lines = sorted(k for k, n in counts.items() if n >= busiest / 2)
        return lines[0], lines[-1]

    top, bottom = span(row_counts)
    left, right = span(column_counts)
    middle_y = (top + bottom) // 2 + int((bottom - top) / rows / 4)  # off the lines between cells
    middle_x = (left + right) // 2 + int((right - left) / columns / 4)

    def edge(fixed, start, stop, horizontal):
        # The first of three board pixels in a row, going from outside inwards.
        direction = 1 if stop > start else -1
        run = 0
        for t in range(start, stop, direction):
            x, y = (t, fixed) if horizontal else (fixed, t)
            if 0 <= x < shot.width and 0 <= y < shot.height and shot.cell_at(x, y, palette):
                run += 1
                if run == 3:
                    return t - 2 * direction
            else:
                run = 0
        return None

    left, right = edge(middle_y, left - 2 * step, right, True), edge(middle_y, right + 2 * step, left, True)
    top, bottom = edge(middle_x, top - 2 * step, bottom, False), edge(middle_x, bottom + 2 * step, top, False)
    if None in (left, right, top, bottom):
        return None
    return Board(origin[0] + left, origin[1] + top, origin[0] + right, origin[1] + bottom, columns, rows)


def read_board(shot, origin, board, palette=SHOWN):
    """The cell each place shows, row by row, as the tool lists a board."""
    shown = []
    for row in range(1, board.rows + 1):
        line = []
        for column in range(1, board.columns + 1):
            x0, y0, x1, y1 = board.place(column, row)
            # The centre and four points around it, so that the pointer,
            # which the compositor draws into the picture, cannot hide a cell.
            votes = [shot.cell_at(int(x0 + (x1 - x0) * fx) - origin[0], int(y0 + (y1 - y0) * fy) - origin[1], palette)
                     for fx, fy in ((0.5, 0.5), (0.3, 0.3), (0.7, 0.3), (0.3, 0.7), (0.7, 0.7))]
            line.append(max(set(votes), key=votes.count))
        shown.append(line)
    return shown


def shifted(cells, move):
    """The board after one move: a row by +n goes right, a column by +n goes down."""
    cells = [list(line) for line in cells]
    index, by = move["index"] - 1, move["by"]
    if move["line"] == "row":
        line = cells[index]
        cells[index] = [line[(c - by) % len(line)] for c in range(len(line))]
    else:
        line = [cells[r][index] for r in range(len(cells))]
        for r in range(len(cells)):
            cells[r][index] = line[(r - by) % len(line)]
    return cells


class Pointer:
    """The pointer program, fed one command a line."""

    def __init__(self, program, width, height):
        self.process = subprocess.Popen([program, str(width), str(height)], stdin=subprocess.PIPE,
                                        stdout=subprocess.PIPE, text=True, bufsize=1)

    def send(self, *commands):
        for command in commands:
            self.process.stdin.write(command + "\n")
        self.process.stdin.flush()

    def sync(self):
        """Waits until the compositor has handled everything sent so far."""
        self.send("sync")
        ready, _, _ = select.select([self.process.stdout], [], [], WAIT)
        if not ready or self.process.stdout.readline().strip() != "sync":
            fail("the pointer program stopped answering")

    def close(self):
        self.process.stdin.close()
        if self.process.wait(timeout=WAIT) != 0:
            fail("the pointer program failed")


def drag_commands(board, move, turn, at_corner):
    """Catch, drag and release for one move, and the midpoint of the drag.

    The caught cell and its corner change from move to move: the cells of the
    line from which the drag stays on the board are taken in turn, and so are
    the four corners. Without at_corner the cell is caught at its centre."""
    count = board.columns if move["line"] == "row" else board.rows
    by = (move["by"] + count // 2) % count - count // 2 if count > 1 else 0  # the shortest way round
    if by == 0:
        return [], None
    starts = [p for p in range(1, count + 1) if 1 <= p + by <= count]
    start = starts[turn % len(starts)]
    column, row = (start, move["index"]) if move["line"] == "row" else (move["index"], start)
    x0, y0, x1, y1 = board.place(column, row)
    inset_x, inset_y = board.cell_width / 10, board.cell_height / 10
    corner = turn % 4
    x = x0 + inset_x if corner in (0, 3) else x1 - 1 - inset_x
    y = y0 + inset_y if corner in (0, 1) else y1 - 1 - inset_y
    if not at_corner:
        x, y = (x0 + x1) / 2, (y0 + y1) / 2
    dx = by * board.cell_width if move["line"] == "row" else 0
    dy = by * board.cell_height if move["line"] == "column" else 0
    steps = max(10, math.ceil(max(abs(dx), abs(dy)) / 6))
    commands = [f"move {round(x - dx / steps)} {round(y - dy / steps)}", "sleep 50",
                f"move {round(x)} {round(y)}", "sleep 150", "down", "sleep 150"]
    path = [f"move {round(x + dx * i / steps)} {round(y + dy * i / steps)}" for i in range(1, steps + 1)]
    for i, point in enumerate(path):
        commands += [point, "sleep 15"]
        if i == len(path) // 2:
            middle = len(commands)
    # Off the board afterwards, so the next screenshot sees every cell plain.
    commands += ["sleep 150", "up", "sleep 100", f"move {round(board.left) - 20} {round(board.top) - 20}"]
    return commands, middle


def wait_for_window(title):
    deadline = time.monotonic() + WAIT
    while time.monotonic() < deadline:
        tree = subprocess.run(["swaymsg", "-t", "get_tree"], stdout=subprocess.PIPE, text=True).stdout
        if tree:
            stack = [json.loads(tree)]
            while stack:
                node = stack.pop()
                if node.get("name") == title and node.get("visible"):
                    return node["rect"]
                stack += node.get("nodes", []) + node.get("floating_nodes", [])
        time.sleep(0.2)
    fail(f'no visible window "{title}"')


def output_size():
    outputs = json.loads(subprocess.run(["swaymsg", "-t", "get_outputs"], check=True, stdout=subprocess.PIPE,
                                        text=True).stdout)
    width = max(o["rect"]["x"] + o["rect"]["width"] for o in outputs if o.get("active"))
    height = max(o["rect"]["y"] + o["rect"]["height"] for o in outputs if o.get("active"))
    return width, height


def play(options):
    with open(options.info) as f:
        info = json.load(f)
    with open(options.solution) as f:
        moves = json.load(f)["moves"]
    columns, rows = info["columns"], info["rows"]
    if info["emptyRow"] or info["emptyColumn"]:
        fail("the board must have no empty row or column")
    expected = info["current"]
    # The moves read as this test reads them must lead home, or a drag
    # would be judged by a wrong rule.
    board_after = expected
    for move in moves:
        board_after = shifted(board_after, move)
    if board_after != info["home"]:
        fail(f"the solution does not lead home as the moves are read here: {board_after}")
    if not moves:
        fail("the puzzle is solved already")

    window = wait_for_window(options.title)
    region = (window["x"], window["y"], window["width"], window["height"])
    print(f"window at {region}", flush=True)
    origin = region[:2]

    def shown_board(palette=SHOWN, board=None):
        """The board as the screen shows it now, looked for afresh without a board."""
        shot = Shot(*region)
        board = board or find_board(shot, origin, columns, rows, palette)
        return board, read_board(shot, origin, board, palette) if board else None

    # The first frames can still show the window being laid out.
    deadline = time.monotonic() + WAIT
    while (found := shown_board())[1] != expected:
        if time.monotonic() > deadline:
            fail(f"the screen shows {found[1]} ({found[0]}), the puzzle file {expected}")
        time.sleep(0.3)
    board = found[0]
    print(board, flush=True)

    pointer = Pointer(options.pointer, *output_size())
    for turn, move in enumerate(moves):
        commands, middle = drag_commands(board, move, turn, options.catch == "corner")
        expected = shifted(expected, move)
        if options.shots and turn == 0 and middle:
            pointer.send(*commands[:middle])
            pointer.sync()
            subprocess.run(["grim", os.path.join(options.shots, "wayland-drag.png")], check=True)
            pointer.send(*commands[middle:])
        else:
            pointer.send(*commands)
        pointer.sync()
        described = f'move {turn + 1} of {len(moves)} ({move["line"]} {move["index"]} by {move["by"]})'
        print(described, flush=True)
        if turn == len(moves) - 1:
            break
        deadline = time.monotonic() + WAIT
        while (shown := shown_board(board=board)[1]) != expected:
            if time.monotonic() > deadline:
                fail(f"after {described} the board shows {shown}, not {expected}")
            time.sleep(0.2)
    pointer.close()

    # The win takes the disguise off: the plain picture, whole. The board is
    # looked for afresh, as the victory lays it out again.
    deadline = time.monotonic() + WAIT
    while shown_board(PLAIN)[1] != info["home"]:
        if time.monotonic() > deadline:
            fail(f"after the last move the board shows {shown_board(board=board)[1]} disguised, "
                 f"not the plain picture {info['home']}")
        time.sleep(0.2)
    print("the plain picture is whole", flush=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    commands = parser.add_subparsers(dest="command", required=True)
    picture = commands.add_parser("picture")
    picture.add_argument("out")
    picture.add_argument("columns", type=int)
    picture.add_argument("rows", type=int)
    picture.add_argument("cell", type=int)
    player = commands.add_parser("play")
    player.add_argument("--pointer", required=True)
    player.add_argument("--title", required=True)
    player.add_argument("--info", required=True)
    player.add_argument("--solution", required=True)
    player.add_argument("--shots")
    player.add_argument("--catch", choices=("corner", "centre"), default="corner")
    options = parser.parse_args()
    if options.command == "picture":
        if options.columns * options.rows > len(SHOWN):
            fail(f"at most {len(SHOWN)} cells")
        write_picture(options.out, options.columns, options.rows, options.cell)
    else:
        play(options)


if __name__ == "__main__":
    main()
