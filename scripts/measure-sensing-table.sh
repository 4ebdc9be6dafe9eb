#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The sensing rows of the figures table in one go: runs measure-sensing.sh
# idle, at 1, 10, 30 and 100 readings a second and as fast as the program
# takes them, one after the other, each line followed by the machine's
# `uptime` (the load of a shared machine moves every figure).
#
#   scripts/measure-sensing-table.sh [--build DIR] [--seconds S] [--readings N] [--rates "LIST"]
#
#   --build DIR    the build tree to measure (default build/release)
#   --seconds S    measuring time of each fixed-rate row (default 60)
#   --readings N   the readings of the fastest row (default 1000000)
#   --rates LIST   the rows to run (default "idle 1 10 30 100 max")
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/usage.sh

build=build/release
seconds=60
readings=1000000
rates="idle 1 10 30 100 max"
while [ $# -gt 0 ]; do
  case "$1" in
    --build) build="$2"; shift 2 ;;
    --seconds) seconds="$2"; shift 2 ;;
    --readings) readings="$2"; shift 2 ;;
    --rates) rates="$2"; shift 2 ;;
    -h|--help) print_usage scripts/measure-sensing-table.sh; exit 0 ;;
    *) usage_error scripts/measure-sensing-table.sh "unknown option: $1" ;;
  esac
done

echo "build $build, $seconds s a row, $(git rev-parse --short HEAD 2>/dev/null || echo '?'), $(nproc) cores"
for rate in $rates; do
  scripts/measure-sensing.sh --build "$build" --rate "$rate" --seconds "$seconds" --readings "$readings"
  echo "  uptime: $(uptime)"
done
