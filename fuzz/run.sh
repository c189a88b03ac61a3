#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the file-reader fuzzer with clang and runs it for SECONDS (default 60).
#   fuzz/run.sh 1200
# Findings land in build-fuzz/findings/; a finding is fixed and its input copied to
# tests/data/fuzz/, where the ordinary suite reads it.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
dir=build-fuzz
if ! command -v clang++-14 >/dev/null || ! ls /usr/lib/llvm-14/lib/clang/*/lib/linux/libclang_rt.fuzzer-x86_64.a >/dev/null 2>&1; then
  sudo=""
  if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
  export DEBIAN_FRONTEND=noninteractive
  $sudo apt-get update -qq
  $sudo apt-get install -y -qq --no-install-recommends clang-14 libclang-rt-14-dev >/dev/null
fi
cmake -S fuzz -B "$dir" -G Ninja -DCMAKE_CXX_COMPILER=clang++-14 -DCMAKE_BUILD_TYPE=None >/dev/null
cmake --build "$dir" -j"$(nproc)"
mkdir -p "$dir/corpus" "$dir/seeds" "$dir/findings"
"$dir/makeseeds" "$dir/seeds"
cp tests/data/fuzz/* "$dir/seeds/" 2>/dev/null || true
# Leaks are checked at the end of each input; a slow input counts as a hang after 10 s.
"$dir/tournamentfile_fuzz" "$dir/corpus" "$dir/seeds" \
  -dict=fuzz/qln.dict -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=200000 \
  -print_final_stats=1 -artifact_prefix="$dir/findings/"
