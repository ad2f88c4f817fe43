#!/usr/bin/env bash
# Installs Debian's packages that are missing, and only those. Needs root (or sudo) when
# anything is missing.
#
#   bash scripts/setup.sh            everything the build, the tests, the benchmarks, the
#                                    analysis, the fuzzer and the package check need
#   bash scripts/setup.sh --build    only what building the program and its Debian package
#                                    needs: compiler, CMake, Qt's development packages and
#                                    its German translation, scdoc for the manual page,
#                                    dpkg-dev and file for CPack
#
# Further package names given as arguments are installed too (the helper scripts name what
# only they need).
set -euo pipefail

# Building the program and its package.
bauen=(
  build-essential cmake g++
  qt6-base-dev libgl-dev qt6-translations-l10n qt6-l10n-tools qt6-tools-dev
  scdoc dpkg-dev file
)
# Everything else the test command runs: unit, scenario and Qt tests, the window under a
# window manager and the X clipboard, benchmarks, clang-tidy, cppcheck, the fuzzer, and
# the tools of the package check.
pruefen=(
  git
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth x11-utils fonts-liberation fonts-dejavu-core openbox wmctrl xclip xdotool
  poppler-utils
  clang libclang-rt-14-dev clang-tidy clang-format cppcheck
  desktop-file-utils appstream lintian man-db
)

pakete=("${bauen[@]}")
if [ "${1:-}" = "--build" ]; then
  shift
else
  pakete+=("${pruefen[@]}")
fi
pakete+=("$@")

fehlend=()
for p in "${pakete[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    fehlend+=("$p")
  fi
done

if [ "${#fehlend[@]}" -gt 0 ]; then
  echo "setup: installing ${fehlend[*]}"
  sudo=""
  if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
  $sudo apt-get update
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${fehlend[@]}"
fi
