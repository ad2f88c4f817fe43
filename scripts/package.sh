#!/usr/bin/env bash
# Builds the binary Debian package of the program (CPack, from the CMake install rules)
# and prints its path as the last line. The build lives in BUILD_DIR (default:
# build-package) and uses Debian's build flags with all hardening options, as packages
# built by dpkg-buildpackage have them. As a game it installs its program in /usr/games,
# the place Debian keeps games (the manual page is in section 6). Everything but the path
# goes to standard error.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh --build >&2
build="${BUILD_DIR:-build-package}"

export DEB_BUILD_MAINT_OPTIONS="hardening=+all"
cxxflags="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)"
ldflags="$(dpkg-buildflags --get LDFLAGS)"

{
  cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr -DCMAKE_INSTALL_BINDIR=games \
    -DCMAKE_CXX_FLAGS="$cxxflags" -DCMAKE_EXE_LINKER_FLAGS="$ldflags" \
    -DKNOBELFIX_WERROR=ON -DKNOBELFIX_TESTS=OFF -DKNOBELFIX_BENCH=OFF
  cmake --build "$build" -j"$(nproc)"
  rm -f "$build"/knobelfix_*.deb
  (cd "$build" && cpack -G DEB)
} >&2

pakete=("$build"/knobelfix_*.deb)
if [ "${#pakete[@]}" -ne 1 ] || [ ! -f "${pakete[0]}" ]; then
  echo "package: no package was built" >&2
  exit 1
fi
realpath "${pakete[0]}"
