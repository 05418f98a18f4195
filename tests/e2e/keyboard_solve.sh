#!/bin/sh
# Solves a small puzzle of the real game by keyboard alone, in a virtual X
# server: the tool names the moves, the arrow keys make them.
# Usage: tests/e2e/keyboard_solve.sh BUILD_DIR [SCREENSHOT_DIR]
set -eu
. "$(dirname "$0")/common.sh"

tool create "$picture" --library "$work/Puzzles" --name Keys --split 2x3 >/dev/null
solution=$(tool solve "$work/Puzzles/Keys.ql0")
echo "solution: $solution"
start_game Keys
xdotool windowactivate --sync "$window" 2>/dev/null || xdotool windowfocus --sync "$window"
sleep 0.5

press() {
    xdotool key --window "$window" --clearmodifiers "$@"
    sleep 0.15
}

# The cursor starts on row 1, column 1; it follows its cell along a shifted line.
row=1
column=1
rows=2
columns=3
steps=$(printf '%s' "$solution" | grep -o '{"by":-\{0,1\}[0-9]*,"index":[0-9]*,"line":"[a-z]*"}' |
    sed 's/{"by":\(-\{0,1\}[0-9]*\),"index":\([0-9]*\),"line":"\([a-z]*\)"}/\3 \2 \1/')
[ -n "$steps" ] || { echo "FAIL: no moves in the solution"; exit 1; }
echo "$steps" | {
    while read -r line index by; do
        if [ "$line" = row ]; then
            while [ "$row" -ne "$index" ]; do press Down; row=$((row % rows + 1)); done
            key=Right; [ "$by" -lt 0 ] && key=Left
        else
            while [ "$column" -ne "$index" ]; do press Right; column=$((column % columns + 1)); done
            key=Down; [ "$by" -lt 0 ] && key=Up
        fi
        n=${by#-}
        while [ "$n" -gt 0 ]; do
            press shift+$key
            if [ "$line" = row ]; then
                column=$(( (column - 1 + (by < 0 ? columns - 1 : 1)) % columns + 1 ))
            else
                row=$(( (row - 1 + (by < 0 ? rows - 1 : 1)) % rows + 1 ))
            fi
            n=$((n - 1))
        done
    done
}
sleep 1
[ -n "$shots" ] && import -window root "$shots/keyboard-solved.png"
# The game writes the win into the puzzle file at once.
if tool info "$work/Puzzles/Keys.ql0" --header-only | grep -q '"solved":true'; then
    echo PASS
else
    echo "FAIL: the puzzle is not solved"; cat "$work/game.log"; exit 1
fi
