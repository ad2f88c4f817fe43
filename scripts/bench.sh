#!/usr/bin/env bash
# Builds the benchmarks in an optimised build (build-bench) and runs them: the engine
# (single steps, whole solves of published sets, new puzzles) and the real window on the
# offscreen platform. Each benchmark is repeated five times; the medians are reported.
#   scripts/bench.sh [extra Google Benchmark flags]
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DKNOBELFIX_TESTS=OFF -DKNOBELFIX_BENCH=ON
cmake --build build-bench -j"$(nproc)" --target knobelfix_bench knobelfix_qt_bench knobelfix
flags=(--benchmark_repetitions=5 --benchmark_report_aggregates_only=true "$@")
build-bench/bench/knobelfix_bench "${flags[@]}"
QT_QPA_PLATFORM=offscreen build-bench/bench/knobelfix_qt_bench "${flags[@]}" 2>&1 |
  grep -v -E 'does not support (raise|propagateSizeHints)'

# Start-up of the whole program under Xvfb until its main window is mapped, and the
# resident memory of the idle program two seconds later; five runs each.
if command -v Xvfb >/dev/null && command -v xwininfo >/dev/null; then
  # shellcheck source=scripts/xvfb.sh
  source scripts/xvfb.sh
  xvfb_starten :97 1280x1024x24
  for lauf in 1 2 3 4 5; do
    t0=$(date +%s%N)
    build-bench/app/knobelfix 2>/dev/null &
    pid=$!
    until xwininfo -name "Sudoku Knobelfix" 2>/dev/null | grep -q IsViewable; do
      sleep 0.005
    done
    t1=$(date +%s%N)
    sleep 2
    rss=$(awk '/VmRSS/ {print $2}' "/proc/$pid/status")
    echo "start-up run $lauf: $(((t1 - t0) / 1000000)) ms to the mapped main window, idle VmRSS ${rss} kB"
    kill "$pid"
    wait "$pid" 2>/dev/null || true
  done
fi
