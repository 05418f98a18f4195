#!/usr/bin/env bash
# Unpacks the Debian package into a temporary root and uses it as a new player
# would, with a home of its own: the tool sees the sample puzzles in the XDG
# library, the game keeps its settings under XDG_CONFIG_HOME, thumbnails come
# out of the installed tool, and nothing is ever written inside the root.
# Usage: tests/package/installed_root.sh PACKAGE.deb
set -euo pipefail

deb=$(readlink -f "${1:?usage: installed_root.sh PACKAGE.deb}")
work=$(mktemp -d)
game_pid=
cleanup() {
  if [ -n "$game_pid" ]; then kill -KILL "$game_pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

root=$work/root
home=$work/home
mkdir -p "$home" "$work/cwd" "$work/runtime"
chmod 700 "$work/runtime"
dpkg-deb -x "$deb" "$root"
# Every entry of the root with its size and time: a write anywhere shows.
snapshot() { (cd "$root" && find . -printf '%p %y %s %T@\n' | LC_ALL=C sort); }
snapshot >"$work/root-before"

export HOME=$home XDG_DATA_HOME=$home/data XDG_CONFIG_HOME=$home/config XDG_CACHE_HOME=$home/cache
export XDG_RUNTIME_DIR=$work/runtime QT_QPA_PLATFORM=offscreen
unset XDG_DATA_DIRS XDG_CONFIG_DIRS
cd "$work/cwd"
bin=$root/usr/bin
share=$root/usr/share

[ ! -e "$bin/portable" ] || fail "the package carries the portable marker"

echo "== desktop entry, AppStream metadata, thumbnailer"
desktop-file-validate "$share/applications/"*.desktop
appstreamcli validate --no-net "$share/metainfo/"*.metainfo.xml
grep -q '^Comment\[de\]=' "$share/applications/"*.desktop || fail "the desktop entry is not translated"
grep -q '<summary xml:lang="de">' "$share/metainfo/"*.metainfo.xml || fail "the metainfo is not translated"
grep -q '<comment xml:lang="de">' "$share/mime/packages/quilora.xml" || fail "the file types are not translated"
grep -qx 'Exec=quilora-tool thumbnail %i %o %s' "$share/thumbnailers/quilora.thumbnailer" ||
  fail "the thumbnailer does not call the installed tool with %i %o %s"
for type in application/x-quilora-gift application/x-quilora-puzzle; do
  icon=${type/\//-}
  grep -q "<icon name=\"$icon\"/>" "$share/mime/packages/quilora.xml" || fail "$type has no icon of its own"
  [ -f "$share/icons/hicolor/48x48/mimetypes/$icon.png" ] || fail "no icon $icon.png installed"
  grep -q "^MimeType=.*$type;" "$share/applications/"*.desktop || fail "the desktop entry does not open $type"
done

echo "== --help and --version"
"$bin/quilora-tool" --version | grep -qx 'quilora-tool [0-9.]*' || fail "quilora-tool --version"
"$bin/quilora-tool" --help | grep -q '^  thumbnail FILE OUT.png SIZE$' || fail "quilora-tool --help lacks thumbnail"
"$bin/quilora" --version | grep -qx 'Quilora [0-9.]*' || fail "quilora --version"
"$bin/quilora" --help | grep -q -- '--version' || fail "quilora --help"
for named in .qlg .ql0 QT_QPA_PLATFORM; do
  "$bin/quilora" --help | grep -qF -- "$named" || fail "quilora --help does not name $named"
done
# A Wayland session runs the game natively only with Qt's Wayland platform.
dpkg-deb -f "$deb" Recommends | grep -qw qt6-wayland || fail "the package does not recommend qt6-wayland"

echo "== the tool lists the samples from the XDG library"
list=$("$bin/quilora-tool" list)
samples=0
for sample in "$share/quilora/samples/"*.ql0; do
  name=$(basename "$sample" .ql0)
  samples=$((samples + 1))
  [ -f "$XDG_DATA_HOME/quilora/Puzzles/$name.ql0" ] || fail "$name was not copied into the library"
  printf '%s' "$list" | grep -qF "\"name\":\"$name\"" || fail "quilora-tool list does not show $name: $list"
done
[ "$samples" -gt 0 ] || fail "the package holds no sample puzzles"

echo "== thumbnails from the installed tool"
first=$(ls "$XDG_DATA_HOME/quilora/Puzzles/"*.ql0 | head -n 1)
"$bin/quilora-tool" thumbnail "$first" "$work/thumb.png" 128 >/dev/null
file "$work/thumb.png" | grep -Eq 'PNG image data, (128 x [0-9]+|[0-9]+ x 128),' || fail "no 128-pixel PNG thumbnail"
printf 'damaged' >"$work/damaged.ql0"
if "$bin/quilora-tool" thumbnail "$work/damaged.ql0" "$work/damaged.png" 128 2>/dev/null; then
  fail "a damaged puzzle gave a thumbnail"
fi
[ ! -e "$work/damaged.png" ] || fail "a damaged puzzle left a PNG"

echo "== pictures of other libraries' kinds go through the installed decoder"
"$bin/quilora-tool" convert "$work/thumb.png" "$work/converted.png" | grep -q '"width":' ||
  fail "the installed tool cannot convert a PNG"
[ -x "$root/usr/libexec/quilora/quilora-decode" ] || fail "no picture decoder in libexec/quilora"
[ ! -e "$bin/quilora-decode" ] || fail "the picture decoder is on the PATH"

echo "== the game starts, closes and keeps its settings under XDG_CONFIG_HOME"
"$bin/quilora" >"$work/game.log" 2>&1 &
game_pid=$!
# The game answers a polite end once it is the running instance, which its
# hand-over socket shows. It is asked again until it has gone (at most a minute).
for _ in $(seq 600); do
  if compgen -G "$XDG_RUNTIME_DIR/quilora-*[0-9a-f]" >/dev/null; then break; fi
  kill -0 "$game_pid" 2>/dev/null || break
  sleep 0.1
done
for _ in $(seq 120); do
  kill -TERM "$game_pid" 2>/dev/null || break
  sleep 0.5
done
if kill -0 "$game_pid" 2>/dev/null; then
  cat "$work/game.log" >&2
  fail "the game did not close"
fi
wait "$game_pid" || { cat "$work/game.log" >&2; fail "the game ended with an error"; }
game_pid=
[ -s "$XDG_CONFIG_HOME/quilora/quilora.INI" ] || { cat "$work/game.log" >&2; fail "no settings in XDG_CONFIG_HOME"; }
stray=$(find "$home" "$work/cwd" -iname '*.ini' ! -path "$XDG_CONFIG_HOME/quilora/quilora.INI")
[ -z "$stray" ] || fail "settings written elsewhere: $stray"
[ -z "$(ls -A "$work/cwd")" ] || fail "files written into the current folder: $(ls -A "$work/cwd")"

echo "== nothing was written inside the unpacked root"
snapshot >"$work/root-after"
diff -u "$work/root-before" "$work/root-after" >&2 || fail "the unpacked root changed"
echo "PASS"
