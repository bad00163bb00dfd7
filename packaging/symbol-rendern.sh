#!/usr/bin/env bash
# Renders the program's symbol (QuendalNetzwerk.svg) into the PNG sizes of
# the icon theme, packaging/symbol/<size>/QuendalNetzwerk.png. Run it after
# changing the SVG and commit the PNGs with it: the build needs no renderer,
# and the Windows build takes the window icon from the same files.
set -euo pipefail
cd "$(dirname "$0")"
command -v rsvg-convert >/dev/null || { echo "rsvg-convert fehlt (Paket librsvg2-bin)" >&2; exit 1; }
for groesse in 16 22 24 32 48 64 128 256; do
  mkdir -p "symbol/$groesse"
  rsvg-convert -w "$groesse" -h "$groesse" QuendalNetzwerk.svg -o "symbol/$groesse/QuendalNetzwerk.png"
done
