#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the Debian packages from the build folder's programs twice, in two temporary
# folders, and checks them: the two builds give the same bytes; Debian's and freedesktop's
# checkers find nothing; both programs are hardened, stripped and matched by the debug
# symbols package; the translations are installed. Exits 77 (skipped) where a checker is
# not installed.
# Usage: deb_test.sh BUILD_DIR SOURCE_DIR CPACK
set -euo pipefail
build=$1
source=$2
cpack=$3
fail() { echo "FAIL: $*" >&2; exit 1; }

for tool in lintian desktop-file-validate appstreamcli dpkg-parsechangelog hardening-check readelf; do
  command -v "$tool" >/dev/null || { echo "$tool is not installed: skipped"; exit 77; }
done

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
# As scripts/package.sh does: every time stamp from the last commit (outside a checkout, a
# fixed day).
SOURCE_DATE_EPOCH=$(git -C "$source" log -1 --format=%ct 2>/dev/null || echo 1765584000)
export SOURCE_DATE_EPOCH
umask 022
# cpack installs what the build folder has built; it does not rebuild. The second run is
# in another folder, so a path of the first that leaks into a package shows as a difference.
for run in first second; do
  "$cpack" -G DEB -B "$tmp/$run" --config "$build/CPackConfig.cmake" >"$tmp/cpack.log" 2>&1 ||
    { cat "$tmp/cpack.log"; fail "cpack ($run run)"; }
done
for pkg in "$tmp"/first/*.deb "$tmp"/first/*.ddeb; do
  [ -f "$pkg" ] || fail "no package $pkg"
  cmp "$pkg" "$tmp/second/$(basename "$pkg")" || fail "two builds of $(basename "$pkg") differ"
done
mv "$tmp"/first/*.deb "$tmp"/first/*.ddeb "$tmp"
debs=("$tmp"/*.deb)
ddebs=("$tmp"/*.ddeb)
[ "${#debs[@]}" = 1 ] && [ -f "${debs[0]}" ] || fail "expected one package, found: ${debs[*]}"
[ "${#ddebs[@]}" = 1 ] && [ -f "${ddebs[0]}" ] || fail "expected one debug package, found: ${ddebs[*]}"
deb=${debs[0]}
ddeb=${ddebs[0]}

# lintian prints only what it finds (overridden tags stay silent, an override that matches
# nothing shows); it exits 1 when it could not check and 2 on errors, but warnings and
# infos leave it at 0, so its output decides.
rc=0
lintian --display-info "$deb" >"$tmp/lintian.out" 2>"$tmp/lintian.err" || rc=$?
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

# Both programs carry every hardening item, and are stripped, keeping only a build-id and
# a debug link to the file of the debug package that has their symbols.
dbg=$tmp/dbgsym
dpkg-deb -x "$ddeb" "$dbg"
[ "$(dpkg-deb -f "$ddeb" Depends)" = "$(dpkg-deb -f "$deb" Package) (= $(dpkg-deb -f "$deb" Version))" ] ||
  fail "debug package depends on '$(dpkg-deb -f "$ddeb" Depends)'"
for program in quillon quillon-cli; do
  bin=$root/usr/bin/$program
  hardening-check "$bin" >"$tmp/hardening" 2>&1 || true
  for item in "Position Independent Executable" "Stack protected" "Fortify Source functions" \
              "Read-only relocations" "Immediate binding" "Control flow integrity"; do
    grep -q "^ $item: yes" "$tmp/hardening" || { cat "$tmp/hardening"; fail "$program: $item"; }
  done
  # Stack clash probes show only in functions with large frames, so "unknown" is no fault.
  if grep ': no' "$tmp/hardening"; then fail "$program: hardening-check"; fi
  # readelf's output goes to files: grep -q ending a pipe early would fail it under pipefail.
  readelf -S "$bin" >"$tmp/sections"
  if grep -q '\.debug_info' "$tmp/sections"; then fail "$program is not stripped"; fi
  id=$(readelf -n "$bin" | sed -n 's/^ *Build ID: //p')
  [ -n "$id" ] || fail "$program has no build-id"
  link=$(readelf -p .gnu_debuglink "$bin" | sed -n 's/^ *\[ *0\] *//p')
  [ "$link" = "${id:2}.debug" ] || fail "$program links to '$link', not its build-id ${id:2}.debug"
  symbols=$dbg/usr/lib/debug/.build-id/${id:0:2}/${id:2}.debug
  [ -f "$symbols" ] || fail "no debug symbols for $program (build-id $id)"
  # The symbols file has no program interpreter, which readelf reports on standard error.
  [ "$(readelf -n "$symbols" 2>/dev/null | sed -n 's/^ *Build ID: //p')" = "$id" ] ||
    fail "$program's symbols have another build-id"
  readelf -S "$symbols" >"$tmp/sections" 2>/dev/null || true
  grep -q '\.debug_info' "$tmp/sections" || fail "$program's symbols file has no debug information"
  readelf -Ws "$symbols" >"$tmp/symbols" 2>/dev/null || true
  grep -qE ' FUNC +GLOBAL +DEFAULT +[0-9]+ main$' "$tmp/symbols" || fail "$program's symbols lack main"
  [[ " $(dpkg-deb -f "$ddeb" Build-Ids) " == *" $id "* ]] || fail "debug package does not list $id"
done
# Nothing but symbols: every file of the debug package belongs to a program of the package.
extra=$(find "$dbg" -type f | grep -v '/usr/lib/debug/\.build-id/../[0-9a-f]*\.debug$' || true)
[ -z "$extra" ] || fail "debug package holds $extra"

# Every translation of the source is installed, built.
for ts in "$source"/translations/*.ts; do
  qm=$share/quillon/translations/$(basename "${ts%.ts}").qm
  [ -s "$qm" ] || fail "translation ${qm#$root} not installed"
  # A .qm file starts with this magic number.
  [ "$(od -An -tx1 -N16 "$qm" | tr -d ' \n')" = 3cb86418caef9c95cd211cbf60a1bddd ] || fail "${qm#$root} is not a .qm file"
done

# The changelog's latest entry is this version, dated on the day the AppStream data gives.
doc=$share/doc/$(dpkg-deb -f "$deb" Package)
zcat "$doc/changelog.gz" >"$tmp/changelog"
version=$(dpkg-parsechangelog -l "$tmp/changelog" -S Version)
[ "$version" = "$(dpkg-deb -f "$deb" Version)" ] || fail "changelog is for version $version"
day=$(date -u -d "$(dpkg-parsechangelog -l "$tmp/changelog" -S Date)" +%F)
grep -q "<release version=\"$version\" date=\"$day\"" "$share"/metainfo/*.xml ||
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
