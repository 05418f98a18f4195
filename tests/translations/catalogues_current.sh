#!/bin/sh
# Fails when the code's texts and the catalogues have drifted apart: collects
# the texts again into copies of the catalogues and compares. After changing
# texts, run `cmake --build build --target quilora_lupdate` and translate.
# Usage: catalogues_current.sh TS_DIR LUPDATE_COMMAND...
set -eu
ts_dir=$1
shift
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
for ts in "$ts_dir"/quilora_*.ts; do
  name=$(basename "$ts")
  lang=${name#quilora_}
  lang=${lang%.ts}
  cp "$ts" "$work/$name"
  only=""
  [ "$lang" = en ] && only=-pluralonly
  "$@" $only -target-language "$lang" -ts "$work/$name" >/dev/null 2>&1
  if ! cmp -s "$ts" "$work/$name"; then
    echo "$name is not current with the code's texts:"
    diff -u "$ts" "$work/$name" | head -40
    status=1
  fi
done
exit $status
