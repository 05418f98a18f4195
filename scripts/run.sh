#!/usr/bin/env bash
# Sets up, builds and starts the game. Arguments go to the game (a gift file).
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh
./scripts/build.sh
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display found: start Quilora from a desktop session, or under Xvfb: Xvfb :99 & DISPLAY=:99 ./scripts/run.sh" >&2
  exit 1
fi
exec ./build/bin/quilora "$@"
