#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Marks every C++, shell and CMake source file of the project with its licence:
#   // SPDX-License-Identifier: GPL-3.0-or-later   first line of .cpp and .h files
#   # SPDX-License-Identifier: GPL-3.0-or-later    first line of CMakeLists.txt and .cmake
#                                                  files, after the #! line of .sh files
# Files already marked are left alone, so it can be run again after files move or are added.
# Test data, screenshots and generated or ignored files (build folders) are not touched.
# Usage: add-spdx.sh [--check] [DIR]   (DIR defaults to this checkout; --check changes
# nothing and lists the files lacking the line, exiting 1 if there are any)
set -euo pipefail
check=0
if [ "${1:-}" = "--check" ]; then check=1; shift; fi
cd "${1:-$(dirname "$0")/..}"
id="SPDX-License-Identifier: GPL-3.0-or-later"
missing=0

# Tracked files and new ones not yet added, without what .gitignore leaves out.
while IFS= read -r -d '' f; do
  case "$f" in
    tests/data/* | */tests/data/* | docs/screenshots/* | *_autogen/* | */moc_* | moc_* | */ui_*.h | ui_*.h | */qrc_* | qrc_*) continue ;;
  esac
  case "$f" in
    *.cpp | *.h) line="// $id" ;;
    *.sh | CMakeLists.txt | */CMakeLists.txt | *.cmake) line="# $id" ;;
    *) continue ;;
  esac
  [ -f "$f" ] || continue  # deleted but still in the index
  if head -n 2 "$f" | grep -q 'SPDX-License-Identifier:'; then continue; fi
  missing=1
  if [ "$check" = 1 ]; then echo "$f"; continue; fi
  if [ ! -s "$f" ]; then
    printf '%s\n' "$line" >"$f"
  elif [[ "$f" == *.sh ]] && [ "$(head -c 2 "$f")" = "#!" ]; then
    sed -i "1a $line" "$f"
  else
    sed -i "1i $line" "$f"
  fi
  echo "marked $f"
done < <(git ls-files -z --cached --others --exclude-standard | sort -zu)

if [ "$check" = 1 ] && [ "$missing" = 1 ]; then exit 1; fi
exit 0
