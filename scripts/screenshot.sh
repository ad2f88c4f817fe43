#!/usr/bin/env bash
# Takes pictures of the program's main window under a virtual X server (Xvfb):
#   docs/screenshot.png  after "neues Sudoku" (clicked through the X test extension, if it
#                        can), so that it shows a puzzle rather than an empty board;
#   docs/herkunft.png    a paced solve of a hard puzzle with "Herkunft zeigen" on;
#   docs/konflikt.png    a typed digit that stands twice in its row.
# The last two need xdotool and xclip (scripts/setup.sh installs them).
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
aufnehmen() {
  import -window root -crop 662x551+200+119 +repage "docs/$1"
  echo "screenshot: docs/$1"
}
aufnehmen screenshot.png

# Positions in the main window's client area, which stands at 200,119.
zeige() { xdotool mousemove $((200 + $1)) $((119 + $2)) click 1; sleep 0.3; }
# Board cell (column, row): the grid at 224,80, inside its 2-pixel frame, 43 pixels a cell.
zelle() { zeige $((226 + 43 * $1 + 20)) $((82 + 43 * $2 + 20)); }
neu() { zeige 53 172; }
berechnen() { zeige 141 140; }
stopp() { zeige 141 172; }

# A puzzle that needs logic and many guesses, put on the board through the clipboard. xclip
# serves the clipboard in the foreground until the script ends.
raetsel="........6..2....4..1...798....79.....8..5......3..8.1...6....2..9...51..4.......8"
printf '%s' "$raetsel" | xclip -quiet -selection clipboard -i >/dev/null 2>&1 &
xvfb_mitbeenden $!
sleep 0.5

# A solve at one run every 200 ms, seen after some ticks with "Herkunft zeigen" on: the
# givens black, logic blue, random steps orange, the last digit framed.
neu
zelle 4 4
xdotool key ctrl+v
sleep 0.3
xdotool key ctrl+h
zeige 64 74  # "alle ... Millisekunde/n"
xdotool key ctrl+a
xdotool type --delay 50 200
berechnen
sleep 7
aufnehmen herkunft.png
stopp

# A typed conflict, "Herkunft zeigen" off again: a 6 in the first row, which holds one.
zelle 4 4
xdotool key ctrl+h
neu
zelle 4 4
xdotool key ctrl+v
sleep 0.3
zelle 2 0
xdotool key 6
sleep 0.5
aufnehmen konflikt.png
