#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Instructions the reading path executes, counted by callgrind (repeatable on
# a busy machine, unlike wall-clock time), for one or more versions of the
# program: the receive handler (IR_Comm_OnComm) over 4,096 live readings of
# bench_receive, and PlotReading over the 4,000 readings of bench_chart's
# plot at 1,000 readings (1,000 filling the chart, 3,000 measured).
#
#   scripts/measure-reading-path.sh [-o DIR] VERSION [VERSION...]
#
# A VERSION is a commit (anything git rev-parse takes) or "." for the work
# tree as it is now, uncommitted changes included. Each is exported to
# DIR/<name>/src (default DIR: build/measure) and built there in Release with
# the benchmarks, so the folder can be given to scripts/bench-reading-path.sh
# afterwards for the wall-clock figures (DIR/<name>/build).
#
# Every reading is placed on the chart in both counts; the chart's drawing is
# left out of the receive count by an X window far beyond the readings. Older
# versions of bench_receive kept the chart out with a host answering "NO-INT"
# instead; for them the same far window is put in its place, so that every
# version does the same work.
set -euo pipefail
source "$(dirname "$0")/usage.sh"

repo=$(cd "$(dirname "$0")/.." && pwd)
out="$repo/build/measure"
while [[ $# -gt 0 ]]; do
    case $1 in
    -h | --help)
        print_usage "$0"
        exit 0
        ;;
    -o)
        [[ -n ${2:-} ]] || usage_error "$0" "-o needs a folder"
        out=$(realpath -m "$2")
        shift 2
        ;;
    -*) usage_error "$0" "unknown option: $1" ;;
    *) break ;;
    esac
done
[[ $# -ge 1 ]] || usage_error "$0" "no version given"
command -v valgrind >/dev/null || { echo "valgrind is not installed" >&2; exit 1; }

# The old bench's chart host that answered "NO-INT", replaced by the far X window.
place_every_reading() {
    local bench=$1/bench/bench_receive.cpp
    grep -q 'keptOut_ = std::make_unique<ChartKeptOut>' "$bench" || return 0
    python3 - "$bench" <<'EOF'
import sys
path = sys.argv[1]
text = open(path).read()
old = """        keptOut_ = std::make_unique<ChartKeptOut>(*window_);
        GraphingFunctions::SetChartHost(keptOut_.get());
"""
new = """        QApplication::processEvents();
        ChartComponent &chart = GraphingFunctions::Chart();
        chart.SetChartRedrawDeferred(true);
        chart.SetAxisMin(ChartAxis::X, 1e12 - 1.0);
        chart.SetAxisMax(ChartAxis::X, 1e12);
"""
assert old in text
open(path, "w").write(text.replace(old, new))
EOF
}

export_version() {
    local version=$1 dest=$2
    rm -rf "$dest"
    mkdir -p "$dest"
    if [[ $version == . ]]; then
        (cd "$repo" && git ls-files -z --cached --others --exclude-standard |
            while IFS= read -r -d '' f; do [[ -e $f ]] && printf '%s\0' "$f"; done |
            tar --null -T - -cf -) | tar -x -C "$dest"
    else
        git -C "$repo" archive "$version" | tar -x -C "$dest"
    fi
}

# The instructions callgrind collected inside the function(s) named.
count() {
    local program=$1 toggle=$2 filter=$3 file
    file=$(mktemp)
    QT_QPA_PLATFORM=offscreen valgrind --tool=callgrind --callgrind-out-file="$file" \
        --toggle-collect="$toggle" "$program" --benchmark_filter="$filter" --benchmark_min_time=0 \
        >/dev/null 2>&1
    awk '/^(summary|totals):/ { print $2; exit }' "$file"
    rm -f "$file"
}

printf '%-24s %22s %22s\n' version "receive handler (Ir)" "PlotReading (Ir)"
for version in "$@"; do
    if [[ $version == . ]]; then
        name=work
    else
        name=$(git -C "$repo" rev-parse --short "$version")
    fi
    src="$out/$name/src"
    build="$out/$name/build"
    echo "building $version in $build (load $(cut -d' ' -f1-3 /proc/loadavg))" >&2
    export_version "$version" "$src"
    place_every_reading "$src"
    cmake -S "$src" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DKORVANEX_BUILD_BENCH=ON \
        -DKORVANEX_BUILD_TESTS=OFF >/dev/null
    cmake --build "$build" -j 4 --target bench_receive bench_chart >/dev/null
    receive=$(count "$build/bench/bench_receive" 'frmMain::IR_Comm_OnComm()' '^BM_LiveReadings/')
    plot=$(count "$build/bench/bench_chart" 'GraphingFunctions::PlotReading*' '^BM_PlotReadingWithRedraw/1000/')
    printf '%-24s %22s %22s\n' "$version ($name)" "$receive" "$plot"
done
