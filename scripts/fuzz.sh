#!/usr/bin/env bash
# Builds the fuzzers with clang (build-fuzz) and runs them for a bounded time on their seed
# corpora, copied to a temporary folder: three quarters of the time the fuzzer of the
# scenario language (the scenario scripts of tests/szenarien and the byte strings of
# tests/fuzzkorpus), the rest the fuzzer of the file reader (the files of
# tests/fuzzdateien, one of every form it reads). Fails on any finding (crash, sanitizer
# report, broken rule, leak, an input slower than the timeout) and prints the script of
# each finding, ready to be kept as a scenario test; the findings stay in build-fuzz/funde.
#   scripts/fuzz.sh [SECONDS]     (default 60)
set -euo pipefail
cd "$(dirname "$0")/.."
sekunden="${1:-60}"

CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DKNOBELFIX_FUZZ=ON -DKNOBELFIX_QT=OFF -DKNOBELFIX_TESTS=OFF -DKNOBELFIX_BENCH=OFF \
  -DKNOBELFIX_WERROR=ON
cmake --build build-fuzz -j"$(nproc)" --target knobelfix-fuzz knobelfix-fuzz-skript knobelfix-fuzz-datei

korpus="$(mktemp -d)"
trap 'rm -rf "$korpus"' EXIT
mkdir "$korpus/saat" "$korpus/neu" "$korpus/dateisaat" "$korpus/dateineu"
cp tests/szenarien/*.scn tests/fuzzkorpus/* "$korpus/saat/"
cp tests/fuzzdateien/* "$korpus/dateisaat/"
dateisekunden=$((sekunden / 4))
[ "$dateisekunden" -ge 1 ] || dateisekunden=1
sekunden=$((sekunden - dateisekunden))
[ "$sekunden" -ge 1 ] || sekunden=1
funde="$PWD/build-fuzz/funde"
rm -rf "$funde"
mkdir -p "$funde"

echo "fuzz: ${sekunden} s the scenario language, ${dateisekunden} s the file reader"
status=0
build-fuzz/fuzz/knobelfix-fuzz -max_total_time="$sekunden" -timeout=60 -rss_limit_mb=4096 \
  -artifact_prefix="$funde/" -print_final_stats=1 "$korpus/neu" "$korpus/saat" \
  >"$funde/log" 2>&1 || status=$?
tail -n 12 "$funde/log"
mkdir -p "$funde/datei"
build-fuzz/fuzz/knobelfix-fuzz-datei -max_total_time="$dateisekunden" -timeout=10 \
  -rss_limit_mb=4096 -max_len=65536 -artifact_prefix="$funde/datei/" -print_final_stats=1 \
  "$korpus/dateineu" "$korpus/dateisaat" >"$funde/datei.log" 2>&1 || status=$?
tail -n 6 "$funde/datei.log"
if [ -n "$(find "$funde/datei" -type f)" ]; then
  echo "fuzz: FINDING of the file reader, its inputs in $funde/datei, log in $funde/datei.log"
  grep -E "knobelfix-fuzz-datei:|ERROR|SUMMARY" "$funde/datei.log" || true
  exit 1
fi
if [ "$status" -ne 0 ] || [ -n "$(find "$funde" -maxdepth 1 -type f ! -name log ! -name datei.log)" ]; then
  echo "fuzz: FINDING (exit status $status), full log in $funde/log"
  grep -E "knobelfix-fuzz:|ERROR|SUMMARY" "$funde/log" || true
  for f in "$funde"/*; do
    [ -f "$f" ] || continue
    case "$(basename "$f")" in log | datei.log) continue ;; esac
    echo "== script of $f"
    build-fuzz/fuzz/knobelfix-fuzz-skript "$f"
  done
  exit 1
fi
echo "fuzz: no finding"
