#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into a temporary prefix and checks what a desktop finds there: the
# programs run, the menu entry, file type, icons, AppStream data and man pages agree.
# Usage: install_test.sh BUILD_DIR MIMEPROBE
set -euo pipefail
build=$1
probe=$2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
root=$tmp/root
prefix=$root/usr
fail() { echo "FAIL: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$prefix" >"$tmp/install.log" || { cat "$tmp/install.log"; fail "install"; }
share=$prefix/share
id=app.quillon.Quillon
desktop=$share/applications/$id.desktop
mimexml=$share/mime/packages/$id.xml
metainfo=$share/metainfo/$id.metainfo.xml
for f in "$prefix/bin/quillon" "$prefix/bin/quillon-cli" "$desktop" "$mimexml" "$metainfo" \
         "$share/man/man1/quillon.1" "$share/man/man1/quillon-cli.1" \
         "$share/icons/hicolor/scalable/apps/$id.svg"; do
  [ -f "$f" ] || fail "not installed: ${f#$root}"
done
[ -x "$prefix/bin/quillon" ] && [ -x "$prefix/bin/quillon-cli" ] || fail "programs not executable"

# The installed command-line program works on a file.
cli=$prefix/bin/quillon-cli
"$cli" new frm16se -o "$tmp/f.qln" || fail "quillon-cli new"
[ "$(head -c 5 "$tmp/f.qln" | od -An -c | tr -s ' ')" = " 2 . 0 \r \n" ] || fail "new file does not start with 2.0 CR LF"
"$cli" check "$tmp/f.qln" || fail "quillon-cli check on a new file"
printf '2.0\r\nnonsense\r\n' >"$tmp/bad.qln"
if "$cli" check "$tmp/bad.qln" 2>/dev/null; then fail "quillon-cli check passed a damaged file"; fi

# Placeholders left in a configured file would reach users verbatim.
if grep -l '@[A-Z_]*@' "$metainfo" "$share"/man/man1/*.1; then fail "unconfigured placeholder"; fi

# The menu entry starts an installed program with the file, shows an installed icon and
# names the type the MIME package defines.
# Keys of the main group only; the actions' groups have keys of the same names.
value() { sed -n "/^\[Desktop Entry\]/,/^\[/s/^$1=//p" "$desktop"; }
exec_line=$(value Exec)
[ "$exec_line" = "quillon %f" ] || fail "Exec is '$exec_line'"
[ -x "$prefix/bin/${exec_line%% *}" ] || fail "Exec names no installed program"
icon=$(value Icon)
# The "New Window" action starts an installed program of its own rather than handing over.
[ "$(value Actions)" = "new-window;" ] || fail "Actions is '$(value Actions)'"
new_window=$(sed -n '/^\[Desktop Action new-window\]/,/^\[/s/^Exec=//p' "$desktop")
[ "$new_window" = "quillon --new-instance" ] || fail "New Window runs '$new_window'"
[ "$(value StartupNotify)" = true ] || fail "no startup notification"
mime=$(value MimeType)
[ "$mime" = "application/x-quillon;" ] || fail "MimeType is '$mime'"
grep -q '<mime-type type="application/x-quillon">' "$mimexml" || fail "MIME package lacks the type"
grep -q '<glob pattern="\*.qln"/>' "$mimexml" || fail "MIME package lacks the glob"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" || fail "metainfo names another desktop file"

# Each PNG is in the folder of its own size (width and height from the IHDR chunk).
for size in 16 22 24 32 48 64 128 256; do
  png=$share/icons/hicolor/${size}x${size}/apps/$icon.png
  [ -f "$png" ] || fail "no ${size}x${size} icon named $icon"
  read -r w h < <(od -An -tu1 -j16 -N8 "$png" | awk '{print $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8}')
  [ "$w" = "$size" ] && [ "$h" = "$size" ] || fail "${size}x${size} icon is ${w}x${h}"
done

# The installed MIME rules recognise a file by its name, and by its first line alone; a
# file that is merely text stays text. Qt reads the package XML when no cache is built.
mkdir -p "$tmp/home" "$tmp/files"
cp "$tmp/f.qln" "$tmp/files/crlf"
sed 's/\r$//' "$tmp/f.qln" >"$tmp/files/lf"
printf 'shopping list\n2.0\n' >"$tmp/files/notes.txt"
printf 'shopping list\n' >"$tmp/files/named.qln"
out=$(XDG_DATA_HOME=$tmp/home XDG_DATA_DIRS=$share:/usr/share QT_QPA_PLATFORM=offscreen \
      "$probe" "$tmp/f.qln" "$tmp/files/crlf" "$tmp/files/lf" "$tmp/files/notes.txt" "$tmp/files/named.qln")
expected="application/x-quillon application/x-quillon
application/x-quillon application/x-quillon
application/x-quillon application/x-quillon
text/plain text/plain
application/x-quillon text/plain"
[ "$out" = "$expected" ] || fail "MIME types found:"$'\n'"$out"$'\n'"expected:"$'\n'"$expected"

# The freedesktop validators, where installed, on the installed tree.
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$desktop" || fail "desktop-file-validate"
fi
if command -v appstreamcli >/dev/null; then
  # No network: the screenshots are fetched from the web page, which a build need not reach.
  appstreamcli validate-tree --no-net "$root" || fail "appstreamcli validate-tree"
fi
# One version everywhere: both installed programs print the release the AppStream data names,
# without a display.
release=$(sed -n 's/.*<release version="\([^"]*\)".*/\1/p' "$metainfo" | head -1)
[ -n "$release" ] || fail "AppStream data names no release"
for program in quillon quillon-cli; do
  first=$(env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=no-such-platform "$prefix/bin/$program" --version | head -1)
  [ "$first" = "$program $release" ] || fail "$program --version says '$first', AppStream says $release"
done
echo "installed tree checked in $prefix"
