#!/usr/bin/env bash
# Takes a picture of the program's main window under a virtual X server (Xvfb) and saves
# it as docs/screenshot.png. If it can, it first clicks "neues Sudoku" (through the X
# test extension) so that the picture shows a puzzle rather than an empty board.
# BUILD_DIR names the build directory to use (default: build).
set -euo pipefail
cd "$(dirname "$0")/.."
build="${BUILD_DIR:-build}"
anzeige="${SCREENSHOT_DISPLAY:-:99}"
bash scripts/setup.sh imagemagick

if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DKNOBELFIX_TESTS=OFF -DKNOBELFIX_BENCH=OFF
fi
cmake --build "$build" -j"$(nproc)" --target knobelfix

# shellcheck source=scripts/xvfb.sh
source scripts/xvfb.sh
xvfb_starten "$anzeige" 1280x800x24

QT_QPA_PLATFORM=xcb "$build/app/knobelfix" &
xvfb_mitbeenden $!
sleep 2

# The main window stands at 200,119 without a window manager; "neues Sudoku" at 16,272
# (89 x 25) in its client area.
klick() {
  python3 - "$1" "$2" <<'PY' || echo "screenshot: no click (X test extension missing)"
import ctypes, sys, time
x11 = ctypes.CDLL("libX11.so.6")
xtst = ctypes.CDLL("libXtst.so.6")
x11.XOpenDisplay.restype = ctypes.c_void_p
d = ctypes.c_void_p(x11.XOpenDisplay(None))
x, y = int(sys.argv[1]), int(sys.argv[2])
xtst.XTestFakeMotionEvent(d, -1, x, y, 0)
x11.XFlush(d)
time.sleep(0.1)
xtst.XTestFakeButtonEvent(d, 1, 1, 0)
xtst.XTestFakeButtonEvent(d, 1, 0, 0)
x11.XFlush(d)
x11.XCloseDisplay(d)
PY
}
klick $((200 + 16 + 44)) $((119 + 272 + 12))
sleep 2
# Back to the board, so that its current cell shows as it does while typing.
klick $((200 + 224 + 20)) $((119 + 80 + 20))
sleep 0.5

mkdir -p docs
import -window root -crop 662x551+200+119 +repage docs/screenshot.png
echo "screenshot: docs/screenshot.png"
