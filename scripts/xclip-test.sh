#!/usr/bin/env bash
# Paste and copy through the real system clipboard, under Xvfb with the openbox window
# manager, with xclip as the other program:
#   1. the Qt tests of the system clipboard (TESTPROGRAMM) on the xcb platform;
#   2. if KNOBELFIX is given, the built program itself: xclip puts a drawn puzzle on the
#      clipboard, xdotool presses Ctrl+V and then Ctrl+C in the program's window, and
#      xclip must read back the board as one line.
# Run by CTest (Systemzwischenablage.XclipUnterOpenbox):
#   bash scripts/xclip-test.sh TESTPROGRAMM [KNOBELFIX]
set -euo pipefail
cd "$(dirname "$0")/.."
testprogramm="$1"
programm="${2:-}"

for befehl in Xvfb openbox xclip xdotool xdpyinfo xprop; do
  if ! command -v "$befehl" >/dev/null; then
    echo "xclip-test: $befehl is missing (bash scripts/setup.sh installs it)" >&2
    exit 1
  fi
done

# shellcheck source=scripts/xvfb.sh
source scripts/xvfb.sh
# The first display from :97 on that no other X server holds.
xvfb_starten :97 1600x1200x24 openbox

echo "== Qt tests on the X server's clipboard (display $DISPLAY)"
QT_QPA_PLATFORM=xcb "$testprogramm"

[ -n "$programm" ] || exit 0

echo "== the program: Ctrl+V and Ctrl+C through xdotool and xclip"
raetsel="4.....8.5.3..........7......2.....6.....8.4......1.......6.3.7.5..2.....1.4......"
gitter() {
  local r c zeile
  for r in 0 1 2 3 4 5 6 7 8; do
    zeile=""
    for c in 0 1 2 3 4 5 6 7 8; do
      zeile+="${raetsel:$((r * 9 + c)):1} "
      if [ "$c" = 2 ] || [ "$c" = 5 ]; then zeile+="| "; fi
    done
    echo "$zeile"
    if [ "$r" = 2 ] || [ "$r" = 5 ]; then echo "------+-------+------"; fi
  done
}
gitter | xclip -selection clipboard -i

# The program keeps its game in a folder of its own: in the user's, another window of the
# program (a test run beside this one) holds the save, and the message that says so would
# take the keys meant for the board.
daten="$(mktemp -d)"
trap 'xvfb_aufraeumen; rm -rf "$daten"' EXIT
XDG_DATA_HOME="$daten" QT_QPA_PLATFORM=xcb "$programm" &
xvfb_mitbeenden $!
if ! fenster="$(xvfb_warte_auf_fenster '^Sudoku Knobelfix$' 10)"; then
  echo "xclip-test: the program's window did not appear" >&2
  exit 1
fi
# openbox gives the new window the focus; asked once more as a user's click would. The
# keys below go to the window that holds the focus.
xdotool windowactivate "$fenster" >/dev/null 2>&1 || true
if ! xvfb_warte_auf_fokus "$fenster" 10; then
  fokus="$(xdotool getwindowfocus 2>/dev/null || true)"
  echo "xclip-test: the program's window $fenster does not get the focus; window $fokus" \
    "\"$(xdotool getwindowname "$fokus" 2>/dev/null || true)\" holds it" >&2
  exit 1
fi
# The board has the focus at start. Ctrl+V reads the grid; Ctrl+C puts the board back
# as one line, which the grid on the clipboard never is.
xdotool key --window "$fenster" --clearmodifiers ctrl+v
xdotool key --window "$fenster" --clearmodifiers ctrl+c
gelesen=""
for _ in $(seq 100); do
  gelesen="$(timeout 5 xclip -o -selection clipboard 2>/dev/null || true)"
  [ "$gelesen" = "$raetsel" ] && break
  sleep 0.1
done
if [ "$gelesen" != "$raetsel" ]; then
  echo "xclip-test: after Ctrl+V and Ctrl+C the clipboard holds" >&2
  echo "$gelesen" | head -c 400 >&2
  echo >&2
  exit 1
fi
echo "xclip-test: the program pasted the grid and copied it back as one line"
