#!/usr/bin/env bash
# Long runs that look for slow leaks, drift and crashes, too long for the test command:
#   a) 10,000 new puzzles in a row through the scenario runner: each keeps exactly as many
#      filled cells as Edit3 says and has a solution (checked by an independent solver);
#      resident memory after puzzle 1,000 and after puzzle 10,000 must agree;
#   b) one million paced ticks of a long solve (thousands of restarts), started again
#      whenever it ends: memory stays flat, and after "Stopp" further ticks change nothing;
#   c) the real program (built with the sanitizers) under Xvfb, driven by random clicks,
#      keys and window sizes for MINUTES minutes: no crash, no sanitizer report.
#   scripts/soak.sh [MINUTES] [a|b|c ...]     (default: 10 minutes, all three)
set -euo pipefail
cd "$(dirname "$0")/.."
minuten="${1:-10}"
shift || true
teile="${*:-a b c}"
jobs="$(nproc)"

laeuft() { [[ " $teile " == *" $1 "* ]]; }

if laeuft a || laeuft b; then
  cmake -S . -B build-soak -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKNOBELFIX_QT=OFF \
    -DKNOBELFIX_TESTS=OFF -DKNOBELFIX_BENCH=OFF >/dev/null
  cmake --build build-soak -j"$jobs" --target knobelfix-scenario
fi

# The driver of a) and b): talks to one runner process through a pipe, reads its answers
# and samples VmRSS of that process from /proc while it runs.
treiber() {
  python3 - "$1" build-soak/tools/knobelfix-scenario <<'PYTHON'
import subprocess, sys, time

teil, runner = sys.argv[1], sys.argv[2]
p = subprocess.Popen([runner], stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True,
                     bufsize=1)

def rss_kb():
    with open(f"/proc/{p.pid}/status") as f:
        for zeile in f:
            if zeile.startswith("VmRSS:"):
                return int(zeile.split()[1])
    return -1

def senden(text):
    p.stdin.write(text)
    p.stdin.flush()

def zeilen(n):
    out = []
    for _ in range(n):
        z = p.stdout.readline()
        if not z:
            sys.exit(f"soak {teil}: the runner ended early (status {p.wait()})")
        out.append(z.rstrip("\n"))
    return out

# A small independent solver: exact cover (Algorithm X) over the 324 constraints "cell
# filled", "digit in row", "digit in column", "digit in block", always branching on the
# constraint with the fewest choices left, so sparse puzzles cost no more than full ones.
def loesbar(brett):
    X = {("z", i): set() for i in range(81)}
    for e in ("r", "s", "b"):
        for k in range(9):
            for d in range(1, 10):
                X[(e, k, d)] = set()
    Y = {}
    for i in range(81):
        r, c = divmod(i, 9)
        for d in range(1, 10):
            Y[(i, d)] = [("z", i), ("r", r, d), ("s", c, d), ("b", r // 3 * 3 + c // 3, d)]
            for j in Y[(i, d)]:
                X[j].add((i, d))

    def waehlen(zeile):
        spalten = []
        for j in Y[zeile]:
            for i in X[j]:
                for k in Y[i]:
                    if k != j:
                        X[k].remove(i)
            spalten.append(X.pop(j))
        return spalten

    def zurueck(zeile, spalten):
        for j in reversed(Y[zeile]):
            X[j] = spalten.pop()
            for i in X[j]:
                for k in Y[i]:
                    if k != j:
                        X[k].add(i)

    for i, z in enumerate(brett):
        if z != ".":
            if any(j not in X for j in Y[(i, int(z))]):
                return False  # a digit twice in a row, column or block
            waehlen((i, int(z)))

    def suchen():
        if not X:
            return True
        j = min(X, key=lambda j: len(X[j]))
        for zeile in list(X[j]):
            spalten = waehlen(zeile)
            if suchen():
                return True
            zurueck(zeile, spalten)
        return False
    return suchen()

beginn = time.time()
if teil == "a":
    gesehen = set()
    rss = {}
    for i in range(1, 10001):
        felder = 1 + (i * 7) % 90  # 1 to 90; 81 and more keep the full board
        senden(f"text Edit3 {felder}\nclick Button5\nrun\nstate\nboard\n")
        zustand, *brett = zeilen(10)
        brett = "".join(brett)
        if "Timer1=off" not in zustand or "Generiermodus=0" not in zustand:
            sys.exit(f"soak a: puzzle {i} did not end: {zustand}")
        gefuellt = sum(z != "." for z in brett)
        if gefuellt != min(felder, 81) or "?" in brett:
            sys.exit(f"soak a: puzzle {i} keeps {gefuellt} cells, Edit3 is {felder}: {brett}")
        if not loesbar(brett):
            sys.exit(f"soak a: puzzle {i} has no solution: {brett}")
        gesehen.add(brett)
        if i % 1000 == 0:
            rss[i] = rss_kb()
            print(f"soak a: {i:5d} puzzles, VmRSS {rss[i]} kB, {time.time() - beginn:.0f} s",
                  flush=True)
    print(f"soak a: {len(gesehen)} different puzzles")
    if rss[10000] > rss[1000] + 1024:
        sys.exit(f"soak a: memory grew from {rss[1000]} kB to {rss[10000]} kB")
else:
    # Needs some 10,000 restarts; "Neu" and "Berechnen !" start it again when it ends.
    lang = "........2..1...7...3..5..9......6.4...3.4.8...4.5.9....9..6..3...2...1..7....3..."
    beginnen = "click Button2\npuzzle " + lang + "\nclick Button1\n"
    senden(beginnen)
    rss = {}
    geloest = 0
    for k in range(1, 1001):
        senden("tick 1000\nstate\n")
        zustand = zeilen(1)[0]
        while zustand.startswith("message: "):
            if zustand != "message: Berechnung beendet!":
                sys.exit(f"soak b: the long solve ended with {zustand}")
            zustand = zeilen(1)[0]
        if "Timer1=off" in zustand:
            geloest += 1
            senden(beginnen)
        if k % 100 == 0:
            rss[k] = rss_kb()
            print(f"soak b: {k * 1000:7d} ticks, {geloest} solves ended, VmRSS {rss[k]} kB,"
                  f" {time.time() - beginn:.0f} s, {zustand.split(' Panels')[0]}", flush=True)
    senden("click Button4\nstate\nboard\ncandidates\ntick 100000\nrun\nstate\nboard\ncandidates\n")
    vorher = zeilen(19)
    nachher = zeilen(19)
    if "Timer1=off" not in vorher[0] or vorher != nachher:
        sys.exit("soak b: after Stopp the ticks still changed something:\n"
                 + "\n".join(vorher) + "\n--\n" + "\n".join(nachher))
    print("soak b: after Stopp 100,000 more ticks changed nothing")
    if rss[1000] > rss[100] + 1024:
        sys.exit(f"soak b: memory grew from {rss[100]} kB to {rss[1000]} kB")
p.stdin.close()
if p.wait() != 0:
    sys.exit(f"soak {teil}: runner exit status {p.returncode}")
print(f"soak {teil}: passed in {time.time() - beginn:.0f} s")
PYTHON
}

if laeuft a; then treiber a; fi
if laeuft b; then treiber b; fi

if laeuft c; then
  bash scripts/setup.sh xdotool
  cmake -S . -B build-soak-qt -DCMAKE_BUILD_TYPE=Debug -DKNOBELFIX_SANITIZE=ON \
    -DKNOBELFIX_TESTS=OFF -DKNOBELFIX_BENCH=OFF >/dev/null
  cmake --build build-soak-qt -j"$jobs" --target knobelfix

  log="$PWD/build-soak-qt/soak.log"
  # shellcheck source=scripts/xvfb.sh
  source scripts/xvfb.sh
  xvfb_starten ":$((90 + RANDOM % 100))" 1600x1200x24
  # Leaks are not looked for here: Qt and fontconfig keep caches until the process ends.
  ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1 \
    build-soak-qt/app/knobelfix >"$log" 2>&1 &
  programm_pid=$!
  xvfb_mitbeenden "$programm_pid"
  if ! fenster="$(xvfb_warte_auf_fenster '^Sudoku Knobelfix$' 60)"; then
    echo "soak c: the main window did not appear"; cat "$log"; exit 1
  fi

  # Places in the main window's client area: the buttons, the check boxes, the fields and
  # the board; besides these, points anywhere in a window.
  ziele=(140,140 140,172 53,140 53,172 60,284 280,52 28,12 30,216 30,232 30,248
         64,76 64,100 132,284 300,150 400,300 600,450 428,284)
  tasten=(1 2 3 4 5 6 7 8 9 0 a z space BackSpace Return Escape Tab Up Down Left Right
          minus plus period e adiaeresis Delete Home End F1 Page_Up)
  groessen=("100 100" "300 200" "662 551" "800 600" "1500 1100" "255 131" "624 480")
  ende=$(( $(date +%s) + minuten * 60 ))
  aktionen=0
  echo "soak c: random clicks, keys and sizes for $minuten minute(s)"
  while [ "$(date +%s)" -lt "$ende" ]; do
    if ! kill -0 "$programm_pid" 2>/dev/null; then
      echo "soak c: the program ended after $aktionen actions"; cat "$log"; exit 1
    fi
    # Every shown window of the program (the main window, the candidate window, an open
    # message box) can get the action; keys go to the window under the pointer.
    mapfile -t sichtbar < <(xdotool search --onlyvisible --pid "$programm_pid" 2>/dev/null || true)
    aktiv="$fenster"
    if [ "${#sichtbar[@]}" -gt 0 ] && [ $((RANDOM % 2)) -eq 0 ]; then
      aktiv="${sichtbar[$((RANDOM % ${#sichtbar[@]}))]}"
    fi
    breite=700
    hoehe=560
    eval "$(xdotool getwindowgeometry --shell "$aktiv" 2>/dev/null | grep -E '^(WIDTH|HEIGHT)=')" \
      && breite="${WIDTH:-700}" && hoehe="${HEIGHT:-560}"
    wahl=$((RANDOM % 100))
    if [ "$wahl" -lt 40 ]; then
      ziel="${ziele[$((RANDOM % ${#ziele[@]}))]}"
      xdotool mousemove --window "$fenster" "${ziel%,*}" "${ziel#*,}" click 1 2>/dev/null || true
    elif [ "$wahl" -lt 55 ]; then
      xdotool mousemove --window "$aktiv" $((RANDOM % (breite + 1))) $((RANDOM % (hoehe + 1))) \
        click 1 2>/dev/null || true
    elif [ "$wahl" -lt 90 ]; then
      xdotool mousemove --window "$aktiv" $((breite / 2)) $((hoehe / 2)) \
        key "${tasten[$((RANDOM % ${#tasten[@]}))]}" 2>/dev/null || true
    elif [ "$wahl" -lt 95 ]; then
      xdotool mousemove --window "$aktiv" $((breite / 2)) $((hoehe / 2)) \
        type "$((RANDOM % 3000))" 2>/dev/null || true
    else
      groesse="${groessen[$((RANDOM % ${#groessen[@]}))]}"
      # shellcheck disable=SC2086
      xdotool windowsize "$fenster" $groesse 2>/dev/null || true
    fi
    aktionen=$((aktionen + 1))
    sleep 0.05
  done
  if ! kill -0 "$programm_pid" 2>/dev/null; then
    echo "soak c: the program ended"; cat "$log"; exit 1
  fi
  if command -v import >/dev/null; then
    import -window root "$PWD/build-soak-qt/soak.png" 2>/dev/null || true
  fi
  if grep -qE "ERROR: AddressSanitizer|runtime error|ERROR: LeakSanitizer" "$log"; then
    echo "soak c: sanitizer report"; cat "$log"; exit 1
  fi
  echo "soak c: $aktionen actions in $minuten minute(s), no crash, no sanitizer report"
fi
