#!/usr/bin/env bash
# Static analysis: the layout of every C++ file against .clang-format (any drift fails),
# clang-tidy (checks in .clang-tidy) and cppcheck over the program's own sources. Needs a configured build directory for the compile commands (default: build).
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build}"

mapfile -t alle < <(git ls-files '*.cpp' '*.h')
echo "analyse: clang-format on ${#alle[@]} files"
if ! clang-format --dry-run --Werror "${alle[@]}"; then
  echo "analyse: these files differ from .clang-format (clang-format -i FILE)" >&2
  exit 1
fi

mapfile -t quellen < <(git ls-files 'src/*.cpp' 'tools/*.cpp' 'app/*.cpp')
echo "analyse: clang-tidy on ${#quellen[@]} files"
log="$(mktemp)"
status=0
printf '%s\n' "${quellen[@]}" | xargs -P "$(nproc)" -n 4 clang-tidy -p "$build" --quiet --extra-arg=-Wno-unknown-warning-option >"$log" 2>&1 || status=1
grep -v -E '^[0-9]+ warnings? (and [0-9]+ errors? )?generated\.$' "$log" || true
rm -f "$log"
if [ "$status" -ne 0 ]; then
  echo "analyse: clang-tidy found problems" >&2
  exit 1
fi

echo "analyse: cppcheck"
cppcheck --enable=warning,performance,portability --std=c++20 --inline-suppr --error-exitcode=1 \
  --quiet -I src -I tools "${quellen[@]}"
echo "analyse: clean"
