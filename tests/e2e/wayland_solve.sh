#!/bin/sh
# Solves a 3x3 puzzle of the real game with the pointer on a headless Wayland
# compositor: sway, the game on Qt's wayland platform, and a virtual pointer
# that catches every cell near a corner and drags it home. Each move is
# checked on the screen and the win in the puzzle file.
# Usage: tests/e2e/wayland_solve.sh BUILD_DIR [SCREENSHOT_DIR]
# Needs sway, grim, python3, Qt's wayland platform in $QUILORA_QT_PLATFORMS (by
# default in the plugin folder beside the Qt the game links) and the build's
# tests/virtual_pointer; without them it exits 77 (skipped).
# QUILORA_CATCH=centre catches the cells at their centres instead: a harness
# that fails then is broken, one that fails only at the corners is not.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
client=virtual_pointer
. "$here/wayland_needs.sh"

. "$here/common.sh"

columns=3
rows=3
cp "$build/tests/virtual_pointer" "$here/pointer_play.py" "$work/"
python3 "$work/pointer_play.py" picture "$work/cells.bmp" $columns $rows 200
tool create "$work/cells.bmp" --library "$work/Puzzles" --name Corners --split ${rows}x${columns} \
    --effect negative --viewport 600x600 >/dev/null
tool info "$work/Puzzles/Corners.ql0" --header-only >"$work/info.json"
tool solve "$work/Puzzles/Corners.ql0" >"$work/solution.json"
echo "solution: $(cat "$work/solution.json")"
mkdir -p "$work/shots"

. "$here/sway.sh"
start_sway

started=$(date +%s)
session_exec env QT_QPA_PLATFORM=wayland "$work/quilora" >"$work/game.log" 2>&1 &
game_pid=$!
# What the screen showed when it went wrong, and what the game said.
give_up() {
    echo "FAIL: $*"
    if [ -n "$shots" ]; then
        session grim "$work/shots/wayland-failed.png" || true
        cp "$work/shots/"*.png "$shots/" || true
    fi
    echo "game log:"; cat "$work/game.log"
    exit 1
}
session python3 "$work/pointer_play.py" play --pointer "$work/virtual_pointer" --title "Quilora - Corners" \
    --info "$work/info.json" --solution "$work/solution.json" ${shots:+--shots "$work/shots"} \
    ${QUILORA_CATCH:+--catch "$QUILORA_CATCH"} ||
    give_up "the pointer did not play the solution"

# The game writes the win into the puzzle file at once.
i=0
until tool info "$work/Puzzles/Corners.ql0" --header-only | grep -q '"solved":true'; do
    i=$((i + 1))
    [ $i -le 150 ] || give_up "the puzzle file does not say solved"
    sleep 0.2
done
echo "solved in $(($(date +%s) - started)) s from the start of the game"
if [ -n "$shots" ]; then
    session grim "$work/shots/wayland-solved.png"
    cp "$work/shots/"*.png "$shots/"
fi
echo PASS
