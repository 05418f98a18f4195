#!/usr/bin/env python3
"""Writes the hostile pictures, puzzles and gifts the loaders must refuse cheaply.

    fuzz/make_hostile_seeds.py            the small seeds into fuzz/corpus/
    fuzz/make_hostile_seeds.py --big DIR  also the full-sized files for measuring, and the
                                          full-sized picture seeds in DIR/picture-seeds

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


def tiff_directory(entries, at):
    """A little-endian TIFF directory at `at`: (tag, type, count, value) with
    the value in place (a short or long) or the offset of the values."""
    out = struct.pack("<H", len(entries))
    for tag, kind, count, value in sorted(entries):
        field = struct.pack("<HH", value, 0) if kind == 3 and count == 1 else struct.pack("<I", value)
        out += struct.pack("<HHI", tag, kind, count) + field
    return out + struct.pack("<I", 0)


def small_rgb_rows(png_filters):
    """The 8 x 8 RGB rows of a picture whose every pixel differs."""
    rows = b""
    for y in range(8):
        rows += b"\0" if png_filters else b""
        rows += bytes(c for x in range(8) for c in (x * 32, y * 32, 128))
    return rows


def tiff_many_tags(tags, blob_size):
    """An 8 x 8 RGB TIFF with `tags` private tags no reader knows, each of
    them holding the whole of one blob."""
    pixels = small_rgb_rows(False)
    blob_at, pixels_at = 8, 8 + blob_size
    bits_at = pixels_at + len(pixels)
    body = bytes(blob_size) + pixels + struct.pack("<3H", 8, 8, 8)
    entries = [(256, 3, 1, 8), (257, 3, 1, 8), (258, 3, 3, bits_at), (259, 3, 1, 1), (262, 3, 1, 2),
               (273, 4, 1, pixels_at), (277, 3, 1, 3), (278, 3, 1, 8), (279, 4, 1, len(pixels))]
    entries += [(60000 + i, 7, blob_size, blob_at) for i in range(tags)]
    return b"II*\0" + struct.pack("<I", 8 + len(body)) + body + tiff_directory(entries, 8 + len(body))


def deep_tiff(width, height, bits, rows_per_strip=16):
    """An RGBA TIFF of one colour with `bits` a channel (16: integers, 32:
    floats), every strip the same few deflated bytes."""
    if bits == 32:
        pixel, sample_format = struct.pack("<4f", 0.25, 0.5, 0.75, 1.0), 3
    else:
        pixel, sample_format = struct.pack("<4H", 16384, 32768, 49152, 65535), 1
    strips = (height + rows_per_strip - 1) // rows_per_strip
    strip = zlib.compress(pixel * width * rows_per_strip, 9)
    body = strip + bytes(len(strip) % 2)
    offsets_at = 8 + len(body)
    body += struct.pack(f"<{strips}I", *[8] * strips)
    counts_at = 8 + len(body)
    body += struct.pack(f"<{strips}I", *[len(strip)] * strips)
    bits_at = 8 + len(body)
    body += struct.pack("<4H", *[bits] * 4) + struct.pack("<4H", *[sample_format] * 4)
    entries = [(256, 4, 1, width), (257, 4, 1, height), (258, 3, 4, bits_at), (259, 3, 1, 8), (262, 3, 1, 2),
               (273, 4, strips, offsets_at), (277, 3, 1, 4), (278, 4, 1, rows_per_strip),
               (279, 4, strips, counts_at), (284, 3, 1, 1), (338, 3, 1, 2), (339, 3, 4, bits_at + 8)]
    return b"II*\0" + struct.pack("<I", 8 + len(body)) + body + tiff_directory(entries, 8 + len(body))


def png_chunk(kind, body):
    return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))


def small_png(chunks):
    """An 8 x 8 RGB PNG with `chunks` before its pixels."""
    head = b"\x89PNG\r\n\x1a\n" + png_chunk(b"IHDR", struct.pack(">IIBBBBB", 8, 8, 8, 2, 0, 0, 0))
    return head + chunks + png_chunk(b"IDAT", zlib.compress(small_rgb_rows(True))) + png_chunk(b"IEND", b"")


def png_trailing_zeros(megabytes):
    """An 8 x 8 PNG whose compressed rows go on, after the last row, with
    `megabytes` MB of zeros at about a thousand to one: one flushed megabyte of
    deflate output repeated, the stream's check sum made good."""
    rows, megabyte = small_rgb_rows(True), bytes(1 << 20)
    z = zlib.compressobj(9)
    data = z.compress(rows) + z.compress(megabyte) + z.flush(zlib.Z_SYNC_FLUSH)
    unit = z.compress(megabyte) + z.flush(zlib.Z_SYNC_FLUSH)  # matches only zeros before it
    end = z.flush(zlib.Z_FINISH)[:-4]
    data += unit * max(megabytes - 1, 1)
    # Adler-32 over more zeros: the first sum stays, the second grows by it each byte.
    adler = zlib.adler32(rows + megabyte)
    first = adler & 0xFFFF
    second = ((adler >> 16) + first * (max(megabytes, 2) << 20)) % 65521
    data += end + struct.pack(">I", second << 16 | first)
    head = b"\x89PNG\r\n\x1a\n" + png_chunk(b"IHDR", struct.pack(">IIBBBBB", 8, 8, 8, 2, 0, 0, 0))
    idat = b"".join(png_chunk(b"IDAT", data[at:at + (1 << 20)]) for at in range(0, len(data), 1 << 20))
    return head + idat + png_chunk(b"IEND", b"")


def png_text_chunks(count, megabytes):
    """An 8 x 8 PNG with `count` compressed text chunks of `megabytes` MB each."""
    text = png_chunk(b"zTXt", b"Comment\0\0" + zlib.compress(b"a" * (megabytes << 20), 9))
    return small_png(text * count)


def box(kind, body):
    return struct.pack(">I", 8 + len(body)) + kind + body


def full_box(kind, version, flags, body):
    return box(kind, struct.pack(">I", version << 24 | flags) + body)


def boxes(data, at, end):
    while at + 8 <= end:
        size, kind = struct.unpack_from(">I4s", data, at)
        if size < 8 or at + size > end:
            raise ValueError("a box runs past its parent")
        yield kind, at, size
        at += size


def find_box(data, at, end, kind):
    for found, box_at, size in boxes(data, at, end):
        if found == kind:
            return box_at, size
    raise ValueError(f"no {kind} box")


def coded_image(heif):
    """The first coded item of a HEIF or AVIF file: the file type box, the
    item's type, its codec configuration box, its bytes and its size."""
    ftyp_at, ftyp_size = find_box(heif, 0, len(heif), b"ftyp")
    meta_at, meta_size = find_box(heif, 0, len(heif), b"meta")
    meta = (meta_at + 12, meta_at + meta_size)
    iinf_at, iinf_size = find_box(heif, *meta, b"iinf")
    item = kind = None
    for _, infe_at, _ in boxes(heif, iinf_at + 12 + (2 if heif[iinf_at + 8] == 0 else 4), iinf_at + iinf_size):
        item_id, item_type = struct.unpack_from(">H2x4s", heif, infe_at + 12)
        if item_type in (b"hvc1", b"av01"):
            item, kind = item_id, item_type
            break
    at = [0]

    def take(n):
        value = int.from_bytes(heif[at[0]:at[0] + n], "big")
        at[0] += n
        return value

    iloc_at, _ = find_box(heif, *meta, b"iloc")
    version = heif[iloc_at + 8]
    at[0] = iloc_at + 12
    sizes = take(2)
    offset_size, length_size, base_size = sizes >> 12, sizes >> 8 & 15, sizes >> 4 & 15
    index_size, id_size = (sizes & 15 if version else 0), (2 if version < 2 else 4)
    data = None
    for _ in range(take(id_size)):
        item_id = take(id_size)
        at[0] += 4 if version else 2  # construction method, data reference
        base = take(base_size)
        for _ in range(take(2)):
            at[0] += index_size
            offset, length = take(offset_size), take(length_size)
            if item_id == item and data is None:
                data = heif[base + offset:base + offset + length]
    iprp_at, iprp_size = find_box(heif, *meta, b"iprp")
    ipco_at, ipco_size = find_box(heif, iprp_at + 8, iprp_at + iprp_size, b"ipco")
    ipma_at, _ = find_box(heif, iprp_at + 8, iprp_at + iprp_size, b"ipma")
    properties = list(boxes(heif, ipco_at + 8, ipco_at + ipco_size))
    version, wide = heif[ipma_at + 8], heif[ipma_at + 11] & 1
    at[0] = ipma_at + 12
    config = size = None
    for _ in range(take(4)):
        item_id = take(2 if version < 1 else 4)
        for _ in range(take(1)):
            index = take(2 if wide else 1) & (0x7FFF if wide else 0x7F)
            if item_id != item or not 0 < index <= len(properties):
                continue
            property_kind, property_at, property_size = properties[index - 1]
            if property_kind in (b"hvcC", b"av1C"):
                config = heif[property_at:property_at + property_size]
            elif property_kind == b"ispe":
                size = struct.unpack_from(">II", heif, property_at + 12)
    return heif[ftyp_at:ftyp_at + ftyp_size], kind, config, data, size


def heif_grid(heif, rows, columns, width, height, declared_width, declared_height, extra_items=0):
    """A grid of rows x columns tiles whose grid data says width x height while
    its own image-extents box says declared_width x declared_height, and
    extra_items more tiles no grid uses. Every tile is the first coded image
    of `heif`, all pointing at one copy of its bytes."""
    ftyp, kind, config, data, (tile_width, tile_height) = coded_image(heif)
    tiles = rows * columns + extra_items
    items = 1 + tiles
    grid_data = struct.pack(">BBBBII", 0, 1, rows - 1, columns - 1, width, height)
    hdlr = full_box(b"hdlr", 0, 0, struct.pack(">I4s12x", 0, b"pict") + b"\0")
    pitm = full_box(b"pitm", 0, 0, struct.pack(">H", 1))
    infe = [full_box(b"infe", 2, 0 if i == 1 else 1, struct.pack(">HH4s", i, 0, b"grid" if i == 1 else kind) + b"\0")
            for i in range(1, items + 1)]
    iinf = full_box(b"iinf", 0, 0, struct.pack(">H", items) + b"".join(infe))
    dimg = struct.pack(">HH", 1, rows * columns) + b"".join(struct.pack(">H", i) for i in range(2, 2 + rows * columns))
    iref = full_box(b"iref", 0, 0, box(b"dimg", dimg))
    ipco = box(b"ipco", config + full_box(b"ispe", 0, 0, struct.pack(">II", tile_width, tile_height)) +
               full_box(b"ispe", 0, 0, struct.pack(">II", declared_width, declared_height)))
    ipma = struct.pack(">IHBB", items, 1, 1, 3) + b"".join(struct.pack(">HBBB", i, 2, 0x81, 2)
                                                          for i in range(2, items + 1))
    iprp = box(b"iprp", ipco + full_box(b"ipma", 0, 0, ipma))
    iloc_size = 12 + 4 + 14 * items
    mdat_at = len(ftyp) + 12 + len(hdlr) + len(pitm) + iloc_size + len(iinf) + len(iref) + len(iprp)
    data_at = mdat_at + 8
    grid_at = data_at + len(data)
    iloc = struct.pack(">HH", 0x4400, items) + struct.pack(">HHHII", 1, 0, 1, grid_at, len(grid_data))
    iloc += b"".join(struct.pack(">HHHII", i, 0, 1, data_at, len(data)) for i in range(2, items + 1))
    iloc = full_box(b"iloc", 0, 0, iloc)
    assert len(iloc) == iloc_size
    return ftyp + full_box(b"meta", 0, 0, hdlr + pitm + iloc + iinf + iref + iprp) + box(b"mdat", data + grid_data)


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
    # Pictures that declare little and cost much (the full-sized ones with --big).
    write(os.path.join(CORPUS, "picture", "many-tags-one-blob.tiff"), b"\x00" + tiff_many_tags(1000, 16 << 10))
    write(os.path.join(CORPUS, "picture", "float-100mp.tiff"), b"\x00" + deep_tiff(10000, 10000, 32))
    write(os.path.join(CORPUS, "picture", "sixteen-bit-100mp.tiff"), b"\x00" + deep_tiff(10000, 10000, 16))
    write(os.path.join(CORPUS, "picture", "zeros-after-rows.png"), b"\x00" + png_trailing_zeros(16))
    write(os.path.join(CORPUS, "picture", "many-texts.png"), b"\x00" + png_text_chunks(20, 1))
    for kind in ("heic", "avif"):
        with open(os.path.join(CORPUS, "picture", f"base.{kind}"), "rb") as f:
            heif = f.read()[1:]
        write(os.path.join(CORPUS, "picture", f"grid-beyond-extents.{kind}"),
              b"\x00" + heif_grid(heif, 2, 2, 16383, 16383, 64, 64))
        write(os.path.join(CORPUS, "picture", f"many-items.{kind}"),
              b"\x00" + heif_grid(heif, 1, 1, 64, 64, 64, 64, 1000))
        # The tile says 8 x 8 of its 64 x 64 stream.
        write(os.path.join(CORPUS, "picture", f"extents-under-stream.{kind}"), b"\x00" + with_heif_size(heif, 8, 8))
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
        # The pictures above at the size that costs minutes or gigabytes, as
        # they are for measuring and with the fuzz target's first byte for fuzzing.
        pictures = {"many-tags-one-blob.tiff": tiff_many_tags(1000, 8 << 20),
                    "zeros-after-rows.png": png_trailing_zeros(10 * 1024),
                    "many-texts.png": png_text_chunks(999, 8)}
        for kind in ("heic", "avif"):
            with open(os.path.join(CORPUS, "picture", f"base.{kind}"), "rb") as f:
                heif = f.read()[1:]
            pictures[f"grid-140x140.{kind}"] = heif_grid(heif, 140, 140, 8960, 8960, 8960, 8960)
            pictures[f"many-items.{kind}"] = heif_grid(heif, 1, 1, 64, 64, 64, 64, 19997)
        for name, picture in pictures.items():
            write(os.path.join(big, name), picture)
            write(os.path.join(big, "picture-seeds", name), b"\x00" + picture)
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
