#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The long commands' figures: a 1,000,000-line reading log to .xlsx, 65,536
# lines to .xls (the most an .xls holds) and a plot of 1,000,000 readings
# saved and loaded again, each from the start of the work to its finished
# file, and for the workbooks the longest the window's event loop went
# without a turn meanwhile ("nan" from a build whose benchmark did not
# count it: there the window froze for the whole export), for one or more
# optimised builds. Prints the median of each build's rounds and the load
# at the end.
#
#   scripts/bench-exports.sh [-r ROUNDS] BUILD_DIR [BUILD_DIR...]
#
# A build dir comes from: cmake -S . -B build/bench -DCMAKE_BUILD_TYPE=Release
# && cmake --build build/bench --target bench_export bench_chart
set -euo pipefail
source "$(dirname "$0")/bench-rounds.sh"

figures=(
    "xlsx bench_export ^BM_ReadingLog1MillionLinesToXlsx time"
    "xlsxgap bench_export ^BM_ReadingLog1MillionLinesToXlsx gui_max_gap_ms"
    "xls bench_export ^BM_ReadingLog65536LinesToXls time"
    "xlsgap bench_export ^BM_ReadingLog65536LinesToXls gui_max_gap_ms"
    "plot bench_chart ^BM_SaveAndLoadPlotFile/1000000 time"
)
bench_rounds "$@"

printf '%-32s %14s %16s %14s %16s %16s\n' build ".xlsx 1M (ms)" ".xlsx frozen (ms)" ".xls 64K (ms)" \
    ".xls frozen (ms)" "plot 1M (ms)"
for dir in "${build_dirs[@]}"; do
    printf '%-32s %14.0f %16.0f %14.1f %16.0f %16.0f\n' "$dir" "$(bench_median "$dir" xlsx)" \
        "$(bench_median "$dir" xlsxgap)" "$(bench_median "$dir" xls)" "$(bench_median "$dir" xlsgap)" \
        "$(bench_median "$dir" plot)"
done
echo "load at the end: $(cut -d' ' -f1-3 /proc/loadavg)"
