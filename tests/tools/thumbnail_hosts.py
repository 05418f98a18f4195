#!/usr/bin/python3
"""Asks the desktop's own thumbnailer hosts for the thumbnails of a puzzle and
a gift, as file managers do, through the build's thumbnailer entry:

  tumbler  - Thunar's thumbnail service, over D-Bus on a session bus of its own
  gnome    - GNOME's thumbnail factory (Nautilus's), by GObject introspection;
             it runs the command sandboxed, without a runtime folder

Each thumbnail must show the puzzle (it is compared with the thumbnail stored
in the puzzle file) at the size asked for, and no folder may be left in the
temporary folder or /tmp.

usage: thumbnail_hosts.py tumbler|gnome QUILORA_TOOL THUMBNAILER_FILE
Exits 77 (skipped) when the host is not installed.
"""

import glob
import hashlib
import os
import shutil
import struct
import subprocess
import sys
import tempfile
import time

SKIP = 77
MIME = {".ql0": "application/x-quilora-puzzle", ".qlg": "application/x-quilora-gift"}
# The hosts' sizes: tumbler's flavours and GNOME's factory sizes.
SIZES = {"normal": 128, "large": 256}


def fail(message):
    print("FAIL: " + message)
    sys.exit(1)


def skip(message):
    print("SKIP: " + message)
    sys.exit(SKIP)


def require_gi(*namespaces):
    try:
        import gi

        for name, version in namespaces:
            gi.require_version(name, version)
    except (ImportError, ValueError) as error:
        skip("GObject introspection for %s is missing (%s)" % (", ".join(n for n, _ in namespaces), error))


def bmp(width, height):
    """A 24-bit picture with parts the thumbnail must keep apart."""
    row_bytes = (width * 3 + 3) & ~3
    rows = []
    for y in range(height - 1, -1, -1):
        row = bytearray()
        for x in range(width):
            red = x * 255 // width
            blue = 255 - red if y < height // 2 else 60
            row += bytes((blue, (y // 15 % 2) * 160, red))
        rows.append(bytes(row) + bytes(row_bytes - len(row)))
    pixels = b"".join(rows)
    header = struct.pack("<2sIHHI", b"BM", 54 + len(pixels), 0, 0, 54)
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 24, 0, len(pixels), 2835, 2835, 0, 0)
    return header + info + pixels


def run(command, **kwargs):
    done = subprocess.run(command, capture_output=True, text=True, **kwargs)
    if done.returncode != 0:
        fail("%s exited %d: %s%s" % (command[0], done.returncode, done.stdout, done.stderr))
    return done


def make_files(tool, work):
    picture = os.path.join(work, "arbour.bmp")
    with open(picture, "wb") as out:
        out.write(bmp(300, 200))
    library = os.path.join(work, "lib")
    os.mkdir(library)
    run([tool, "create", picture, "--library", library, "--name", "Arbour", "--effect", "dark"])
    gift = os.path.join(work, "Arbour.qlg")
    run([tool, "pack", "--library", library, "--output", gift, "Arbour"])
    return os.path.join(library, "Arbour.ql0"), gift


def stored_thumbnail(puzzle):
    """The thumbnail stored in the puzzle file, read by its offsets."""
    from gi.repository import GdkPixbuf

    with open(puzzle, "rb") as file:
        data = file.read()
    start, end = struct.unpack_from("<ii", data, 12)
    loader = GdkPixbuf.PixbufLoader.new_with_type("jpeg")
    loader.write(data[start:end])
    loader.close()
    return loader.get_pixbuf()


def difference(a, b):
    """Mean difference per channel (0..255) of the two pictures at 24 x 16."""
    from gi.repository import GdkPixbuf

    def coarse(pixbuf):
        small = pixbuf.scale_simple(24, 16, GdkPixbuf.InterpType.BILINEAR)
        data, stride, channels = small.get_pixels(), small.get_rowstride(), small.get_n_channels()
        return [data[y * stride + x * channels + c] for y in range(16) for x in range(24) for c in range(3)]

    x, y = coarse(a), coarse(b)
    return sum(abs(p - q) for p, q in zip(x, y)) / len(x)


def check_thumbnail(pixbuf, expected, size, what):
    longer = max(pixbuf.get_width(), pixbuf.get_height())
    if longer != size:
        fail("%s: the thumbnail is %dx%d, not %d on its longer side" % (what, pixbuf.get_width(), pixbuf.get_height(), size))
    off = difference(pixbuf, expected)
    if off > 12:
        fail("%s: the thumbnail differs from the stored one by %.1f" % (what, off))
    print("%s: %dx%d, %.1f from the stored thumbnail" % (what, pixbuf.get_width(), pixbuf.get_height(), off))


def tmp_litter():
    """The folders GNOME's factory makes in /tmp for its sandbox, and removes when they are left empty."""
    return set(glob.glob("/tmp/gnome-desktop-thumbnailer-*"))


# --- inside the host's session ---------------------------------------------------------------------------------


def ask_tumbler(files):
    """Queues the files at each size in turn, as a file manager does on a change of zoom, and waits for tumbler's
    answers."""
    from gi.repository import Gio, GLib

    bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    loop = GLib.MainLoop()
    errors, waiting = [], []

    def on_signal(connection, sender, path, interface, signal, parameters):
        if signal == "Error":
            _, uris, code, message = parameters.unpack()
            errors.append("%s: %s (%d)" % (" ".join(uris), message, code))
        elif signal == "Finished" and parameters.unpack()[0] in waiting:
            loop.quit()

    bus.signal_subscribe(None, "org.freedesktop.thumbnails.Thumbnailer1", None,
                         "/org/freedesktop/thumbnails/Thumbnailer1", None, Gio.DBusSignalFlags.NONE, on_signal)
    uris = [Gio.File.new_for_path(path).get_uri() for path in files]
    mimes = [MIME[os.path.splitext(path)[1]] for path in files]
    for flavour in SIZES:
        reply = bus.call_sync("org.freedesktop.thumbnails.Thumbnailer1", "/org/freedesktop/thumbnails/Thumbnailer1",
                              "org.freedesktop.thumbnails.Thumbnailer1", "Queue",
                              GLib.Variant("(asasssu)", (uris, mimes, flavour, "default", 0)),
                              GLib.VariantType("(u)"), Gio.DBusCallFlags.NONE, 60000, None)
        waiting[:] = [reply.unpack()[0]]
        timeout = GLib.timeout_add_seconds(60, lambda: (errors.append("no answer within 60 s"), loop.quit()))
        loop.run()
        GLib.source_remove(timeout)
        if errors:
            fail("tumbler: " + "; ".join(errors))


def ask_gnome(files, out):
    """Has GNOME's factory make each file's thumbnail at every size and saves them as PNG."""
    from gi.repository import Gio, GnomeDesktop

    sizes = {"normal": GnomeDesktop.DesktopThumbnailSize.NORMAL, "large": GnomeDesktop.DesktopThumbnailSize.LARGE}
    for flavour, size in sizes.items():
        factory = GnomeDesktop.DesktopThumbnailFactory.new(size)
        for path in files:
            uri, mime = Gio.File.new_for_path(path).get_uri(), MIME[os.path.splitext(path)[1]]
            if not factory.can_thumbnail(uri, mime, 0):
                fail("gnome: the factory knows no thumbnailer for " + mime)
            pixbuf = factory.generate_thumbnail(uri, mime, None)
            pixbuf.savev(os.path.join(out, "%s-%s.png" % (flavour, os.path.basename(path))), "png", [], [])


# --- the test ---------------------------------------------------------------------------------------------------


def main():
    if len(sys.argv) == 4 and sys.argv[1] == "--inside":
        host, files = sys.argv[2], sys.argv[3].split(":")
        if host == "tumbler":
            ask_tumbler(files)
        else:
            ask_gnome(files, os.environ["QUILORA_HOST_OUT"])
        return
    if len(sys.argv) != 4 or sys.argv[1] not in ("tumbler", "gnome"):
        print(__doc__)
        sys.exit(2)
    host, tool, thumbnailer = sys.argv[1], os.path.abspath(sys.argv[2]), os.path.abspath(sys.argv[3])
    require_gi(("GdkPixbuf", "2.0"), ("GnomeDesktop", "3.0") if host == "gnome" else ("Gio", "2.0"))
    if host == "tumbler":
        tumblerd = glob.glob("/usr/lib/*/tumbler-1/tumblerd") + glob.glob("/usr/lib/tumbler-1/tumblerd")
        if not tumblerd or not shutil.which("dbus-run-session"):
            skip("tumbler or dbus-run-session is not installed")
    elif not shutil.which("bwrap"):
        skip("bwrap, which lends the factory's sandbox the build's tool, is not installed")

    litter_before = tmp_litter()
    work = tempfile.mkdtemp(prefix="quilora-hosts-")
    try:
        puzzle, gift = make_files(tool, work)
        expected = stored_thumbnail(puzzle)
        # The hosts find the thumbnailer entry in XDG_DATA_DIRS and the tool on the PATH.
        share = os.path.join(work, "share")
        os.makedirs(os.path.join(share, "thumbnailers"))
        shutil.copy(thumbnailer, os.path.join(share, "thumbnailers"))
        temporary, cache, out = (os.path.join(work, name) for name in ("tmp", "cache", "out"))
        for folder in (temporary, cache, out):
            os.mkdir(folder)
        environment = dict(os.environ, XDG_DATA_DIRS=share + ":/usr/share", XDG_CACHE_HOME=cache, TMPDIR=temporary,
                           QUILORA_HOST_OUT=out)
        environment.pop("XDG_RUNTIME_DIR", None)
        inside = [sys.executable, os.path.abspath(__file__), "--inside", host, puzzle + ":" + gift]
        if host == "tumbler":
            bin_folder = os.path.join(work, "bin")
            os.mkdir(bin_folder)
            os.symlink(tool, os.path.join(bin_folder, "quilora-tool"))
            environment["PATH"] = bin_folder + ":" + environment["PATH"]
            run(["dbus-run-session", "--"] + inside, env=environment, timeout=120)
        else:
            # As Nautilus runs it: the sandbox's /tmp is the factory's folder, which the tool must leave empty.
            environment.pop("TMPDIR")
            # The factory's sandbox sees /usr only, where an installed tool would be.
            environment["PATH"] = "/usr/local/bin:" + environment["PATH"]
            run(["bwrap", "--dev-bind", "/", "/", "--tmpfs", "/usr/local/bin", "--ro-bind", tool,
                 "/usr/local/bin/quilora-tool"] + inside, env=environment, timeout=120)

        from gi.repository import GdkPixbuf, Gio

        for flavour, size in SIZES.items():
            for path in (puzzle, gift):
                if host == "tumbler":
                    uri = Gio.File.new_for_path(path).get_uri()
                    png = os.path.join(cache, "thumbnails", flavour, hashlib.md5(uri.encode()).hexdigest() + ".png")
                else:
                    png = os.path.join(out, "%s-%s.png" % (flavour, os.path.basename(path)))
                if not os.path.isfile(png):
                    fail("%s made no %s thumbnail of %s" % (host, flavour, os.path.basename(path)))
                check_thumbnail(GdkPixbuf.Pixbuf.new_from_file(png), expected, size,
                                "%s %s %s" % (host, flavour, os.path.basename(path)))
        left = os.listdir(temporary)
        if left:
            fail("left in the temporary folder: " + " ".join(left))
    finally:
        shutil.rmtree(work, ignore_errors=True)
    litter = tmp_litter() - litter_before
    if litter:
        # Another run's factory may be working at this moment; its folders go within the call.
        time.sleep(2)
        litter &= tmp_litter()
    if litter:
        for folder in litter:
            shutil.rmtree(folder, ignore_errors=True)
        fail("left in /tmp: " + " ".join(sorted(litter)))
    print("PASS")


if __name__ == "__main__":
    main()
