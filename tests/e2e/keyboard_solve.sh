#!/bin/sh
# Solves a small puzzle of the real game by keyboard alone, in a virtual X
# server: the tool names the moves, the arrow keys make them.
# Usage: tests/e2e/keyboard_solve.sh BUILD_DIR [SCREENSHOT_DIR]
set -eu
. "$(dirname "$0")/common.sh"

tool create "$picture" --library "$work/Puzzles" --name Keys --split 2x3 >/dev/null
start_game Keys
play_solution "$work/Puzzles/Keys.ql0" 2 3
[ -n "$shots" ] && import -window root "$shots/keyboard-solved.png"
# The game writes the win into the puzzle file at once.
if tool info "$work/Puzzles/Keys.ql0" --header-only | grep -q '"solved":true'; then
    echo PASS
else
    echo "FAIL: the puzzle is not solved"; cat "$work/game.log"; exit 1
fi
