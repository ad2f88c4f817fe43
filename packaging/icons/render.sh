#!/usr/bin/env bash
# Renders the PNG icons from the one SVG with rsvg-convert (Debian package librsvg2-bin);
# this folder has the layout of the hicolor icon theme. The PNGs are kept in the tree:
# the SVG draws its digits with a font, so a rendering depends on the fonts installed,
# and the package should not. Run this after changing the SVG (with fonts-liberation
# installed) and commit the PNGs.
set -euo pipefail
cd "$(dirname "$0")"
bash ../../scripts/setup.sh librsvg2-bin fonts-liberation
id=io.github.knobelfix.Knobelfix
for n in 16 24 32 48 64 128 256; do
  mkdir -p "${n}x${n}/apps"
  rsvg-convert --width "$n" --height "$n" --format png \
    --output "${n}x${n}/apps/$id.png" "scalable/apps/$id.svg"
done
