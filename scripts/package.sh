#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets up, builds a release and makes the Debian package: build-deb/quillon_VERSION_ARCH.deb
# (or in $QUILLON_PACKAGE_DIR).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
dir="${QUILLON_PACKAGE_DIR:-build-deb}"
cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUILLON_BUILD_TESTS=OFF \
  -DQUILLON_BUILD_BENCH=OFF >/dev/null
cmake --build "$dir" -j"$(nproc)"
(cd "$dir" && cpack -G DEB)
