#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets up, builds a release and makes the Debian packages: build-deb/quillon_VERSION_ARCH.deb
# and its debug symbols quillon-dbgsym_VERSION_ARCH.ddeb (or in $QUILLON_PACKAGE_DIR).
# The same commit gives the same bytes on any machine with the same compiler.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
dir="${QUILLON_PACKAGE_DIR:-build-deb}"

# Every time stamp in the packages is the last commit's; outside a git checkout, the newest
# source file's.
if [ -z "${SOURCE_DATE_EPOCH:-}" ]; then
  SOURCE_DATE_EPOCH=$(git log -1 --format=%ct 2>/dev/null ||
    find . -path ./.git -prune -o -type f -printf '%T@\n' | sort -n | tail -1 | cut -d. -f1)
fi
export SOURCE_DATE_EPOCH
# What else leaks into packages: file modes, the time zone of dates, sorting order.
umask 022
export TZ=UTC LC_ALL=C.UTF-8

# Debian's flags, all hardening on; they also map this folder's path out of the debug data.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cxxflags="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)"
ldflags=$(dpkg-buildflags --get LDFLAGS)
cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUILLON_BUILD_TESTS=OFF \
  -DQUILLON_BUILD_BENCH=OFF -DCMAKE_CXX_FLAGS="$cxxflags" -DCMAKE_EXE_LINKER_FLAGS="$ldflags" >/dev/null
cmake --build "$dir" -j"$(nproc)"
(cd "$dir" && cpack -G DEB)
