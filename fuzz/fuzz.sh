#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Usage: fuzz/fuzz.sh [SECONDS]
#
# Builds the fuzz targets with clang (libFuzzer, ASan, UBSan) in build/fuzz and
# runs each for SECONDS (default 60), starting from its seed corpus. Without
# clang it says so and does nothing.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/usage.sh
case "${1:-}" in
  -h|--help) print_usage fuzz/fuzz.sh; exit 0 ;;
esac
if [ $# -gt 1 ] || ! [[ ${1:-60} =~ ^[0-9]+$ ]]; then
  usage_error fuzz/fuzz.sh "not a number of seconds: $*"
fi
seconds=${1:-60}
if ! command -v clang++ >/dev/null 2>&1; then
  echo "clang++ is not installed: fuzzing skipped."
  exit 0
fi
build=build/fuzz
# Each target with its seed corpus and the longest input worth trying.
targets=(
  "receive fuzz/corpus 4096"
  "plotfile fuzz/corpus-plotfile 131072"
  "settings fuzz/corpus-settings 131072"
)
CXX=clang++ cmake -S fuzz -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
for entry in "${targets[@]}"; do
  read -r name seeds max_len <<<"$entry"
  cmake --build "$build" --target "fuzz_$name" -j "$(nproc 2>/dev/null || echo 2)"
  # New inputs go to a scratch corpus; the seeds stay as committed.
  work="$build/corpus-$name"
  mkdir -p "$work" "$build/artifacts-$name"
  echo "Fuzzing $name for $seconds s"
  QT_QPA_PLATFORM=offscreen ASAN_OPTIONS="detect_leaks=1:abort_on_error=1" \
    UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1" \
    LSAN_OPTIONS="suppressions=$PWD/scripts/lsan.supp:print_suppressions=0" \
    "$build/fuzz_$name" -max_total_time="$seconds" -max_len="$max_len" -timeout=10 -rss_limit_mb=2048 \
    -print_final_stats=1 -artifact_prefix="$build/artifacts-$name/" "$work" "$seeds"
done
