#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The long commands' figures: a 1,000,000-line reading log to .xlsx, 65,536
# lines to .xls (the most an .xls holds) and a plot of 1,000,000 readings
# saved and loaded again, each from the start of the work to its finished
# file, for one or more optimised builds. Prints the median of each build's
# rounds and the load at the end.
#
#   scripts/bench-exports.sh [-r ROUNDS] BUILD_DIR [BUILD_DIR...]
#
# A build dir comes from: cmake -S . -B build/bench -DCMAKE_BUILD_TYPE=Release
# && cmake --build build/bench --target bench_export bench_chart
set -euo pipefail
source "$(dirname "$0")/bench-rounds.sh"

figures=(
    "xlsx bench_export ^BM_ReadingLog1MillionLinesToXlsx time"
    "xls bench_export ^BM_ReadingLog65536LinesToXls time"
    "plot bench_chart ^BM_SaveAndLoadPlotFile/1000000 time"
)
bench_rounds "$@"

printf '%-40s %20s %22s %24s\n' build "1M lines .xlsx (ms)" "65536 lines .xls (ms)" "plot 1M save+load (ms)"
for dir in "${build_dirs[@]}"; do
    printf '%-40s %20.0f %22.1f %24.0f\n' "$dir" "$(bench_median "$dir" xlsx)" "$(bench_median "$dir" xls)" \
        "$(bench_median "$dir" plot)"
done
echo "load at the end: $(cut -d' ' -f1-3 /proc/loadavg)"
