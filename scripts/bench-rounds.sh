# SPDX-License-Identifier: GPL-3.0-or-later
# Shared by the bench-*.sh scripts: the figures of one or more optimised
# builds, taken in alternating rounds so that a busy machine weighs on every
# build alike, and the median of each build's rounds.
#
# A script sets `figures`, lines of "name program filter field" (the field
# of the benchmark's line that is the figure: time, the real time per
# iteration in the benchmark's unit, bytes_per_second, or the name of one of
# the benchmark's own counters; figures of one program and filter come from
# one run of it), then calls
# `bench_rounds "$@"` and prints `bench_median DIR NAME` for each of
# `build_dirs`.

source "$(dirname "${BASH_SOURCE[0]}")/usage.sh"

# The command line of the script: [-r ROUNDS] BUILD_DIR [BUILD_DIR...], or
# -h/--help for the script's usage.
bench_rounds() {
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
    build_dirs=("$@")
    export QT_QPA_PLATFORM=offscreen
    bench_results=$(mktemp -d)
    trap 'rm -rf "$bench_results"' EXIT

    local round dir key figure name program filter field output line value column
    local -A outputs
    for ((round = 1; round <= rounds; ++round)); do
        echo "round $round of $rounds, load $(cut -d' ' -f1-3 /proc/loadavg)" >&2
        for dir in "${build_dirs[@]}"; do
            key=$(echo "$dir" | tr '/' '_')
            outputs=()
            for figure in "${figures[@]}"; do
                read -r name program filter field <<<"$figure"
                if [[ -z ${outputs["$program $filter"]+set} ]]; then
                    outputs["$program $filter"]=$("$dir/bench/$program" --benchmark_filter="$filter" \
                        --benchmark_format=csv 2>/dev/null)
                fi
                output=${outputs["$program $filter"]}
                line=$(echo "$output" | grep '^"BM_' | head -1)
                case $field in
                time) value=$(echo "$line" | cut -d, -f3) ;;
                bytes_per_second) value=$(echo "$line" | cut -d, -f6) ;;
                *)
                    column=$(echo "$output" | grep '^name,' | head -1 | tr ',' '\n' | grep -n "^\"$field\"\$" | cut -d: -f1 || true)
                    value=$([[ -n $column ]] && echo "$line" | cut -d, -f"$column" || echo nan)
                    ;;
                esac
                echo "$value" >>"$bench_results/$key.$name"
            done
        done
    done
}

bench_median() {
    sort -g <"$bench_results/$(echo "$1" | tr '/' '_').$2" |
        awk '{ v[NR] = $1 } END { if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}
