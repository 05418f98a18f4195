#!/bin/sh
# Drags a row of the real game in a virtual X server and checks that the board
# on screen changes. Usage: tests/e2e/drag_row.sh BUILD_DIR [SCREENSHOT_DIR]
# Needs Xvfb, xdotool and ImageMagick (import, compare).
set -eu

. "$(dirname "$0")/common.sh"

tool create "$picture" --library "$work/Puzzles" --name Board --split 3x4 >/dev/null
start_game Board

eval "$(xdotool getwindowgeometry --shell "$window")"
# The board is centred in the area below the tool bar; its middle lies on a
# row, near the edge between two columns.
cx=$((X + WIDTH / 2 - 10))
cy=$((Y + (HEIGHT + 90) / 2))
import -window root "$work/before.png"
xdotool mousemove "$cx" "$cy"
sleep 0.2
xdotool mousedown 1
sleep 0.2
for dx in 10 30 50 70 90 110; do
    xdotool mousemove "$((cx + dx))" "$cy"
    sleep 0.1
done
xdotool mouseup 1
sleep 0.5
import -window root "$work/after.png"
[ -n "$shots" ] && cp "$work/before.png" "$shots/drag-before.png" && cp "$work/after.png" "$shots/drag-after.png"

# Only the band of the dragged row counts: a hover frame or a button turning
# on changes far fewer pixels than a whole row moving.
band="400x40+$((cx - 200))+$((cy - 20))"
convert "$work/before.png" -crop "$band" +repage "$work/before-band.png"
convert "$work/after.png" -crop "$band" +repage "$work/after-band.png"
# compare prints the number of differing pixels on stderr and exits 1 when there are some.
changed=$(compare -metric AE "$work/before-band.png" "$work/after-band.png" null: 2>&1 || true)
echo "pixels of the row band changed by the drag: $changed"
[ "${changed%%.*}" -gt 4000 ] || { echo "FAIL: the row did not move"; exit 1; }
echo "PASS"
