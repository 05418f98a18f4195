#!/bin/sh
# Fails when the code's texts and the catalogues have drifted apart: collects
# the texts again into copies of the catalogues and compares what they list.
# After changing texts, run `cmake --build build --target quilora_lupdate` and
# translate. Usage: catalogues_current.sh CHECKER TS_DIR LUPDATE_COMMAND...
set -eu
checker=$1
ts_dir=$2
shift 2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for ts in "$ts_dir"/quilora_*.ts; do
  name=$(basename "$ts")
  lang=${name#quilora_}
  lang=${lang%.ts}
  cp "$ts" "$work/$name"
  only=""
  [ "$lang" = en ] && only=-pluralonly
  "$@" $only -target-language "$lang" -ts "$work/$name" >/dev/null 2>&1
done
exec python3 "$checker" --fresh "$work" "$ts_dir"
