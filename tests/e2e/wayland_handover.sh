#!/bin/sh
# Hands gifts over to the real game on a headless Wayland compositor while
# the player works on another workspace: a second start with a launcher's
# activation token, one without, and one the compositor lets take the focus.
# Each time the game's workspace must be focused or marked urgent, and the
# message about the gift must open on the game's workspace, or only once the
# player has gone back there.
# Usage: tests/e2e/wayland_handover.sh BUILD_DIR [SCREENSHOT_DIR]
# Needs sway, grim, python3, Qt's wayland platform in $QUILORA_QT_PLATFORMS (by
# default in the plugin folder beside the Qt the game links) and the build's
# tests/activation_token; without them it exits 77 (skipped).
set -eu
here=$(cd "$(dirname "$0")" && pwd)
client=activation_token
. "$here/wayland_needs.sh"

. "$here/common.sh"
. "$here/sway.sh"

cp "$build/tests/activation_token" "$here/sway_tree.py" "$work/"
tool create "$picture" --library "$work/Puzzles" --name Home --split 3x3 --viewport 600x600 >/dev/null
for gift in 1 2 3; do
    tool pack --output "$work/gift$gift.qlg" --library "$work/Puzzles" Home >/dev/null
done
mkdir -p "$work/shots"
start_sway

give_up() {
    echo "FAIL: $*"
    session grim "$work/shots/handover-failed.png" || true
    [ -z "$shots" ] || cp "$work/shots/"*.png "$shots/" || true
    echo "windows:"; session swaymsg -t get_tree | python3 -c '
import json, sys
def walk(node, workspace=None):
    if node.get("type") == "workspace":
        workspace = node["name"]
    if node.get("pid"):
        print("  %s on workspace %s, focused %s" % (node.get("name"), workspace, node.get("focused")))
    for child in node.get("nodes", []) + node.get("floating_nodes", []):
        walk(child, workspace)
walk(json.load(sys.stdin))' || true
    echo "game log:"; cat "$work/game.log"
    exit 1
}
shot() {
    session grim "$work/shots/$1.png" || give_up "no screenshot"
}
workspace_of() {
    session swaymsg -t get_tree | python3 "$work/sway_tree.py" workspace-of "$1"
}
state_of() {
    session swaymsg -t get_workspaces | python3 "$work/sway_tree.py" state "$1"
}
# Waits up to 10 s for the window TITLE on workspace NAME.
wait_for_window() {
    i=0
    until [ "$(workspace_of "$1")" = "$2" ]; do
        i=$((i + 1))
        [ $i -le 100 ] || give_up "no window \"$1\" on workspace $2"
        sleep 0.1
    done
}

session_exec env QT_QPA_PLATFORM=wayland "$work/quilora" "$work/Puzzles/Home.ql0" >"$work/game.log" 2>&1 &
game_pid=$!
wait_for_window "Quilora - Home" 1
sleep 1
shot handover-start

# One hand-over: the player is on workspace 2 and a second start hands the
# gift NUMBER over, with the environment given (a token, or none).
hand_over() {
    label=$1 number=$2
    shift 2
    session swaymsg workspace 2 >/dev/null
    [ "$(state_of 1)" = idle ] || give_up "$label: workspace 1 is $(state_of 1) before the hand-over"
    session timeout 30 env "$@" QT_QPA_PLATFORM=wayland "$work/quilora" "$work/gift$number.qlg" \
        >>"$work/second.log" 2>&1 || give_up "$label: the second start did not end well"
    [ -f "$work/Puzzles/Home$number.ql0" ] || give_up "$label: the gift was not taken at once"
    i=0
    while state=$(state_of 1) && [ "$state" = idle ]; do
        i=$((i + 1))
        [ $i -le 30 ] || give_up "$label: workspace 1 is neither focused nor urgent"
        sleep 0.1
    done
    sleep 1
    message=$(workspace_of Information)
    echo "$label: workspace 1 $state, the message on workspace ${message:-none}"
    shot "handover-$number-$state"
    if [ "$state" = urgent ]; then
        [ -z "$message" ] || give_up "$label: the message opened on workspace $message, away from the game"
        session swaymsg workspace 1 >/dev/null
    fi
    wait_for_window Information 1
    sleep 0.5
    shot "handover-$number-message"
    session swaymsg '[title="^Information$"] kill' >/dev/null
    # Then the game opens the fresh puzzle.
    wait_for_window "Quilora - Home$number" 1
}

hand_over "without a launcher's token" 1 XDG_ACTIVATION_TOKEN=
token=$(session "$work/activation_token" io.sourceforge.quilora.Quilora) || give_up "the compositor gave no token"
hand_over "with a launcher's token" 2 XDG_ACTIVATION_TOKEN="$token"
# A compositor that lets an activated window take the focus.
session swaymsg focus_on_window_activation focus >/dev/null || give_up "sway did not take the activation rule"
token=$(session "$work/activation_token" io.sourceforge.quilora.Quilora) || give_up "the compositor gave no token"
hand_over "with a token, focus on activation" 3 XDG_ACTIVATION_TOKEN="$token"
[ "$state" = focused ] || give_up "an activation the compositor allows did not focus the game"
[ -z "$shots" ] || cp "$work/shots/"*.png "$shots/"
echo PASS
