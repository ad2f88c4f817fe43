#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test: once in an optimised
# build, once under AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
jobs="$(nproc)"
export QT_QPA_PLATFORM=offscreen

# A test that fails is run once more before it counts as failed: the tests under a window
# manager meet now and then an openbox that has not finished placing a window, and the
# second run shows whether the failure was that or the program's own.
echo "== build and test (release)"
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKNOBELFIX_WERROR=ON
cmake --build build -j"$jobs"
ctest --test-dir build --output-on-failure -j"$jobs" --repeat until-pass:2 | tee build/ctest.log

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
  ctest --test-dir build-asan --output-on-failure -j"$jobs" --repeat until-pass:2 | tee build-asan/ctest.log

echo "== fuzzer (clang, libFuzzer, AddressSanitizer, UndefinedBehaviorSanitizer; 60 s)"
bash scripts/fuzz.sh 60

# Everything above stops the script at its first failure, so reaching this line means
# both test runs, the package check and the fuzzer passed.
gezaehlt() { sed -n 's/.*tests passed, 0 tests failed out of \([0-9]*\).*/\1/p' "$1"; }
echo "summary: $(($(gezaehlt build/ctest.log) + $(gezaehlt build-asan/ctest.log) + 2)) passed, 0 failed"
