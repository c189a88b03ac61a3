#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Renders the committed PNG icons from the SVGs (needs rsvg-convert from librsvg2-bin).
# The build installs the PNGs as they are, so it needs neither tool.
set -euo pipefail
cd "$(dirname "$0")"
for size in 16 22 24 32 48 64 128 256; do
  src=app.quillon.Quillon.svg
  # The full drawing turns to mush at 16 pixels; that size has its own, pixel-aligned one.
  if [ "$size" -eq 16 ]; then src=app.quillon.Quillon-16.svg; fi
  mkdir -p "${size}x${size}"
  rsvg-convert -w "$size" -h "$size" "$src" -o "${size}x${size}/app.quillon.Quillon.png"
done
