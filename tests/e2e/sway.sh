# Shared by the end-to-end tests on Wayland: a headless sway session of its
# own. Source it after common.sh, then call start_sway; run programs in the
# session with session (waits) or session_exec (replaces the shell; started
# with & it leaves its own process id in $!).

# sway refuses to run as root: then the session runs as a user of its own.
player=
if [ "$(id -u)" -eq 0 ]; then
    player=quilora-e2e
    id -u "$player" >/dev/null 2>&1 ||
        useradd --system --no-create-home --home-dir /nonexistent --shell /usr/sbin/nologin "$player" ||
        id -u "$player" >/dev/null
fi
mkdir -p "$work/home" "$work/run"
chmod 700 "$work/run"

# Becomes the command in the session: the player, a clean environment, and
# the compositor's sockets once it has made them (set empty, they would stop
# sway from making its own).
session_exec() {
    set -- env -i PATH=/usr/local/bin:/usr/bin:/bin HOME="$work/home" LANG=C.UTF-8 XDG_RUNTIME_DIR="$work/run" \
        ${WAYLAND_DISPLAY:+WAYLAND_DISPLAY="$WAYLAND_DISPLAY"} ${SWAYSOCK:+SWAYSOCK="$SWAYSOCK"} "$@"
    [ -z "$player" ] || set -- setpriv --reuid="$player" --regid="$player" --init-groups "$@"
    exec "$@"
}
session() {
    (session_exec "$@")
}

# Starts sway on one 1280x1024 output with any further configuration lines
# given, and waits until it answers.
start_sway() {
    [ -z "$player" ] || chown -R "$player:" "$work"
    {
        echo "xwayland disable"
        echo "output * resolution 1280x1024 position 0 0 scale 1"
        echo "default_border none"
        echo "focus_follows_mouse no"
        for line in "$@"; do echo "$line"; done
    } >"$work/sway.conf"
    WAYLAND_DISPLAY=
    SWAYSOCK=
    session_exec env WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman \
        sway -c "$work/sway.conf" >"$work/sway.log" 2>&1 &
    server_pid=$!
    i=0
    until WAYLAND_DISPLAY=$(cd "$work/run" && ls wayland-? 2>/dev/null | head -n 1) && [ -n "$WAYLAND_DISPLAY" ] &&
        SWAYSOCK=$(ls "$work/run"/sway-ipc.*.sock 2>/dev/null | head -n 1) && [ -n "$SWAYSOCK" ] &&
        session swaymsg -t get_outputs >/dev/null 2>&1; do
        i=$((i + 1))
        if [ $i -gt 100 ] || ! kill -0 "$server_pid" 2>/dev/null; then
            echo "FAIL: sway did not start"; cat "$work/sway.log"; exit 1
        fi
        sleep 0.1
    done
}
