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
. "$(dirname "$0")/usage.sh"

rounds=5
while [[ $# -gt 0 ]]; do
    case $1 in
    -h | --help)
        print_usage "$0"
        exit 0
        ;;
    -r)
        [[ ${2:-} =~ ^[1-9][0-9]*$ ]] || usage_error "$0" "-r needs a number of rounds"
        rounds=$2
        shift 2
        ;;
    -*) usage_error "$0" "unknown option: $1" ;;
    *) break ;;
    esac
done
[[ $# -ge 1 ]] || usage_error "$0" "no build dir given"

export QT_QPA_PLATFORM=offscreen
results=$(mktemp -d)
trap 'rm -rf "$results"' EXIT

# name filter field: the figure is the value of that field in the benchmark's line.
figures=(
    "receive bench_receive ^BM_LiveReadings/ bytes_per_second"
    "plot1k bench_chart ^BM_PlotReadingWithRedraw/1000/ time"
    "plot1M bench_chart ^BM_PlotReadingWithRedraw/1000000/ time"
)

for ((round = 1; round <= rounds; ++round)); do
    echo "round $round of $rounds, load $(cut -d' ' -f1-3 /proc/loadavg)" >&2
    for dir in "$@"; do
        key=$(echo "$dir" | tr '/' '_')
        for figure in "${figures[@]}"; do
            read -r name program filter field <<<"$figure"
            line=$("$dir/bench/$program" --benchmark_filter="$filter" --benchmark_format=csv 2>/dev/null |
                grep '^"BM_' | head -1)
            case $field in
            time) value=$(echo "$line" | cut -d, -f3) ;; # real time per iteration, in the unit of the benchmark
            bytes_per_second) value=$(echo "$line" | cut -d, -f6) ;;
            esac
            echo "$value" >>"$results/$key.$name"
        done
    done
done

median() {
    sort -g | awk '{ v[NR] = $1 } END { if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

printf '%-40s %16s %14s %14s\n' build "receive (MB/s)" "plot 1k (us)" "plot 1M (us)"
for dir in "$@"; do
    key=$(echo "$dir" | tr '/' '_')
    receive=$(median <"$results/$key.receive")
    plot1k=$(median <"$results/$key.plot1k")
    plot1M=$(median <"$results/$key.plot1M")
    printf '%-40s %16.3f %14.1f %14.1f\n' "$dir" "$(awk -v b="$receive" 'BEGIN { print b / 1e6 }')" "$plot1k" "$plot1M"
done
