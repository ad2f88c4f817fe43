#!/usr/bin/env bash
# Builds the benchmarks in an optimised build (build-bench) and runs them: the engine
# (single steps, whole solves of published sets, new puzzles) and the real window on the
# offscreen platform. Each benchmark is repeated five times; the medians are reported.
#   scripts/bench.sh [extra Google Benchmark flags]
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DKNOBELFIX_TESTS=OFF -DKNOBELFIX_BENCH=ON
cmake --build build-bench -j"$(nproc)" --target knobelfix_bench knobelfix_qt_bench knobelfix \
  knobelfix_vergleichsfenster
flags=(--benchmark_repetitions=5 --benchmark_report_aggregates_only=true "$@")
build-bench/bench/knobelfix_bench "${flags[@]}"
QT_QPA_PLATFORM=offscreen build-bench/bench/knobelfix_qt_bench "${flags[@]}" 2>&1 |
  grep -v -E 'does not support (raise|propagateSizeHints)'

# Start-up of the whole program under Xvfb until its main window is mapped, side by side
# with a bare Qt window with one button (bench/vergleichsfenster.cpp): eleven rounds, the
# two in turn, each run with a fresh home folder; the medians and their ratio. Then the
# resident memory of the idle program two seconds after its start.
if command -v Xvfb >/dev/null && command -v xwininfo >/dev/null; then
  # shellcheck source=scripts/xvfb.sh
  source scripts/xvfb.sh
  xvfb_starten :97 1280x1024x24
  # Tenths of milliseconds from the start of a program until a window of that title is
  # viewable. A run that ends before its window shows (the X server, busy, refused the
  # connection) is made again, up to three times.
  starte_und_miss() {
    local programm="$1" titel="$2" heim t0 t1 pid versuch
    for versuch in 1 2 3; do
      heim="$(mktemp -d)"
      t0=$(date +%s%N)
      HOME="$heim" XDG_RUNTIME_DIR="$heim" "$programm" >/dev/null 2>&1 &
      pid=$!
      until xwininfo -name "$titel" 2>/dev/null | grep -q IsViewable; do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.005
      done
      t1=$(date +%s%N)
      if kill "$pid" 2>/dev/null; then
        wait "$pid" 2>/dev/null || true
        rm -rf "$heim"
        echo $(((t1 - t0) / 100000))
        return 0
      fi
      wait "$pid" 2>/dev/null || true
      rm -rf "$heim"
      echo "bench: $programm ended before its window showed (attempt $versuch)" >&2
    done
    return 1
  }
  median() { sort -n | awk '{a[NR] = $1} END {print a[int((NR + 1) / 2)]}'; }
  knopf=()
  programm=()
  for runde in $(seq 11); do
    knopf+=("$(starte_und_miss build-bench/bench/knobelfix_vergleichsfenster Vergleichsfenster)")
    programm+=("$(starte_und_miss build-bench/app/knobelfix "Sudoku Knobelfix")")
    echo "start-up round $runde: bare window $((${knopf[-1]} / 10)).$((${knopf[-1]} % 10)) ms," \
      "program $((${programm[-1]} / 10)).$((${programm[-1]} % 10)) ms"
  done
  k="$(printf '%s\n' "${knopf[@]}" | median)"
  p="$(printf '%s\n' "${programm[@]}" | median)"
  echo "start-up medians of 11: bare window $((k / 10)).$((k % 10)) ms, program $((p / 10)).$((p % 10)) ms," \
    "ratio $(awk -v p="$p" -v k="$k" 'BEGIN {printf "%.2f", p / k}')"
  build-bench/app/knobelfix 2>/dev/null &
  pid=$!
  sleep 2
  echo "idle VmRSS $(awk '/VmRSS/ {print $2}' "/proc/$pid/status") kB"
  kill "$pid"
  wait "$pid" 2>/dev/null || true
fi
