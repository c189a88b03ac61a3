#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs scripts/add-spdx.sh on a small made-up checkout: the line lands where each kind of
# file needs it, test data and ignored files stay as they were, and a second run changes
# nothing. Usage: add_spdx_test.sh SOURCE_DIR
set -euo pipefail
script=$1/scripts/add-spdx.sh
command -v git >/dev/null || { echo "git is not installed: skipped"; exit 77; }
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
id="SPDX-License-Identifier: GPL-3.0-or-later"

cd "$tmp"
git init -q .
mkdir -p engine tests/data docs/screenshots build scripts
printf 'int x;\n' >engine/a.cpp
printf '#pragma once\n' >engine/a.h
printf 'project(X)\n' >CMakeLists.txt
printf 'add_library(e a.cpp)\n' >engine/CMakeLists.txt
printf '#!/usr/bin/env bash\necho hi\n' >scripts/run.sh
chmod +x scripts/run.sh
printf 'echo sourced\n' >scripts/lib.sh
printf '// %s\nint y;\n' "$id" >engine/marked.cpp
printf 'int data;\n' >tests/data/sample.cpp
printf 'int shot;\n' >docs/screenshots/shot.h
printf 'int generated;\n' >build/gen.cpp
printf 'build/\n' >.gitignore
git add engine CMakeLists.txt scripts tests docs .gitignore
printf 'int fresh;\n' >engine/new.cpp  # not yet added to git

if "$script" --check "$tmp" >/dev/null; then fail "--check passed unmarked files"; fi
"$script" "$tmp" >/dev/null
cp -r "$tmp" "$tmp.first"
trap 'rm -rf "$tmp" "$tmp.first"' EXIT

expect() {  # FILE EXPECTED-CONTENT
  [ "$(cat "$1")" = "$2" ] || fail "$1 is:"$'\n'"$(cat "$1")"
}
expect engine/a.cpp "// $id"$'\n'"int x;"
expect engine/a.h "// $id"$'\n'"#pragma once"
expect engine/new.cpp "// $id"$'\n'"int fresh;"
expect CMakeLists.txt "# $id"$'\n'"project(X)"
expect engine/CMakeLists.txt "# $id"$'\n'"add_library(e a.cpp)"
expect scripts/run.sh "#!/usr/bin/env bash"$'\n'"# $id"$'\n'"echo hi"
expect scripts/lib.sh "# $id"$'\n'"echo sourced"
expect engine/marked.cpp "// $id"$'\n'"int y;"
expect tests/data/sample.cpp "int data;"
expect docs/screenshots/shot.h "int shot;"
expect build/gen.cpp "int generated;"
[ -x scripts/run.sh ] || fail "run.sh lost its executable bit"

"$script" --check "$tmp" || fail "--check after marking"
"$script" "$tmp" >/dev/null
diff -r -x .git "$tmp.first" "$tmp" || fail "a second run changed files"
echo "add-spdx.sh checked"
