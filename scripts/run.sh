#!/usr/bin/env bash
# Installs what is missing for the build (and the fonts the window asks for), builds the
# program and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh --build fonts-liberation fonts-dejavu-core
cmake -S . -B build-app -DCMAKE_BUILD_TYPE=Release -DKNOBELFIX_TESTS=OFF -DKNOBELFIX_BENCH=OFF
cmake --build build-app -j"$(nproc)" --target knobelfix
exec ./build-app/app/knobelfix
