#!/usr/bin/env bash
# Runs a Qt test program under a window manager: a virtual X server with openbox, Qt on
# its xcb platform. Arguments: the test program and its own arguments. The screen is
# 1600x1200 at 24 bits, or as KNOBELFIX_BILDSCHIRM says (1024x600x24).
#   bash scripts/wm-test.sh build/tests/qt/knobelfix_wm_tests [--gtest_filter=...]
set -euo pipefail
programm="$1"
shift
source "$(dirname "$0")/xvfb.sh"
# The first display from :70 on that no other X server holds.
nummer="$(xvfb_freie_anzeige 70)"
xvfb_starten ":${nummer}" "${KNOBELFIX_BILDSCHIRM:-1600x1200x24}" openbox
# openbox names itself on the root window before it has finished starting; a window shown
# in that moment may stay unmanaged. Give it a second, then make sure it is there.
# On a busy machine openbox can take several seconds to answer: wait up to 30 s.
sleep 1
bereit=0
for _ in $(seq 300); do
  if wmctrl -m >/dev/null 2>&1; then
    bereit=1
    break
  fi
  sleep 0.1
done
if [ "$bereit" -ne 1 ]; then
  echo "wm-test: openbox does not run on :${nummer}" >&2
  exit 1
fi
QT_QPA_PLATFORM=xcb "$programm" "$@"
