#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test: once in an optimised
# build, once under AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
jobs="$(nproc)"
export QT_QPA_PLATFORM=offscreen

# Every test runs once: a test that fails counts as failed. The tests under a window
# manager wait for what they need (openbox running, the window shown, framed and at rest,
# the answer to each request), each within a deadline that fails naming what did not come.
echo "== build and test (release)"
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKNOBELFIX_WERROR=ON
cmake --build build -j"$jobs"
ctest --test-dir build --output-on-failure -j"$jobs" | tee build/ctest.log

echo "== Debian package (built, unpacked, validated, lintian, installed and removed)"
bash scripts/check-package.sh

echo "== static analysis"
bash scripts/analyse.sh build

echo "== build and test (AddressSanitizer, UndefinedBehaviorSanitizer)"
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DKNOBELFIX_WERROR=ON -DKNOBELFIX_SANITIZE=ON \
  -DKNOBELFIX_BENCH=OFF
cmake --build build-asan -j"$jobs"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  LSAN_OPTIONS="suppressions=$PWD/tests/lsan-unterdrueckungen.txt" \
  ctest --test-dir build-asan --output-on-failure -j"$jobs" | tee build-asan/ctest.log

echo "== fuzzer (clang, libFuzzer, AddressSanitizer, UndefinedBehaviorSanitizer; 60 s)"
bash scripts/fuzz.sh 60

# Everything above stops the script at its first failure, so reaching this line means
# both test runs, the package check and the fuzzer passed.
gezaehlt() { sed -n 's/.*tests passed, 0 tests failed out of \([0-9]*\).*/\1/p' "$1"; }
echo "summary: $(($(gezaehlt build/ctest.log) + $(gezaehlt build-asan/ctest.log) + 2)) passed, 0 failed"
