# Shared by the end-to-end tests: a private program folder and the real game
# in it. Source it, then call start_game NAME for a virtual X server (needs
# Xvfb and xdotool), or start a display server of your own and set
# server_pid and game_pid, so both end with the test.

build=$(cd "${1:?usage: $0 BUILD_DIR [SCREENSHOT_DIR]}" && pwd)
shots=${2:-}
work=$(mktemp -d)
display=:$((100 + $$ % 400))
server_pid=
game_pid=

cleanup() {
    for pid in $game_pid $server_pid; do
        kill "$pid" 2>/dev/null || continue
        i=0
        while kill -0 "$pid" 2>/dev/null && [ $i -lt 20 ]; do i=$((i + 1)); sleep 0.1; done
        kill -KILL "$pid" 2>/dev/null || true
    done
    rm -rf "$work"
}
trap cleanup EXIT INT TERM

# A portable program folder of its own, so the player's library and settings stay untouched.
cp "$build/bin/quilora" "$build/bin/quilora-decode" "$work/"
touch "$work/portable"
mkdir -p "$work/Puzzles"
[ -d "$build/bin/Sound" ] && cp -r "$build/bin/Sound" "$work/"
printf '[TQuiloraMainForm]\r\nShowAtStartAction_Checked=False\r\n' > "$work/quilora.INI"
picture=$(ls "$(dirname "$0")/../../resources/samples/pictures/"*.jpg | head -n 1)

tool() {
    "$build/bin/quilora-tool" "$@"
}

# Starts the X server and the game, and waits for the window "Quilora - NAME".
start_game() {
    Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
    server_pid=$!
    export DISPLAY="$display"
    i=0
    until xdotool getdisplaygeometry >/dev/null 2>&1; do
        i=$((i + 1)); [ $i -gt 50 ] && { echo "Xvfb did not start"; exit 1; }
        sleep 0.1
    done
    # The user's folders of its own too (the mail outbox lives in the cache), and no other game's socket.
    mkdir -p "$work/cache" "$work/config" "$work/data" "$work/tmp"
    QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$work" XDG_CACHE_HOME="$work/cache" XDG_CONFIG_HOME="$work/config" \
        XDG_DATA_HOME="$work/data" TMPDIR="$work/tmp" "$work/quilora" >"$work/game.log" 2>&1 &
    game_pid=$!
    i=0
    until window=$(xdotool search --name "^Quilora - $1\$" 2>/dev/null | head -n 1) && [ -n "$window" ]; do
        i=$((i + 1)); [ $i -gt 100 ] && { echo "the game window did not appear"; cat "$work/game.log"; exit 1; }
        sleep 0.1
    done
    sleep 2
}
