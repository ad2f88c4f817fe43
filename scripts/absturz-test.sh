#!/usr/bin/env bash
# The automatic save under a real crash: the built program under Xvfb with openbox and a
# fresh data folder. xdotool makes a puzzle with Ctrl+E (held at once) and types the
# player's digits; after a second and a half the program is killed with SIGKILL. The save
# file must hold those digits; the program started again must say in its title that it
# took the game back, and on closing must write the same game again.
# Run by CTest (Spielstand.AbsturzUnterOpenbox):
#   bash scripts/absturz-test.sh KNOBELFIX
set -euo pipefail
cd "$(dirname "$0")/.."
programm="$1"

for befehl in Xvfb openbox xdotool xdpyinfo; do
  if ! command -v "$befehl" >/dev/null; then
    echo "absturz-test: $befehl is missing (bash scripts/setup.sh installs it)" >&2
    exit 1
  fi
done

# shellcheck source=scripts/xvfb.sh
source scripts/xvfb.sh
# The first display from :87 on that no other X server holds.
nummer="$(xvfb_freie_anzeige 87)"
xvfb_starten ":$nummer" 1280x1024x24 openbox

daten="$(mktemp -d)"
trap 'xvfb_aufraeumen; rm -rf "$daten"' EXIT
export XDG_DATA_HOME="$daten"
datei="$daten/knobelfix/spielstand.knobelfix"

# The lines of a save that make the game: all but the time.
spiel() { grep -v '^zeit ' "$1"; }

QT_QPA_PLATFORM=xcb "$programm" &
pid=$!
if ! fenster="$(xvfb_warte_auf_fenster '^Sudoku Knobelfix$' 20)"; then
  echo "absturz-test: the program's window did not appear" >&2
  exit 1
fi
xdotool windowactivate --sync "$fenster" >/dev/null 2>&1 || true
sleep 0.5
xdotool key --window "$fenster" --clearmodifiers ctrl+e
sleep 0.5
# Along the first rows: every empty cell takes a digit, the givens refuse theirs.
for taste in 1 2 3 4 5 6 7 8 9 1 2 3 4 5 6 7 8 9; do
  xdotool key --window "$fenster" "$taste" Right
done
sleep 1.5
if [ ! -s "$datei" ]; then
  echo "absturz-test: no save after a second and a half" >&2
  exit 1
fi
if ! grep -q '^spieler .*[1-9]' "$datei"; then
  echo "absturz-test: the save holds no digit of the player's:" >&2
  cat "$datei" >&2
  exit 1
fi
cp "$datei" "$daten/vorher"
kill -KILL "$pid"
wait "$pid" 2>/dev/null || true
echo "absturz-test: killed after the save of $(grep -c '^schritt' "$daten/vorher") steps"

QT_QPA_PLATFORM=xcb "$programm" &
pid=$!
xvfb_mitbeenden "$pid"
if ! fenster="$(xvfb_warte_auf_fenster '^Sudoku Knobelfix – gespeichertes Spiel fortgesetzt$' 20)"; then
  echo "absturz-test: the program started again did not take the game back" >&2
  exit 1
fi
# Closed by the window manager: the game is written once more, the same.
xdotool windowclose "$fenster" >/dev/null 2>&1 || xdotool key --window "$fenster" alt+F4
for _ in $(seq 100); do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
if ! diff <(spiel "$daten/vorher") <(spiel "$datei") >&2; then
  echo "absturz-test: the game written at closing differs from the one taken back" >&2
  exit 1
fi
echo "absturz-test: the game came back after SIGKILL, whole"
