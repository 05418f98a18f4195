# Shared by the end-to-end tests on Wayland, sourced before common.sh with
# $1 still the build folder and $client the test's own Wayland client in
# tests/: skips the test (exit 77) where the compositor, its tools, Qt's
# wayland platform or that client are missing. Qt's platform is looked for in
# $QUILORA_QT_PLATFORMS, by default in the plugin folder beside the Qt the
# game links.
[ -d "${1:-}" ] || { echo "usage: $0 BUILD_DIR [SCREENSHOT_DIR]"; exit 2; }
if [ -z "${QUILORA_QT_PLATFORMS:-}" ]; then
    core=$(ldd "$1/bin/quilora" 2>/dev/null | awk '/libQt6Core/ { print $3 }')
    QUILORA_QT_PLATFORMS=${core%/*}/qt6/plugins/platforms
fi

skip() {
    echo "SKIP: $*"
    exit 77
}
for program in sway swaymsg grim python3 setpriv; do
    command -v "$program" >/dev/null 2>&1 || skip "$program is not installed"
done
[ -f "${QUILORA_QT_PLATFORMS:-}/libqwayland-generic.so" ] || skip "Qt's wayland platform is not installed"
[ -x "$1/tests/$client" ] || skip "tests/$client was not built (libwayland-dev missing)"
