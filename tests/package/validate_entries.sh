#!/bin/sh
# Checks the desktop entry, the software-centre page and the file types the
# build wrote, as distributions check them: the validators clean, and the
# pedantic run adds nothing but the two notes this appstreamcli gives for
# every such page (the upper-case letters of the fixed id, and a <developer>
# tag it does not know yet); the shared MIME database takes the file types.
# Every shipped language reaches all three files, and every summary fits the
# 35 characters software centres show. Skipped (77) without the validators.
# Usage: validate_entries.sh DESKTOP_FILE METAINFO_FILE MIME_FILE LANG...
set -eu
desktop=$1
metainfo=$2
mime=$3
shift 3
for tool in desktop-file-validate appstreamcli update-mime-database; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "SKIP: $tool is not installed"
    exit 77
  fi
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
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
mkdir -p "$work/mime/packages"
cp "$mime" "$work/mime/packages/quilora.xml"
update-mime-database "$work/mime" >"$work/mime.log" 2>&1 || { cat "$work/mime.log"; fail "update-mime-database"; }
for type in quilora-gift quilora-puzzle; do
  [ -f "$work/mime/application/x-$type.xml" ] || fail "the MIME database has no application/x-$type"
done

for lang in "$@"; do
  for key in GenericName Comment Keywords; do
    grep -q "^$key\[$lang\]=" "$desktop" || fail "the desktop entry has no $key[$lang]"
  done
  grep -q "<summary xml:lang=\"$lang\">" "$metainfo" || fail "the metainfo has no $lang summary"
  grep -q "<p xml:lang=\"$lang\">" "$metainfo" || fail "the metainfo has no $lang description"
  [ "$(grep -c "<comment xml:lang=\"$lang\">" "$mime")" -eq 2 ] || fail "the file types lack $lang comments"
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
