#!/usr/bin/env bash
# Makes the sample puzzles of a new library (resources/samples/puzzles) from the
# sample pictures, with quilora-tool as the game would save them: their
# pictures carry a restart marker after every row of blocks, so they decode
# on two cores.
#
# Usage: tools/generators/make_samples.sh BUILD_DIR   (after building quilora-tool there)
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
tool="$(cd "${1:?usage: make_samples.sh BUILD_DIR}" && pwd)/bin/quilora-tool"
pictures="$root/resources/samples/pictures"
out="$root/resources/samples/puzzles"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# NAME SPLIT EFFECT [FLAGS...] -- description lines
sample() {
  local name=$1 split=$2 effect=$3
  shift 3
  local flags=()
  while [ "$1" != "--" ]; do
    flags+=("$1")
    shift
  done
  shift
  printf '%s\n' "$@" >"$work/$name.txt"
  # A window large enough for the whole picture, so it is stored at its full size.
  "$tool" create "$pictures/$name.jpg" --library "$work" --split "$split" --effect "$effect" \
    --description-file "$work/$name.txt" --viewport 1920x1200 "${flags[@]}" >/dev/null
}

sample "Sunset Hills" 3x3 transparent -- "Evening over five hazy ridges." "A gentle start: three rows by three columns."
sample "Mosaic" 3x4 obscure --empty-column -- "Glazed tiles around a medallion." "The empty column gives you room to slide."
sample "Starry Night" 2x3 hidden -- "A moonlit lake and a lit cabin." "Every cell wears its number."
sample "Rosette" 4x4 low-resolution --semi --empty-row -- "Petals in rings around a seed spiral." \
  "The cell under the pointer shows itself plainly."

for name in "Sunset Hills" "Mosaic" "Starry Night" "Rosette"; do
  cp "$work/$name.ql0" "$out/$name.ql0"
done
