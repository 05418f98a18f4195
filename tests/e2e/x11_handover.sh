#!/bin/sh
# Hands a gift over to the real game in a virtual X server while another
# window covers it: the game must come to the top and its message open over
# the main window. There is no window manager, so urgency and workspaces do
# not exist here; what is checked is where the windows are and what shows.
# Usage: tests/e2e/x11_handover.sh BUILD_DIR [SCREENSHOT_DIR]
# Needs Xvfb, xdotool and ImageMagick (import, display, convert).
set -eu

. "$(dirname "$0")/common.sh"

tool create "$picture" --library "$work/Puzzles" --name Home --split 3x3 --viewport 600x600 >/dev/null
tool pack --output "$work/gift.qlg" --library "$work/Puzzles" Home >/dev/null
start_game Home "$work/Puzzles/Home.ql0"
main=$window

give_up() {
    echo "FAIL: $*"
    import -window root "$work/failed.png" || true
    [ -z "$shots" ] || cp "$work/"*.png "$shots/" || true
    echo "game log:"; cat "$work/game.log"
    exit 1
}
# The colour on the screenshot FILE at X, Y.
colour_at() {
    convert "$1" -format "%[pixel:p{$2,$3}]" info:
}

# Another program's window over the whole screen, as when the player works elsewhere.
convert -size 1280x1024 xc:magenta "$work/cover.png"
display -geometry 1280x1024+0+0 "$work/cover.png" &
cover_pid=$!
trap 'kill "$cover_pid" 2>/dev/null; cleanup' EXIT INT TERM
sleep 1.5
import -window root "$work/x11-covered.png"
eval "$(xdotool getwindowgeometry --shell "$main")"
main_x=$X main_y=$Y main_width=$WIDTH main_height=$HEIGHT
[ "$(colour_at "$work/x11-covered.png" $((X + WIDTH / 2)) $((Y + HEIGHT / 2)))" = "srgb(255,0,255)" ] ||
    give_up "the cover does not cover the game"

(game_exec "$work/quilora" "$work/gift.qlg") >"$work/second.log" 2>&1 ||
    give_up "the second start did not end well"
[ -f "$work/Puzzles/Home1.ql0" ] || give_up "the gift was not taken"
i=0
until message=$(xdotool search --onlyvisible --name '^Information$' 2>/dev/null | head -n 1) && [ -n "$message" ]; do
    i=$((i + 1))
    [ $i -le 100 ] || give_up "no message about the gift"
    sleep 0.1
done
sleep 1
import -window root "$work/x11-message.png"
eval "$(xdotool getwindowgeometry --shell "$message")"
centre_x=$((X + WIDTH / 2)) centre_y=$((Y + HEIGHT / 2))
echo "game at ${main_x},${main_y} ${main_width}x${main_height}; message at $X,$Y ${WIDTH}x$HEIGHT"
[ $centre_x -gt $main_x ] && [ $centre_x -lt $((main_x + main_width)) ] &&
    [ $centre_y -gt $main_y ] && [ $centre_y -lt $((main_y + main_height)) ] ||
    give_up "the message is not over the main window"
# Both came up over the cover: the message where it is, the game around it.
[ "$(colour_at "$work/x11-message.png" $centre_x $centre_y)" != "srgb(255,0,255)" ] ||
    give_up "the message is hidden under the other window"
[ "$(colour_at "$work/x11-message.png" $((main_x + 20)) $((main_y + main_height / 2)))" != "srgb(255,0,255)" ] ||
    give_up "the game stayed under the other window"
xdotool key Return
i=0
until xdotool search --name '^Quilora - Home1$' >/dev/null 2>&1; do
    i=$((i + 1))
    [ $i -le 100 ] || give_up "the fresh puzzle was not opened after the message"
    sleep 0.1
done
[ -z "$shots" ] || cp "$work/x11-covered.png" "$work/x11-message.png" "$shots/"
echo PASS
