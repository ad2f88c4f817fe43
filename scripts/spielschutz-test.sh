#!/usr/bin/env bash
# A begun game is never dropped without a word, and its time survives a crash: the built
# program under Xvfb with openbox and a fresh data folder.
#  1. Ctrl+E holds a puzzle, the player types digits; "Neu" is clicked. The question
#     "Das laufende Spiel verwerfen?" must come; "Nein" (Escape) keeps the game. The
#     window is closed and the program started again: it must take the game back.
#  2. Nothing is typed for seven seconds while the clock runs; then the program is killed
#     with SIGKILL. The save must hold at least five of those seconds.
# Run by CTest (Spielstand.SpielschutzUnterOpenbox):
#   bash scripts/spielschutz-test.sh KNOBELFIX
set -euo pipefail
cd "$(dirname "$0")/.."
programm="$1"

for befehl in Xvfb openbox xdotool xdpyinfo wmctrl; do
  if ! command -v "$befehl" >/dev/null; then
    echo "spielschutz-test: $befehl is missing (bash scripts/setup.sh installs it)" >&2
    exit 1
  fi
done

# shellcheck source=scripts/xvfb.sh
source scripts/xvfb.sh
nummer="$(xvfb_freie_anzeige 91)"
xvfb_starten ":$nummer" 1280x1024x24 openbox

daten="$(mktemp -d)"
trap 'xvfb_aufraeumen; rm -rf "$daten"' EXIT
export XDG_DATA_HOME="$daten"
datei="$daten/knobelfix/spielstand.knobelfix"

fehler() {
  echo "spielschutz-test: $*" >&2
  exit 1
}

# Waits until the program `pid` has ended, at most ten seconds.
warte_auf_ende() {
  for _ in $(seq 100); do
    kill -0 "$1" 2>/dev/null || return 0
    sleep 0.1
  done
  return 1
}

# ---- 1. "Neu" on a begun game asks; "Nein" keeps it across a restart ----
QT_QPA_PLATFORM=xcb "$programm" &
pid=$!
fenster="$(xvfb_warte_auf_fenster '^Sudoku Knobelfix$' 20)" || fehler "the window did not appear"
xdotool windowactivate --sync "$fenster" >/dev/null 2>&1 || true
sleep 0.5
xdotool key --window "$fenster" --clearmodifiers ctrl+e
sleep 0.5
for taste in 1 2 3 4 5 6 7 8 9; do
  xdotool key --window "$fenster" "$taste" Right
done
sleep 1.5
[ -s "$datei" ] || fehler "no save after a second and a half"
grep -q '^spieler .*[1-9]' "$datei" || fehler "the save holds no digit of the player's"
cp "$datei" "$daten/vorher"
# "Neu" stands at 16,160 (75 wide) in the window's client area.
xdotool mousemove --window "$fenster" 50 170 click 1
frage="$(
  for _ in $(seq 50); do
    w="$(xdotool search --onlyvisible --name '^Sudoku Knobelfix' 2>/dev/null | grep -vx "$fenster" | head -n 1 || true)"
    [ -n "$w" ] && { echo "$w"; break; }
    sleep 0.1
  done)"
[ -n "$frage" ] || fehler "\"Neu\" on a begun game asked nothing"
# The question is modal and has the focus: Escape answers "Nein".
sleep 0.3
xdotool key Escape
sleep 1.5
wmctrl -i -c "$fenster"
warte_auf_ende "$pid" || fehler "the program did not end when its window closed"
[ -s "$datei" ] || fehler "the save is gone after \"Neu\", \"Nein\" and closing"
grep -q '^spieler .*[1-9]' "$datei" || fehler "the save lost the player's digits"

QT_QPA_PLATFORM=xcb "$programm" &
pid=$!
xvfb_mitbeenden "$pid"
fenster="$(xvfb_warte_auf_fenster '^Sudoku Knobelfix – gespeichertes Spiel fortgesetzt$' 20)" ||
  fehler "the game kept by \"Nein\" did not come back at the next start"
echo "spielschutz-test: \"Neu\" asked, \"Nein\" kept the game across a restart"

# ---- 2. the clock's time reaches the save without a move ----
xdotool windowactivate --sync "$fenster" >/dev/null 2>&1 || true
vorher="$(sed -n 's/^zeit //p' "$datei")"
sleep 7
nachher="$(sed -n 's/^zeit //p' "$datei")"
kill -KILL "$pid"
wait "$pid" 2>/dev/null || true
[ -n "$nachher" ] || fehler "the save has no time line"
if [ $((nachher - vorher)) -lt 5 ]; then
  fehler "seven seconds of play without a move left the saved time at $nachher (from $vorher)"
fi
echo "spielschutz-test: the saved time went from $vorher to $nachher in seven seconds"
