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
picture=$(ls "${here:-$(dirname "$0")}/../../resources/samples/pictures/"*.jpg | head -n 1)

tool() {
    "$build/bin/quilora-tool" "$@"
}

# Starts the virtual X server, once.
start_server() {
    [ -n "$server_pid" ] && return 0
    Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
    server_pid=$!
    export DISPLAY="$display"
    i=0
    until xdotool getdisplaygeometry >/dev/null 2>&1; do
        i=$((i + 1)); [ $i -gt 50 ] && { echo "Xvfb did not start"; exit 1; }
        sleep 0.1
    done
}

# Becomes the command with the game's environment on the virtual X server:
# the user's folders of its own too (the mail outbox lives in the cache), and
# no other game's socket. A second start run so finds the running game.
game_exec() {
    mkdir -p "$work/cache" "$work/config" "$work/data" "$work/tmp"
    exec env QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$work" XDG_CACHE_HOME="$work/cache" \
        XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" TMPDIR="$work/tmp" "$@"
}

# Starts the X server and the game (with any further arguments), and waits
# for the window "Quilora - NAME".
start_game() {
    name=$1
    shift
    start_server
    game_exec "$work/quilora" "$@" >"$work/game.log" 2>&1 &
    game_pid=$!
    i=0
    until window=$(xdotool search --name "^Quilora - $name\$" 2>/dev/null | head -n 1) && [ -n "$window" ]; do
        i=$((i + 1)); [ $i -gt 100 ] && { echo "the game window did not appear"; cat "$work/game.log"; exit 1; }
        sleep 0.1
    done
    sleep 2
}

# Ends the game politely, so it keeps its settings, and waits for it.
stop_game() {
    [ -n "$game_pid" ] || return 0
    kill "$game_pid" 2>/dev/null || true
    i=0
    while kill -0 "$game_pid" 2>/dev/null && [ $i -lt 100 ]; do i=$((i + 1)); sleep 0.1; done
    kill -KILL "$game_pid" 2>/dev/null || true
    game_pid=
}

press() {
    xdotool key --window "$window" --clearmodifiers "$@"
    sleep 0.15
}

# Plays the moves the tool names for the puzzle FILE of ROWS x COLUMNS with
# the arrow keys. The cursor starts on row 1, column 1 and follows its cell
# along a shifted line.
play_solution() {
    solution=$(tool solve "$1")
    echo "solution: $solution"
    rows=$2
    columns=$3
    xdotool windowactivate --sync "$window" 2>/dev/null || xdotool windowfocus --sync "$window"
    sleep 0.5
    row=1
    column=1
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
}
