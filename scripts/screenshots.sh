#!/bin/sh
# Takes the screenshots of the README and the software-centre page from the
# real game in a virtual X server, so they show the game as it is: the main
# window under a light and a dark style, the library browser, and a puzzle
# solved by keyboard: its victory panel and the status bar with the moves
# against the par. Writes docs/screenshots/*.png, made small with pngquant
# and optipng. Usage: scripts/screenshots.sh [BUILD_DIR [OUT_DIR]] (default
# build/, built beforehand, and docs/screenshots/). Needs Xvfb, xdotool, ImageMagick, pngquant, optipng and
# Qt's GTK platform theme for the dark style.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
out=${2:-$root/docs/screenshots}
here=$root/tests/e2e
for program in Xvfb xdotool import pngquant optipng; do
    command -v "$program" >/dev/null 2>&1 || { echo "screenshots.sh: $program is not installed" >&2; exit 1; }
done
[ -x "$build/bin/quilora" ] || { echo "screenshots.sh: build the game in $build first" >&2; exit 1; }
set -- "$build"
. "$here/common.sh"

# The same tangle every time, so the pictures change only when the game does.
puzzle="Sunset Hills"
sample=$root/resources/samples/puzzles/$puzzle.ql0
rows=3
columns=3
cp "$root/resources/samples/puzzles/"*.ql0 "$work/Puzzles/"
mkdir -p "$out"
export QT_STYLE_OVERRIDE=Fusion

# A screenshot of one window, without the screen around it.
shoot() {
    sleep 1
    import -window "$1" "$work/$2.png"
    pngquant --force --skip-if-larger --quality 70-95 --output "$work/$2-small.png" "$work/$2.png" ||
        cp "$work/$2.png" "$work/$2-small.png"
    optipng -quiet -o5 -strip all "$work/$2-small.png"
    cp "$work/$2-small.png" "$out/$2.png"
    echo "$out/$2.png"
}

open_puzzle() {
    start_game "$puzzle" "$work/Puzzles/$puzzle.ql0"
    xdotool windowsize "$window" 1120 720
    sleep 1
}

open_puzzle
shoot "$window" main-light

# The library browser over the window.
xdotool windowactivate --sync "$window" 2>/dev/null || xdotool windowfocus --sync "$window"
press ctrl+o
i=0
until browser=$(xdotool search --onlyvisible --name "^Open" 2>/dev/null | head -n 1) && [ -n "$browser" ]; do
    i=$((i + 1)); [ $i -gt 50 ] && { echo "screenshots.sh: the browser did not open" >&2; exit 1; }
    sleep 0.1
done
shoot "$browser" browser
press --window "$browser" Escape 2>/dev/null || xdotool key --window "$browser" Escape
sleep 0.5

play_solution "$work/Puzzles/$puzzle.ql0" $rows $columns
tool info "$work/Puzzles/$puzzle.ql0" --header-only | grep -q '"solved":true' ||
    { echo "screenshots.sh: the puzzle was not solved" >&2; exit 1; }
# The panel comes after the picture has faded in (under half a second).
sleep 1
shoot "$window" victory
stop_game

# A dark desktop: GTK's dark Adwaita through Qt's GTK platform theme.
cp "$sample" "$work/Puzzles/"
QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=Adwaita:dark open_puzzle
shoot "$window" main-dark
