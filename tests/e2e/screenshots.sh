#!/bin/sh
# Runs the screenshot script into a folder of its own and checks what it
# took: four pictures of the expected sizes, the paper around the board light
# under the light style and dark under GTK's dark one, the puzzle solved with
# its victory panel over the foot of the picture.
# Skipped (77) without the tools the script needs.
# Usage: tests/e2e/screenshots.sh BUILD_DIR QT_PLATFORM_THEMES_DIR
set -eu
build=$1
themes=$2
root=$(cd "$(dirname "$0")/../.." && pwd)
for program in Xvfb xdotool import convert pngquant optipng; do
    command -v "$program" >/dev/null 2>&1 || { echo "SKIP: $program is not installed"; exit 77; }
done
[ -f "$themes/libqgtk3.so" ] || { echo "SKIP: Qt's GTK platform theme is not installed"; exit 77; }
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
"$root/scripts/screenshots.sh" "$build" "$out"

fail() {
    echo "FAIL: $*"
    exit 1
}
for shot in main-light main-dark browser victory; do
    [ -s "$out/$shot.png" ] || fail "no $shot.png"
done
for shot in main-light main-dark victory; do
    [ "$(identify -format '%wx%h' "$out/$shot.png")" = 1120x720 ] || fail "$shot.png is not 1120 x 720"
done
# The paper at the left edge of the board area, halfway down.
paper() {
    convert "$out/$1.png" -crop 40x40+8+380 +repage -colorspace Gray -format '%[fx:int(100*mean)]' info:
}
light=$(paper main-light)
dark=$(paper main-dark)
echo "paper lightness: light style $light%, dark style $dark%"
[ "$light" -gt 70 ] || fail "the paper is not light under the light style"
[ "$dark" -lt 35 ] || fail "the paper is not dark under the dark style"
# The panel's light paper below the middle of the board, where the solved
# picture shows its dark foot.
panel=$(convert "$out/victory.png" -crop 80x110+520+560 +repage -colorspace Gray -threshold 85% \
    -format '%[fx:int(100*mean)]' info:)
echo "victory panel: $panel% light"
[ "$panel" -gt 60 ] || fail "the victory shows no panel"
echo PASS
