#!/usr/bin/env bash
# Installs what the build and the tests need from Debian's packages, only what is
# missing. Needs root (or sudo) when anything is missing. Further package names given as
# arguments are installed too (the helper scripts name what only they need).
set -euo pipefail

pakete=(
  build-essential cmake g++ git
  libgtest-dev libgmock-dev libbenchmark-dev
  qt6-base-dev libgl-dev
  xvfb xauth x11-utils fonts-liberation fonts-dejavu-core openbox wmctrl xclip xdotool
  poppler-utils
  clang libclang-rt-14-dev clang-tidy cppcheck
  scdoc dpkg-dev file desktop-file-utils appstream lintian man-db
)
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
