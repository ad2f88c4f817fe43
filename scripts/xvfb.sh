# Sourced by the scripts that need a virtual X server: starts Xvfb (and, on request, the
# openbox window manager), waits until it answers, and ends everything it started when
# the sourcing script exits.
#
#   source scripts/xvfb.sh
#   xvfb_starten :99 1280x800x24            # plain Xvfb, no window manager
#   xvfb_starten :98 1600x1200x24 openbox   # Xvfb with openbox managing the windows
#   programm & xvfb_mitbeenden $!           # also ended at exit
#
# xvfb_starten exports DISPLAY. Needs the packages xvfb and x11-utils (xdpyinfo), and
# openbox when asked for it.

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

xvfb_starten() {
  local anzeige="$1" bildschirm="$2" fenstermanager="${3:-}"
  Xvfb "$anzeige" -screen 0 "$bildschirm" -nolisten tcp >/dev/null 2>&1 &
  xvfb_mitbeenden $!
  trap xvfb_aufraeumen EXIT
  export DISPLAY="$anzeige"
  local _
  for _ in $(seq 100); do
    if xdpyinfo >/dev/null 2>&1; then break; fi
    sleep 0.1
  done
  if ! xdpyinfo >/dev/null 2>&1; then
    echo "xvfb: the X server on $anzeige does not answer" >&2
    return 1
  fi
  if [ "$fenstermanager" = openbox ]; then
    # openbox has taken over once the root window names a supporting WM check window; on a
    # busy machine that can take several seconds. Now and then openbox ends during its
    # start without taking over: then it is started again, up to three times, and what it
    # said is shown.
    local versuch pid protokoll
    protokoll="$(mktemp)"
    for versuch in 1 2 3; do
      openbox --sm-disable >"$protokoll" 2>&1 &
      pid=$!
      xvfb_mitbeenden "$pid"
      for _ in $(seq 200); do
        if xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; then
          rm -f "$protokoll"
          return 0
        fi
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
      done
      echo "xvfb: openbox did not take over $anzeige (attempt $versuch); it said:" >&2
      cat "$protokoll" >&2
      kill "$pid" 2>/dev/null || true
      wait "$pid" 2>/dev/null || true
    done
    rm -f "$protokoll"
    return 1
  fi
}

# Prints the first display number from the given one on that no other X server holds.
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
