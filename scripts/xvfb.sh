# Sourced by the scripts that need a virtual X server: starts Xvfb (and, on request, the
# openbox window manager), waits until it answers, and ends everything it started when
# the sourcing script exits.
#
#   source scripts/xvfb.sh
#   xvfb_starten :99 1280x800x24            # plain Xvfb, no window manager
#   xvfb_starten :98 1600x1200x24 openbox   # Xvfb with openbox managing the windows
#   programm & xvfb_mitbeenden $!           # also ended at exit
#
# xvfb_starten takes the display it is given or, when another X server holds that one, the
# first free one after it, and exports DISPLAY. Needs the packages xvfb and openbox when
# asked for it.

xvfb_pids=()

xvfb_mitbeenden() {
  xvfb_pids=("$1" "${xvfb_pids[@]}")
}

xvfb_aufraeumen() {
  local pid
  for pid in "${xvfb_pids[@]}"; do
    kill "$pid" 2>/dev/null || true
  done
  for pid in "${xvfb_pids[@]}"; do
    wait "$pid" 2>/dev/null || true
  done
  xvfb_pids=()
}

# How long a start may take on a busy machine before it counts as failed, in tenths of a
# second.
xvfb_frist=300

# Starts Xvfb on the display with the given number. Xvfb itself claims the display (its
# lock file and socket), so two scripts that start at the same moment never share one:
# the one that loses ends at once. Xvfb names the display on the descriptor of -displayfd
# once it accepts clients. Returns 0 when it runs, 1 when another X server holds the
# display, 2 when it fails otherwise (what it said is shown).
xvfb_nimm_anzeige() {
  local nummer="$1" bildschirm="$2" gemeldet protokoll pid _ ergebnis=2
  gemeldet="$(mktemp)"
  protokoll="$(mktemp)"
  Xvfb ":$nummer" -screen 0 "$bildschirm" -nolisten tcp -displayfd 3 3>"$gemeldet" \
    >"$protokoll" 2>&1 &
  pid=$!
  for _ in $(seq "$xvfb_frist"); do
    if [ -s "$gemeldet" ]; then
      xvfb_mitbeenden "$pid"
      rm -f "$gemeldet" "$protokoll"
      return 0
    fi
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  if kill -0 "$pid" 2>/dev/null; then
    echo "xvfb: the X server on :$nummer does not answer in $((xvfb_frist / 10)) s" >&2
    kill "$pid" 2>/dev/null || true
  elif grep -q -i -e 'server already running' -e 'already active' "$protokoll"; then
    ergebnis=1
  else
    echo "xvfb: the X server on :$nummer ended during its start; it said:" >&2
    cat "$protokoll" >&2
  fi
  wait "$pid" 2>/dev/null || true
  rm -f "$gemeldet" "$protokoll"
  return "$ergebnis"
}

# Starts openbox on $DISPLAY and returns once it manages windows. openbox names itself on
# the root window early in its start, before it has read its configuration and theme; on
# a busy machine it may take seconds from there to its first answer. The command of
# --startup runs once openbox has taken over the screen, right before it begins to answer
# requests: that moment is waited for, not a pause.
xvfb_starte_openbox() {
  local bereit protokoll pid _
  bereit="$(mktemp -u)"
  protokoll="$(mktemp)"
  openbox --sm-disable --startup "touch $bereit" >"$protokoll" 2>&1 &
  pid=$!
  xvfb_mitbeenden "$pid"
  for _ in $(seq "$xvfb_frist"); do
    if [ -e "$bereit" ]; then
      rm -f "$bereit" "$protokoll"
      return 0
    fi
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  if kill -0 "$pid" 2>/dev/null; then
    echo "xvfb: openbox did not finish its start on $DISPLAY in $((xvfb_frist / 10)) s; it said:" >&2
  else
    echo "xvfb: openbox ended during its start on $DISPLAY; it said:" >&2
  fi
  cat "$protokoll" >&2
  rm -f "$bereit" "$protokoll"
  return 1
}

xvfb_starten() {
  local anzeige="$1" bildschirm="$2" fenstermanager="${3:-}" nummer ergebnis _
  trap xvfb_aufraeumen EXIT
  nummer="${anzeige#:}"
  for _ in $(seq 100); do
    ergebnis=0
    xvfb_nimm_anzeige "$nummer" "$bildschirm" || ergebnis=$?
    [ "$ergebnis" -eq 1 ] || break
    nummer=$((nummer + 1))
  done
  case "$ergebnis" in
    0) ;;
    1)
      echo "xvfb: other X servers hold the 100 displays from $anzeige on" >&2
      return 1
      ;;
    *) return 1 ;;
  esac
  export DISPLAY=":$nummer"
  if [ "$fenstermanager" = openbox ]; then
    xvfb_starte_openbox
  fi
}

# Prints the first display number from the given one on that no other X server holds at
# this moment; xvfb_starten moves on by itself should another one take it first.
#   xvfb_starten ":$(xvfb_freie_anzeige 70)" 1600x1200x24 openbox
xvfb_freie_anzeige() {
  local nummer="$1"
  while [ -e "/tmp/.X${nummer}-lock" ] || [ -e "/tmp/.X11-unix/X${nummer}" ]; do
    nummer=$((nummer + 1))
  done
  echo "$nummer"
}

# Prints the id of the first visible window whose title matches the pattern, waiting up
# to the given seconds for it to appear; fails when none appears. Needs xdotool.
#   fenster="$(xvfb_warte_auf_fenster '^Sudoku Knobelfix$' 10)"
xvfb_warte_auf_fenster() {
  local muster="$1" sekunden="$2" fenster="" _
  for _ in $(seq $((sekunden * 10))); do
    fenster="$(xdotool search --onlyvisible --name "$muster" 2>/dev/null | head -n 1 || true)"
    if [ -n "$fenster" ]; then
      echo "$fenster"
      return 0
    fi
    sleep 0.1
  done
  return 1
}

# Waits up to the given seconds until the window holds the X server's input focus, which
# the window manager gives to a new window or on a request of xdotool windowactivate;
# fails when it does not get it. Keys that xdotool then types go to that window. Needs
# xdotool.
#   xvfb_warte_auf_fokus "$fenster" 10
xvfb_warte_auf_fokus() {
  local fenster="$1" sekunden="$2" _
  for _ in $(seq $((sekunden * 10))); do
    if [ "$(xdotool getwindowfocus 2>/dev/null || true)" = "$fenster" ]; then
      return 0
    fi
    sleep 0.1
  done
  return 1
}
