#!/usr/bin/env bash
# Builds the Debian package and checks it as a user's system would meet it: unpacked into
# a scratch folder, the desktop entry, the AppStream metadata, the manual page, the icons,
# the changelog and the program's --help and --version; lintian on the package (failing on
# errors); the dependencies against the libraries the program links. Run as root, it also
# installs the package with apt-get and removes it again with dpkg -r, unless knobelfix
# is installed already or KNOBELFIX_INSTALL_TEST=0.
set -euo pipefail
cd "$(dirname "$0")/.."
id=io.github.knobelfix.Knobelfix
# What the package build needs, and the tools of the checks below.
bash scripts/setup.sh --build desktop-file-utils appstream lintian man-db shared-mime-info

paket="$(bash scripts/package.sh | tail -n 1)"
version="$(dpkg-deb --field "$paket" Version)"
echo "check-package: $paket (version $version)"

scratch="$(mktemp -d)"
installiert=""
aufraeumen() {
  if [ -n "$installiert" ]; then dpkg -r knobelfix >/dev/null 2>&1 || true; fi
  rm -rf "$scratch"
}
trap aufraeumen EXIT

fehler=0
scheitern() {
  echo "check-package: FAILED: $*" >&2
  fehler=1
}
bestanden() { echo "check-package: ok: $*"; }
# The package's state in dpkg's database; empty when dpkg does not know it.
paketstatus() { dpkg-query -W -f='${Status}' knobelfix 2>/dev/null || true; }
bekannt() { local s; s="$(paketstatus)"; [ -n "$s" ] && [ "${s%not-installed}" = "$s" ]; }

dpkg-deb -x "$paket" "$scratch/root"
root="$scratch/root"

# Desktop entry: named after the application id, valid, its program and icon present.
desktop="$root/usr/share/applications/$id.desktop"
if [ ! -f "$desktop" ]; then
  scheitern "no desktop entry $id.desktop"
elif desktop-file-validate "$desktop"; then
  bestanden "desktop-file-validate"
  exec_name="$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$desktop")"
  [ -x "$root/usr/games/$exec_name" ] || scheitern "Exec=$exec_name is not in /usr/games"
  icon_name="$(sed -n 's/^Icon=//p' "$desktop")"
  [ "$icon_name" = "$id" ] || scheitern "Icon=$icon_name, expected $id"
else
  scheitern "desktop-file-validate"
fi

# File types: the package defines every type the desktop entry opens, update-mime-database
# reads the definitions without a complaint, and the entry takes the file's name (%f).
mime="$root/usr/share/mime/packages/$id.xml"
if [ ! -f "$mime" ]; then
  scheitern "no file types $id.xml"
else
  mkdir -p "$scratch/mime/packages"
  cp "$mime" "$scratch/mime/packages/"
  # (Outside the search path it would say so.)
  meldungen="$(XDG_DATA_HOME="$scratch" update-mime-database "$scratch/mime" 2>&1)" ||
    meldungen="$meldungen (exit status $?)"
  [ -z "$meldungen" ] || scheitern "update-mime-database: $meldungen"
  typen="$(sed -n 's/^MimeType=//p' "$desktop" | tr ';' ' ')"
  [ -n "$typen" ] || scheitern "the desktop entry names no file types"
  for typ in $typen; do
    grep -qx "$typ" "$scratch/mime/types" || scheitern "the desktop entry's type $typ is not defined"
  done
  grep -q '^Exec=knobelfix %f$' "$desktop" || scheitern "Exec does not take the file's name (%f)"
  bestanden "file types:$(printf ' %s' $typen)"
fi

# AppStream metadata, with a release entry for this version.
metainfo="$root/usr/share/metainfo/$id.metainfo.xml"
if [ -f "$metainfo" ] && appstreamcli validate --no-net "$metainfo"; then
  bestanden "appstreamcli validate --no-net"
  grep -q "<release version=\"$version\"" "$metainfo" ||
    scheitern "the AppStream metadata has no release entry for $version"
else
  scheitern "appstreamcli validate --no-net"
fi

# The manual pages, German and English: any warning from man or groff is a failure.
for manpage in "$root/usr/share/man/man6/knobelfix.6.gz" "$root/usr/share/man/en/man6/knobelfix.6.gz"; do
  if [ -f "$manpage" ]; then
    warnungen="$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$manpage" 2>&1 >/dev/null || echo "man failed")"
    if [ -z "$warnungen" ]; then bestanden "man --warnings -l ${manpage#"$root"}"; else scheitern "man --warnings -l ${manpage#"$root"}: $warnungen"; fi
  else
    scheitern "no manual page ${manpage#"$root"}"
  fi
done

# Icons: every hicolor size, each PNG as large as its folder says, and the SVG.
for n in 16 24 32 48 64 128 256; do
  png="$root/usr/share/icons/hicolor/${n}x${n}/apps/$id.png"
  if ! file "$png" 2>/dev/null | grep -q "PNG image data, $n x $n,"; then
    scheitern "icon ${n}x${n} missing or of the wrong size"
  fi
done
[ -f "$root/usr/share/icons/hicolor/scalable/apps/$id.svg" ] || scheitern "no scalable icon"
bestanden "icons checked"

# Licence and changelog: the changelog's top entry is this version.
grep -q "^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/" \
  "$root/usr/share/doc/knobelfix/copyright" || scheitern "copyright file missing or not machine-readable"
zcat "$root/usr/share/doc/knobelfix/changelog.gz" >"$scratch/changelog"
changelog_version="$(dpkg-parsechangelog -l "$scratch/changelog" -S Version)"
[ "$changelog_version" = "$version" ] ||
  scheitern "the changelog's top entry is $changelog_version, the package $version"

# --help and --version of the packaged program: standard output, exit status 0, and no
# window (Qt is given a platform that does not exist, so creating one would abort).
programm="$root/usr/games/knobelfix"
ausgabe="$(QT_QPA_PLATFORM=keine-plattform "$programm" --version)" || scheitern "--version: exit status $?"
[ "$ausgabe" = "knobelfix (Sudoku Knobelfix) $version" ] || scheitern "--version printed '$ausgabe'"
ausgabe="$(QT_QPA_PLATFORM=keine-plattform "$programm" --help)" || scheitern "--help: exit status $?"
case "$ausgabe" in
  "Aufruf: knobelfix [--help | --version | [--] DATEI]"*"man 6 knobelfix, im Programm F1") ;;
  *) scheitern "--help printed '$ausgabe'" ;;
esac
bestanden "--help and --version"

# Dependencies: exactly the packages of the shared libraries the program links, and the
# two the program needs beside them (packaging/CMakeLists.txt): the fonts its window is
# laid out with and Qt's German translation.
weitere=("fonts-liberation2 | fonts-liberation" "qt6-translations-l10n")
gelinkt="$( (readelf -d "$programm" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p' | while read -r bib; do
  pfad="$(ldconfig -p | awk -v b="$bib" '$1 == b && /x86-64|x32|64bit/ {print $NF; exit}')"
  [ -n "$pfad" ] || pfad="$(ldconfig -p | awk -v b="$bib" '$1 == b {print $NF; exit}')"
  besitzer="$(dpkg -S "$pfad" 2>/dev/null || dpkg -S "${pfad#/usr}" 2>/dev/null ||
    dpkg -S "/usr$pfad" 2>/dev/null || echo "?$bib:")"
  echo "${besitzer%%:*}"
done
  printf '%s\n' "${weitere[@]}") | sort -u)"
# One line per dependency, alternatives kept together, versions taken off.
abhaengig="$(dpkg-deb --field "$paket" Depends | tr ',' '\n' |
  sed 's/([^)]*)//g; s/  */ /g; s/^ //; s/ $//' | sort -u)"
if [ "$gelinkt" = "$abhaengig" ]; then
  bestanden "Depends: $(echo "$abhaengig" | paste -sd ',' | sed 's/,/, /g')"
else
  scheitern "Depends ($(echo "$abhaengig" | paste -sd ',')) differs from the linked libraries' packages and the fonts and translation ($(echo "$gelinkt" | paste -sd ','))"
fi

# lintian: errors fail the check; warnings are shown (the README explains those that stay).
if lintian --fail-on error --display-info "$paket" 2> >(grep -v "running with root privileges" >&2); then
  bestanden "lintian"
else
  scheitern "lintian"
fi

# Install with apt-get (which pulls in what the package needs) and remove with dpkg -r:
# afterwards no file of the package may be left.
if [ "${KNOBELFIX_INSTALL_TEST:-1}" != "0" ] && [ "$(id -u)" -eq 0 ] &&
  ! bekannt; then
  # apt's download user must be able to read the package.
  kopie="$scratch/$(basename "$paket")"
  cp "$paket" "$kopie"
  chmod 755 "$scratch"
  chmod 644 "$kopie"
  installiert=1
  if DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends \
    -o DPkg::Lock::Timeout=300 "$kopie" >"$scratch/apt.log" 2>&1; then
    dpkg-query -L knobelfix >"$scratch/dateien"
    ausgabe="$(QT_QPA_PLATFORM=keine-plattform /usr/games/knobelfix --version)" ||
      scheitern "installed program: --version failed"
    [ "$ausgabe" = "knobelfix (Sudoku Knobelfix) $version" ] || scheitern "installed --version printed '$ausgabe'"
    [ "$(man -w 6 knobelfix)" = "/usr/share/man/man6/knobelfix.6.gz" ] || scheitern "man 6 knobelfix not found"
    if dpkg -r knobelfix >"$scratch/dpkg.log" 2>&1; then
      installiert=""
      while read -r datei; do
        if [ -f "$datei" ] || [ -L "$datei" ]; then scheitern "left after dpkg -r: $datei"; fi
      done <"$scratch/dateien"
      if bekannt; then scheitern "dpkg -r left the package behind: $(paketstatus)"; fi
      bestanden "apt-get install and dpkg -r"
    else
      cat "$scratch/dpkg.log" >&2
      scheitern "dpkg -r"
    fi
  else
    cat "$scratch/apt.log" >&2
    scheitern "apt-get install ./$(basename "$paket")"
  fi
else
  echo "check-package: install test skipped (not root, knobelfix installed, or KNOBELFIX_INSTALL_TEST=0)"
fi

if [ "$fehler" -ne 0 ]; then exit 1; fi
echo "check-package: all checks passed"
