#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the fuzzers with clang and runs one of them for SECONDS (default 60).
#   fuzz/run.sh TARGET [SECONDS]      e.g. fuzz/run.sh playscript_fuzz 600
# Targets: tournamentfile_fuzz playscript_fuzz players_fuzz payoutrows_fuzz
#          recoveryfile_fuzz clicommandline_fuzz startupargs_fuzz
# Findings land in build-fuzz/findings/TARGET/; a finding is fixed and its input copied to
# tests/data/fuzz/TARGET/, where the ordinary suite replays it.
set -euo pipefail
cd "$(dirname "$0")/.."
target="${1:?usage: fuzz/run.sh TARGET [SECONDS]}"
seconds="${2:-60}"
# Absolute, as the command-line target works in a folder of its own.
dir="$PWD/build-fuzz"
if ! command -v clang++-14 >/dev/null || ! ls /usr/lib/llvm-14/lib/clang/*/lib/linux/libclang_rt.fuzzer-x86_64.a >/dev/null 2>&1; then
  sudo=""
  if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
  export DEBIAN_FRONTEND=noninteractive
  $sudo apt-get update -qq
  $sudo apt-get install -y -qq --no-install-recommends clang-14 libclang-rt-14-dev >/dev/null
fi
cmake -S fuzz -B "$dir" -G Ninja -DCMAKE_CXX_COMPILER=clang++-14 -DCMAKE_BUILD_TYPE=None >/dev/null
cmake --build "$dir" -j"${FUZZ_JOBS:-$(nproc)}" --target "$target" makeseeds
corpus="$dir/corpus/$target"
seeds="$dir/seeds/$target"
findings="$dir/findings/$target"
mkdir -p "$corpus" "$seeds" "$findings"
if [ "$target" = tournamentfile_fuzz ]; then "$dir/makeseeds" "$seeds"; fi
cp fuzz/seeds/"$target"/* "$seeds/" 2>/dev/null || true
cp tests/data/fuzz/"$target"/* "$seeds/" 2>/dev/null || true
dict=()
if [ -f "fuzz/$target.dict" ]; then dict=(-dict="$PWD/fuzz/$target.dict"); fi
# Drawing for quillon-cli export needs no display.
export QT_QPA_PLATFORM=offscreen
# The files the targets write, cleared before and after.
export QUILLON_FUZZ_SCRATCH="$dir/scratch/$target"
rm -rf "$QUILLON_FUZZ_SCRATCH"
trap 'rm -rf "$QUILLON_FUZZ_SCRATCH"' EXIT
# Leaks are checked at the end of each input; a slow input counts as a hang after 10 s.
"$dir/$target" "$corpus" "$seeds" "${dict[@]}" \
  -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=200000 \
  -print_final_stats=1 -artifact_prefix="$findings/"
