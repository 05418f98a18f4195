#!/usr/bin/env python3
"""Writes the library cache seeds: bodies of a cache of the folder "/library/"
(the fuzz target frames them under a matching header), with no, one and two
rows, and two forged ones the parser must refuse (a listing time at the
earliest 64-bit value, and a row no puzzle file could give), built from
scratch so they can be made again byte for byte.

    fuzz/make_cache_seeds.py
"""
import os
import struct

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "corpus", "library_cache")
LISTED_NS = 1_600_000_100 * 1_000_000_000


def text(value):
    data = value.encode("utf-8")
    return struct.pack("<i", len(data)) + data


def row(name, size, modified_ns, inode, status, effect, semi, version, legend, lines):
    out = text(name) + struct.pack("<qqq", size, modified_ns, inode)
    out += struct.pack("<iiii", status, effect, semi, version) + text(legend)
    out += struct.pack("<i", len(lines)) + b"".join(text(line) for line in lines)
    return out


def body(rows, listed_ns=LISTED_NS):
    return text("/library/") + struct.pack("<q", listed_ns) + struct.pack("<i", len(rows)) + b"".join(rows)


SUNSET = row("Sunset", 119111, 1_600_000_000_123_456_789, 4242, 1, 2, 0, 1, "(3)x(3)",
             ["Evening over five hazy ridges.", "A gentle start."])
APPLE = row("Apple", 3000, 1_600_000_000_000_000_000, 7, 0, 6, 1, 1, "(4+)x(4)", ["a", ""])
ZAKAT = row("Закат", 5000, 1_600_000_000_000_000_001, 8, 2, 4, 0, 3, "(2)x(3+)", [])
# Shorter than any puzzle file, a legend of no board, a line break inside a line.
FORGED = row("../Forged", 100, -(2 ** 63), 9, 1, 0, 0, 1, "(9)x(9)", ["one\ntwo"])

if __name__ == "__main__":
    os.makedirs(OUT, exist_ok=True)
    seeds = (("empty", body([])), ("one", body([SUNSET])), ("two", body([APPLE, ZAKAT])),
             ("forged_time", body([SUNSET], -(2 ** 63))), ("forged_row", body([SUNSET, FORGED])))
    for name, data in seeds:
        with open(os.path.join(OUT, name + ".body"), "wb") as f:
            f.write(data)
