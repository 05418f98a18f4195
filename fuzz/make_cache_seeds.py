#!/usr/bin/env python3
"""Writes the library cache seeds: bodies of a cache of the folder "/library/"
(the fuzz target frames them under a matching header), with no, one and two
rows, built from scratch so they can be made again byte for byte.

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


def body(rows):
    return text("/library/") + struct.pack("<q", LISTED_NS) + struct.pack("<i", len(rows)) + b"".join(rows)


SUNSET = row("Sunset", 119111, 1_600_000_000_123_456_789, 4242, 1, 2, 0, 1, "(3)x(3)",
             ["Evening over five hazy ridges.", "A gentle start."])
APPLE = row("Apple", 3000, 1_600_000_000_000_000_000, 7, 0, 6, 1, 1, "(4+)x(4)", ["a", ""])
ZAKAT = row("Закат", 5000, 1_600_000_000_000_000_001, 8, 2, 4, 0, 3, "(2)x(3+)", [])

if __name__ == "__main__":
    os.makedirs(OUT, exist_ok=True)
    for name, rows in (("empty", []), ("one", [SUNSET]), ("two", [APPLE, ZAKAT])):
        with open(os.path.join(OUT, name + ".body"), "wb") as f:
            f.write(body(rows))
