#!/usr/bin/env bash
# Runs a Qt test program under a window manager: a virtual X server with openbox, Qt on
# its xcb platform. Arguments: the test program and its own arguments. The screen is
# 1600x1200 at 24 bits, or as KNOBELFIX_BILDSCHIRM says (1024x600x24).
#   bash scripts/wm-test.sh build/tests/qt/knobelfix_wm_tests [--gtest_filter=...]
# xvfb_starten returns once openbox manages windows.
set -euo pipefail
programm="$1"
shift
source "$(dirname "$0")/xvfb.sh"
# The first display from :70 on that no other X server holds.
xvfb_starten :70 "${KNOBELFIX_BILDSCHIRM:-1600x1200x24}" openbox
QT_QPA_PLATFORM=xcb "$programm" "$@"
