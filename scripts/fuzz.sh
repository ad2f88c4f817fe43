#!/usr/bin/env bash
# Builds the fuzzer with clang (build-fuzz) and runs it for a bounded time on the seed
# corpus: the scenario scripts of tests/scenarios and the byte strings of
# tests/fuzz_corpus, copied to a temporary folder. Fails on any finding (crash, sanitizer
# report, broken rule, leak, an input slower than the timeout) and prints the script of
# each finding, ready to be kept as a scenario test; the findings stay in build-fuzz/funde.
#   scripts/fuzz.sh [SECONDS]     (default 60)
set -euo pipefail
cd "$(dirname "$0")/.."
sekunden="${1:-60}"

CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DKNOBELFIX_FUZZ=ON -DKNOBELFIX_QT=OFF -DKNOBELFIX_TESTS=OFF -DKNOBELFIX_BENCH=OFF \
  -DKNOBELFIX_WERROR=ON
cmake --build build-fuzz -j"$(nproc)" --target knobelfix-fuzz knobelfix-fuzz-skript

korpus="$(mktemp -d)"
trap 'rm -rf "$korpus"' EXIT
mkdir "$korpus/saat" "$korpus/neu"
cp tests/scenarios/*.scn tests/fuzz_corpus/* "$korpus/saat/"
funde="$PWD/build-fuzz/funde"
rm -rf "$funde"
mkdir -p "$funde"

echo "fuzz: ${sekunden} s"
status=0
build-fuzz/fuzz/knobelfix-fuzz -max_total_time="$sekunden" -timeout=60 -rss_limit_mb=4096 \
  -artifact_prefix="$funde/" -print_final_stats=1 "$korpus/neu" "$korpus/saat" \
  >"$funde/log" 2>&1 || status=$?
tail -n 12 "$funde/log"
if [ "$status" -ne 0 ] || [ -n "$(find "$funde" -type f ! -name log)" ]; then
  echo "fuzz: FINDING (exit status $status), full log in $funde/log"
  grep -E "knobelfix-fuzz:|ERROR|SUMMARY" "$funde/log" || true
  for f in "$funde"/*; do
    [ "$(basename "$f")" = log ] && continue
    echo "== script of $f"
    build-fuzz/fuzz/knobelfix-fuzz-skript "$f"
  done
  exit 1
fi
echo "fuzz: no finding"
