#!/usr/bin/env python3
"""Writes the hostile pictures, puzzles and gifts the loaders must refuse cheaply.

    fuzz/make_hostile_seeds.py            the small seeds into fuzz/corpus/
    fuzz/make_hostile_seeds.py --big DIR  also the full-sized files for measuring

Every file is built from scratch (or from a corpus puzzle), so the seeds can be
made again byte for byte.
"""
import argparse
import os
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
CORPUS = os.path.join(HERE, "corpus")


def segment(marker, body):
    return bytes([0xFF, marker]) + struct.pack(">H", len(body) + 2) + body


def progressive_jpeg(width, height, components, scans):
    """A progressive JPEG that declares width x height and holds `scans` AC
    scans without any entropy data: the decoder fills them with end-of-band
    runs, so each costs a pass over the declared blocks and almost no bytes."""
    out = b"\xFF\xD8"
    out += segment(0xDB, b"\x00" + b"\x01" * 64)
    frame = struct.pack(">BHHB", 8, height, width, components)
    for c in range(components):
        frame += bytes([c + 1, 0x11, 0])
    out += segment(0xC2, frame)
    # One AC code of one bit: EOB14, an end-of-band run of 2^14 blocks and more.
    out += segment(0xC4, b"\x10" + bytes([1] + [0] * 15) + b"\xE0")
    for s in range(scans):
        out += segment(0xDA, bytes([1, s % components + 1, 0x00, 1, 63, 0]))
    return out + b"\xFF\xD9"


def lzw_constant(pixels, min_code_size=2):
    """GIF LZW data (in sub-blocks) for `pixels` pixels of colour 0, coded as
    giflib's encoder codes them: each code one pixel longer than the last."""
    clear, eoi = 1 << min_code_size, (1 << min_code_size) + 1
    state = {"bits": min_code_size + 1, "next": eoi + 1, "acc": 0, "n": 0}
    data = bytearray()

    def emit(code):
        state["acc"] |= code << state["n"]
        state["n"] += state["bits"]
        while state["n"] >= 8:
            data.append(state["acc"] & 0xFF)
            state["acc"] >>= 8
            state["n"] -= 8
        if state["next"] >= (1 << state["bits"]) and code <= 4095:
            state["bits"] += 1

    def reset():
        state["bits"], state["next"] = min_code_size + 1, eoi + 1

    emit(clear)
    longest, left = 1, pixels
    while left > 0:
        run = min(longest, left)
        left -= run
        emit(0 if run == 1 else eoi + 1 + run - 2)
        if left > 0:
            if state["next"] >= 4095:
                emit(clear)
                reset()
                longest = 1
            else:
                state["next"] += 1
                longest = run + 1
    emit(eoi)
    if state["n"]:
        data.append(state["acc"] & 0xFF)
    blocks = bytearray([min_code_size])
    for i in range(0, len(data), 255):
        chunk = data[i:i + 255]
        blocks.append(len(chunk))
        blocks += chunk
    return bytes(blocks) + b"\x00"


def gif(screen, frame, pixels=None):
    """A GIF of one frame of colour 0 at (0, 0); `pixels` cuts its data short."""
    sw, sh = screen
    fw, fh = frame
    out = b"GIF89a" + struct.pack("<HHBBB", sw, sh, 0x81, 0, 0)
    out += b"\x20\x40\x60" + b"\xFF\xFF\xFF" + b"\x00\x00\x00" * 2
    out += b"\x2C" + struct.pack("<HHHHB", 0, 0, fw, fh, 0)
    out += lzw_constant(fw * fh if pixels is None else pixels)
    return out + b"\x3B"


def png(width, height):
    """A PNG whose header declares width x height 8-bit RGB pixels, followed
    by the compressed data of one row only."""
    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))
    row = zlib.compress(b"\x00" + bytes(3 * min(width, 64)))
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)) +
            chunk(b"IDAT", row) + chunk(b"IEND", b""))


def webp_lossless(width, height):
    """A lossless WebP whose header declares width x height (at most 16384 a
    side) and holds no image data."""
    bits = (width - 1) | (height - 1) << 14
    body = b"\x2f" + struct.pack("<I", bits) + bytes(8)
    chunk = b"VP8L" + struct.pack("<I", len(body)) + body
    return b"RIFF" + struct.pack("<I", 4 + len(chunk)) + b"WEBP" + chunk


def tiff(width, height):
    """An uncompressed RGB TIFF whose directory declares width x height, with
    one strip of a few bytes."""
    entries = [(256, 4, width), (257, 4, height), (258, 3, 8), (259, 3, 1), (262, 3, 2), (273, 4, 0),
               (277, 3, 3), (278, 4, height), (279, 4, 48)]
    ifd_at = 8
    data_at = ifd_at + 2 + 12 * len(entries) + 4
    ifd = struct.pack("<H", len(entries))
    for tag, kind, value in entries:
        if tag == 273:
            value = data_at
        ifd += struct.pack("<HHI", tag, kind, 1) + (struct.pack("<HH", value, 0) if kind == 3
                                                     else struct.pack("<I", value))
    return b"II*\x00" + struct.pack("<I", ifd_at) + ifd + struct.pack("<I", 0) + bytes(48)


def with_heif_size(heif, width, height):
    """A HEIF/AVIF file with the size in every image-spatial-extents box changed
    (a HEIC coded in 64-pixel blocks has one for the coded size and one for the
    size shown)."""
    out = bytearray(heif)
    at = out.find(b"ispe")
    while at >= 0:
        out[at + 8:at + 16] = struct.pack(">II", width, height)
        at = out.find(b"ispe", at + 4)
    return bytes(out)


def puzzle_with(base, thumbnail=None, description=None):
    """The corpus puzzle `base` with its thumbnail or description replaced."""
    with open(base, "rb") as f:
        data = f.read()
    thumb_at, desc_at = struct.unpack_from("<ii", data, 12)
    head, old_thumb, old_desc = data[:thumb_at], data[thumb_at:desc_at], data[desc_at:]
    thumb = old_thumb if thumbnail is None else thumbnail
    desc = old_desc if description is None else description
    out = bytearray(head + thumb + desc)
    struct.pack_into("<iii", out, 12, len(head), len(head) + len(thumb), len(out))
    return bytes(out)


def with_offsets(base, thumbnail_at, description_at):
    """The corpus puzzle `base` with other offsets for its thumbnail and description."""
    with open(base, "rb") as f:
        out = bytearray(f.read())
    struct.pack_into("<ii", out, 12, thumbnail_at, description_at)
    return bytes(out)


def gift(entries):
    out = struct.pack("<i", len(entries))
    for name, body in entries:
        out += name.encode() + b"\x00" + struct.pack("<i", len(body)) + body
    return out


def write(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(data)
    print(f"{path}: {len(data)} bytes")


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--big", metavar="DIR", help="also write the full-sized files for measuring into DIR")
    args = parser.parse_args()

    tiny = os.path.join(CORPUS, "puzzle", "tiny.ql0")
    scans_bomb = progressive_jpeg(16384, 6103, 1, 1000)
    cmyk_bomb = progressive_jpeg(10000, 10000, 4, 4)
    scans_puzzle = puzzle_with(tiny, thumbnail=scans_bomb)
    cmyk_puzzle = puzzle_with(tiny, thumbnail=cmyk_bomb)

    # The first byte chooses the way in: 0 to 2 LoadPicture from a file, 3 the JPEG decoder in memory.
    # Smaller than the thumbnail's, so each run of the fuzzer stays quick.
    write(os.path.join(CORPUS, "picture", "many-empty-scans.jpg"), b"\x03" + progressive_jpeg(2048, 1024, 1, 1000))
    # Four components, each scan a quarter of the blocks: the scan count stops it.
    write(os.path.join(CORPUS, "picture", "cmyk-many-scans.jpg"), b"\x03" + progressive_jpeg(2000, 2000, 4, 150))
    write(os.path.join(CORPUS, "picture", "huge-frame-small-screen.gif"),
          b"\x01" + gif((1, 1), (65535, 65535), pixels=65535 * 64))
    write(os.path.join(CORPUS, "picture", "frame-beyond-screen.gif"), b"\x01" + gif((4, 3), (40, 30)))
    # Headers over the limits, for the decoders that take any content (first byte 0).
    write(os.path.join(CORPUS, "picture", "huge.png"), b"\x00" + png(20000, 20000))
    write(os.path.join(CORPUS, "picture", "megapixels.png"), b"\x00" + png(16384, 6104))
    write(os.path.join(CORPUS, "picture", "megapixels.webp"), b"\x00" + webp_lossless(16384, 16384))
    write(os.path.join(CORPUS, "picture", "huge.tiff"), b"\x00" + tiff(100000, 3))
    write(os.path.join(CORPUS, "picture", "short-strip.tiff"), b"\x00" + tiff(64, 48))
    for kind in ("heic", "avif"):
        with open(os.path.join(CORPUS, "picture", f"base.{kind}"), "rb") as f:
            heif = f.read()[1:]
        write(os.path.join(CORPUS, "picture", f"huge.{kind}"), b"\x00" + with_heif_size(heif, 20000, 20000))
        write(os.path.join(CORPUS, "picture", f"megapixels.{kind}"), b"\x00" + with_heif_size(heif, 16384, 6104))
    write(os.path.join(CORPUS, "puzzle", "thumbnail-many-scans.ql0"), scans_puzzle)
    write(os.path.join(CORPUS, "puzzle", "thumbnail-cmyk-huge.ql0"), cmyk_puzzle)
    # Offsets that make the picture and thumbnail one thumbnail, or the thumbnail
    # and description one description: the parts a header-only read takes.
    with open(tiny, "rb") as f:
        data = f.read()
    thumb_at, desc_at = struct.unpack_from("<ii", data, 12)
    write(os.path.join(CORPUS, "puzzle", "offsets-thumbnail-from-picture.ql0"), with_offsets(tiny, 1779, desc_at))
    write(os.path.join(CORPUS, "puzzle", "offsets-description-from-thumbnail.ql0"),
          with_offsets(tiny, thumb_at, thumb_at))
    write(os.path.join(CORPUS, "gift", "hostile-thumbnails.qlg"),
          gift([("Scans", scans_puzzle), ("Cmyk", cmyk_puzzle), ("Fine", puzzle_with(tiny))]))

    if args.big:
        big = args.big
        write(os.path.join(big, "lib-scans", "Scans.ql0"), scans_puzzle)
        write(os.path.join(big, "lib-cmyk", "Cmyk.ql0"), cmyk_puzzle)
        write(os.path.join(big, "scans.qlg"), gift([("Scans", scans_puzzle)]))
        write(os.path.join(big, "cmyk.qlg"), gift([("Cmyk", cmyk_puzzle)]))
        write(os.path.join(big, "huge-frame.gif"), gif((1, 1), (65535, 65535)))
        write(os.path.join(big, "wide.gif"), gif((16384, 6103), (16384, 6103)))
        # A puzzle whose description runs on for 400 MB (a sparse file).
        path = os.path.join(big, "lib-long", "Long.ql0")
        write(path, puzzle_with(tiny))
        with open(path, "r+b") as f:
            size = 400 * 1024 * 1024
            f.truncate(size)
            f.seek(20)
            f.write(struct.pack("<i", size))


if __name__ == "__main__":
    main()
