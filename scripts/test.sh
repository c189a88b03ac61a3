#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets up, checks the style, builds with warnings as errors, runs clang-tidy over the engine,
# file, document, payout and render libraries and the whole test suite without a display,
# then the engine, file, render, payout and command-line tests once more under
# AddressSanitizer and UndefinedBehaviorSanitizer, with a minute of random use of the whole
# program.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/check-style.sh
# Warnings are errors here, so none slips in unseen.
scripts/build.sh -DQUILLON_WERROR=ON

# Unoptimised with line tables only (-g1): the quickest build whose reports still name the
# file and line. To keep the whole command near fourteen minutes on two cores, the widget
# tests (GUI, output, player list, payout dialog) and the start-up, recovery, desktop and soak
# programs are not built here: a minute of random use drives the same windows and dialogs
# under the sanitizers instead. ctest lists what is left out as *_NOT_BUILT.
asan=build-asan
sanitizer_build() {
  scripts/check-tidy.sh build
  cmake -S . -B "$asan" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-g1 -DQUILLON_SANITIZE=ON \
    -DQUILLON_BUILD_BENCH=OFF >/dev/null
  cmake --build "$asan" -j"$(nproc)" --target engine_tests persistence_tests cli_tests quillon-cli render_tests \
    payout_tests randomuse_tests
}
# The tests spend much of their time waiting on windows and timers, so clang-tidy and the
# sanitizer build run beside them, at a lower priority, and report once the tests are done.
log=$(mktemp)
trap 'rm -f "$log"' EXIT
(
  renice -n 10 -p "$BASHPID" >/dev/null
  sanitizer_build
) >"$log" 2>&1 &
background=$!

export QT_QPA_PLATFORM=offscreen
status=0
ctest --test-dir build --output-on-failure -j"$(nproc)" || status=$?
background_status=0
wait "$background" || background_status=$?
cat "$log"
if [ "$status" -ne 0 ]; then
  echo "test: the test suite failed" >&2
  exit "$status"
fi
if [ "$background_status" -ne 0 ]; then
  echo "test: clang-tidy or the sanitizer build failed" >&2
  exit "$background_status"
fi

QUILLON_RANDOM_USE_SECONDS=60 ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir "$asan" --output-on-failure -j"$(nproc)" -E '_NOT_BUILT$|^packaging[.]|^scripts[.]'
