#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the Debian package from the build folder's programs in a temporary folder and runs
# Debian's and freedesktop's checkers on it; any finding fails. Exits 77 (skipped) where
# lintian is not installed.
# Usage: deb_test.sh BUILD_DIR SOURCE_DIR CPACK
set -euo pipefail
build=$1
source=$2
cpack=$3
fail() { echo "FAIL: $*" >&2; exit 1; }

for tool in lintian desktop-file-validate appstreamcli dpkg-parsechangelog; do
  command -v "$tool" >/dev/null || { echo "$tool is not installed: skipped"; exit 77; }
done

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
# cpack installs what the build folder has built; it does not rebuild.
"$cpack" -G DEB -B "$tmp" --config "$build/CPackConfig.cmake" >"$tmp/cpack.log" 2>&1 ||
  { cat "$tmp/cpack.log"; fail "cpack"; }
debs=("$tmp"/*.deb)
[ "${#debs[@]}" = 1 ] && [ -f "${debs[0]}" ] || fail "expected one package, found: ${debs[*]}"
deb=${debs[0]}

# lintian prints only what it finds (overridden tags stay silent); it exits 1 when it could
# not check and 2 on errors, but warnings leave it at 0, so its output decides.
rc=0
lintian "$deb" >"$tmp/lintian.out" 2>"$tmp/lintian.err" || rc=$?
if [ "$rc" = 1 ]; then cat "$tmp/lintian.err"; fail "lintian did not run"; fi
if [ "$rc" != 0 ] || [ -s "$tmp/lintian.out" ]; then cat "$tmp/lintian.out"; fail "lintian findings"; fi

root=$tmp/root
dpkg-deb -x "$deb" "$root"
share=$root/usr/share
for f in "$share"/applications/*.desktop; do
  out=$(desktop-file-validate "$f" 2>&1) && [ -z "$out" ] || { echo "$out"; fail "desktop-file-validate ${f#$root}"; }
done
for f in "$share"/metainfo/*.xml; do
  # --strict fails on infos too; --no-net because the screenshots are on the web page.
  appstreamcli validate --no-net --strict "$f" || fail "appstreamcli validate ${f#$root}"
done

# The changelog's latest entry is this version, dated on the day the AppStream data gives.
doc=$share/doc/$(dpkg-deb -f "$deb" Package)
zcat "$doc/changelog.gz" >"$tmp/changelog"
version=$(dpkg-parsechangelog -l "$tmp/changelog" -S Version)
[ "$version" = "$(dpkg-deb -f "$deb" Version)" ] || fail "changelog is for version $version"
day=$(date -u -d "$(dpkg-parsechangelog -l "$tmp/changelog" -S Date)" +%F)
grep -q "<release version=\"$version\" date=\"$day\"/>" "$share"/metainfo/*.xml ||
  fail "AppStream data has no release $version dated $day"

# The copyright file names the licence the AppStream data and LICENSE give, and the files
# its paragraphs name are still where it says.
copyright=$doc/copyright
head -1 "$copyright" | grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
  fail "copyright is not in the machine-readable format"
grep -q '<project_license>GPL-3.0-or-later</project_license>' "$share"/metainfo/*.xml ||
  fail "AppStream data does not give GPL-3.0-or-later"
head -2 "$source/LICENSE" | grep -q 'Version 3' || fail "LICENSE is not GPL version 3"
[ "$(sed -n '/^Files: \*$/,/^$/s/^License: //p' "$copyright")" = "GPL-3+" ] || fail "copyright: Files: * is not GPL-3+"
while read -r pattern; do
  [ "$pattern" = "*" ] || [ -e "$source/$pattern" ] || fail "copyright names $pattern, which is not in the source"
done < <(sed -n 's/^Files: //p' "$copyright" | tr ' ' '\n' | sed '/^$/d')
# Every licence a Files paragraph uses has its own paragraph with the text.
while read -r licence; do
  grep -qx "License: $licence" <(awk '/^$/{p=""} /^Files:/{p=1} !p' "$copyright") ||
    fail "copyright has no paragraph for licence $licence"
done < <(awk '/^$/{p=0} /^Files:/{p=1} p && /^License:/{print $2}' "$copyright" | sort -u)
echo "package $(basename "$deb") checked"
