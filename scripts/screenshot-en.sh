#!/usr/bin/env bash
# Takes pictures of the program in English under a virtual X server (Xvfb), for the
# README's section on languages:
#   docs/en-fenster.png  the main window with a puzzle pasted in;
#   docs/en-tipp.png     the hint for that puzzle, its message over the window;
#   docs/en-weg.png      the window of the solving path.
# Needs xdotool and xclip (scripts/setup.sh installs them). BUILD_DIR names the build
# directory to use (default: build); SCREENSHOT_DISPLAY the X display (default :97).
set -euo pipefail
cd "$(dirname "$0")/.."
build="${BUILD_DIR:-build}"
anzeige="${SCREENSHOT_DISPLAY:-:97}"
bash scripts/setup.sh imagemagick

if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DKNOBELFIX_TESTS=OFF -DKNOBELFIX_BENCH=OFF
fi
cmake --build "$build" -j"$(nproc)" --target knobelfix

# shellcheck source=scripts/xvfb.sh
source scripts/xvfb.sh
xvfb_starten "$anzeige" 1280x800x24

# A data folder of its own: no saved game of the user's comes back.
daten="$(mktemp -d)"
# xvfb.sh ends the server and the program at exit: this trap keeps that.
trap 'xvfb_aufraeumen; rm -rf "$daten"' EXIT
LANGUAGE=en LANG=en_US.UTF-8 XDG_DATA_HOME="$daten" QT_QPA_PLATFORM=xcb "$build/app/knobelfix" &
xvfb_mitbeenden $!
sleep 2

# Positions in the main window's client area, which stands at 200,119 without a window
# manager. Board cell (column, row): the grid at 224,80, inside its 2-pixel frame.
zeige() { xdotool mousemove $((200 + $1)) $((119 + $2)) click 1; sleep 0.3; }
zelle() { zeige $((226 + 43 * $1 + 20)) $((82 + 43 * $2 + 20)); }

# A puzzle whose next digit needs a technique beyond the singles, through the clipboard.
raetsel="000000010400000000020000000000050407008000300001090000300400200050100000000806000"
printf '%s' "$raetsel" | xclip -quiet -selection clipboard -i >/dev/null 2>&1 &
xvfb_mitbeenden $!
sleep 0.5

mkdir -p docs
zelle 4 4
xdotool key ctrl+v
sleep 0.5
zelle 0 0
sleep 0.3
import -window root -crop 662x551+200+119 +repage docs/en-fenster.png
echo "screenshot: docs/en-fenster.png"

xdotool key ctrl+t
sleep 1
import -window root -crop 662x551+200+119 +repage docs/en-tipp.png
echo "screenshot: docs/en-tipp.png"
xdotool key Return
sleep 0.5

# "Show solving path" from the board's menu: the seventh command.
zelle 0 0
xdotool key shift+F10
sleep 0.5
for _ in 1 2 3 4 5 6 7; do xdotool key Down; done
xdotool key Return
sleep 1.5
import -window root -crop 836x551+200+119 +repage docs/en-weg.png
echo "screenshot: docs/en-weg.png"
