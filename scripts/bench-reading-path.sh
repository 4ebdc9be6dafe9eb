#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The reading path's figures: receive throughput and one plotted reading, for
# one or more optimised builds, in alternating rounds so that a busy machine
# weighs on every build alike. Prints the median of each build's rounds.
#
#   scripts/bench-reading-path.sh [-r ROUNDS] BUILD_DIR [BUILD_DIR...]
#
# A build dir comes from: cmake -S . -B build/bench -DCMAKE_BUILD_TYPE=Release
# && cmake --build build/bench --target bench_receive bench_chart
set -euo pipefail
source "$(dirname "$0")/bench-rounds.sh"

figures=(
    "receive bench_receive ^BM_LiveReadings/ bytes_per_second"
    "plot1k bench_chart ^BM_PlotReadingWithRedraw/1000/ time"
    "plot1M bench_chart ^BM_PlotReadingWithRedraw/1000000/ time"
)
bench_rounds "$@"

printf '%-40s %16s %14s %14s\n' build "receive (MB/s)" "plot 1k (us)" "plot 1M (us)"
for dir in "${build_dirs[@]}"; do
    receive=$(bench_median "$dir" receive)
    printf '%-40s %16.3f %14.1f %14.1f\n' "$dir" "$(awk -v b="$receive" 'BEGIN { print b / 1e6 }')" \
        "$(bench_median "$dir" plot1k)" "$(bench_median "$dir" plot1M)"
done
