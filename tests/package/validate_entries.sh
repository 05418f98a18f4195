#!/bin/sh
# Checks the desktop entry and the software-centre page the build wrote, as
# distributions check them: both validators clean, and the pedantic run adds
# nothing but the two notes this appstreamcli gives for every such page (the
# upper-case letters of the fixed id, and a <developer> tag it does not know
# yet). Every shipped language reaches both files, and every summary fits
# the 35 characters software centres show. Skipped (77) without the
# validators. Usage: validate_entries.sh DESKTOP_FILE METAINFO_FILE LANG...
set -eu
desktop=$1
metainfo=$2
shift 2
for tool in desktop-file-validate appstreamcli; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "SKIP: $tool is not installed"
    exit 77
  fi
done
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

desktop-file-validate "$desktop" || fail "desktop-file-validate"
appstreamcli validate --no-net "$metainfo" || fail "appstreamcli validate"
notes=$(appstreamcli validate --no-net --pedantic --no-color "$metainfo" | grep -E '^[EWIP]: ' || true)
printf '%s\n' "$notes"
others=$(printf '%s\n' "$notes" | grep -vE ' (cid-contains-uppercase-letter|unknown-tag developer)( |$)' |
  grep . || true)
[ -z "$others" ] || fail "appstreamcli --pedantic says more: $others"

for lang in "$@"; do
  for key in GenericName Comment Keywords; do
    grep -q "^$key\[$lang\]=" "$desktop" || fail "the desktop entry has no $key[$lang]"
  done
  grep -q "<summary xml:lang=\"$lang\">" "$metainfo" || fail "the metainfo has no $lang summary"
  grep -q "<p xml:lang=\"$lang\">" "$metainfo" || fail "the metainfo has no $lang description"
done
long=$(python3 - "$metainfo" <<'CHECK'
import sys
import xml.etree.ElementTree as ET
for summary in ET.parse(sys.argv[1]).getroot().findall("summary"):
    if len(summary.text or "") > 35:
        print(summary.text)
CHECK
)
[ -z "$long" ] || fail "summaries longer than 35 characters: $long"
echo PASS
