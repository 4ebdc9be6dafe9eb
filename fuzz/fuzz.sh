#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the receive fuzz target with clang (libFuzzer, ASan, UBSan) and runs
# it for a bounded time, starting from the seed corpus. Usage: fuzz/fuzz.sh [seconds]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
if ! command -v clang++ >/dev/null 2>&1; then
  echo "clang++ is not installed: fuzzing skipped."
  exit 0
fi
build=build/fuzz
CXX=clang++ cmake -S fuzz -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" --target fuzz_receive -j "$(nproc 2>/dev/null || echo 2)"
# New inputs go to a scratch corpus; the seeds in fuzz/corpus stay as committed.
work="$build/corpus"
mkdir -p "$work" "$build/artifacts"
ASAN_OPTIONS="detect_leaks=1:abort_on_error=1" UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1" \
  "$build/fuzz_receive" -max_total_time="$seconds" -max_len=4096 -timeout=10 -rss_limit_mb=2048 \
  -print_final_stats=1 -artifact_prefix="$build/artifacts/" "$work" fuzz/corpus
