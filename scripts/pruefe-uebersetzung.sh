#!/usr/bin/env bash
# Checks that a translation file is complete: lupdate, run over the program's sources into
# a copy, leaves the copy as it is in the tree (no new, changed or vanished source text)
# and no entry of it is unfinished.
#   bash scripts/pruefe-uebersetzung.sh LUPDATE TS_FILE SOURCE_DIR
set -euo pipefail
lupdate=$1
ts=$2
quelle=$3
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
cp "$ts" "$tmp/kopie.ts"
mapfile -t dateien < <(cd "$quelle" && find src app -name '*.cpp' -o -name '*.h' | sort)
(cd "$quelle" && "$lupdate" -tr-function-alias translate+=uebersetze,QT_TRANSLATE_NOOP+=merkeText \
  -source-language de -locations none -no-obsolete -silent "${dateien[@]}" -ts "$tmp/kopie.ts")
fehler=0
if ! diff -u "$ts" "$tmp/kopie.ts"; then
  echo "$ts does not match the sources: run cmake --build build --target update_translations" \
       "and translate the new entries" >&2
  fehler=1
fi
if grep -n 'type="unfinished"\|type="vanished"\|type="obsolete"' "$tmp/kopie.ts" >&2; then
  echo "$ts has entries without a finished translation" >&2
  fehler=1
fi
exit $fehler
