#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs clang-tidy (.clang-tidy at the root) over the engine, file, document, payout and render
# libraries, with the compile database of a configured build (build/ or the directory given).
# The widget code is left out to keep the check short.
set -euo pipefail
cd "$(dirname "$0")/.."
dir="${1:-build}"
if [ ! -f "$dir/compile_commands.json" ]; then
  echo "check-tidy: $dir/compile_commands.json missing; configure with -DCMAKE_EXPORT_COMPILE_COMMANDS=ON" >&2
  exit 2
fi
# Clang's -Wconversion also warns on sign changes, which GCC's (the build's) leaves out.
git ls-files -z 'engine/*.cpp' 'document/*.cpp' 'persistence/*.cpp' 'payout/*.cpp' 'render/*.cpp' |
  xargs -0 -n 4 -P "$(nproc)" clang-tidy -p "$dir" --quiet --extra-arg=-Wno-sign-conversion --extra-arg=-Wno-unknown-warning-option 2>/dev/null
echo "tidy: engine, persistence, document, payout and render pass"
