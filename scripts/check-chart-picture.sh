#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks on a real X display that the chart a user sees while readings come
# in, drawn a few readings at a time, is the chart drawn whole: starts
# KORVANEX on a virtual display in a scratch working folder with the
# simulated thermometer on COM1, senses a fixed number of readings quickly,
# photographs the chart once they are all in, chooses CHART > REFRESH CHART
# and photographs it again. Prints how many pixels differ, how many of them
# by more than a tenth, and the largest difference of a colour channel;
# KEEP=1 keeps the two pictures and their difference in the scratch folder.
#
#   scripts/check-chart-picture.sh [--build DIR] [--readings N] [--rate N]
#
#   --build DIR    a build tree holding src/app/korvanex and tools/simulator/ir-simulator
#                  (default build/release, what ./run.sh builds)
#   --readings N   how many readings the simulator sends (default 150)
#   --rate N       readings a second (default 30)
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/common.sh
. scripts/usage.sh

build=build/release
readings=150
rate=30
while [ $# -gt 0 ]; do
  case "$1" in
    --build) build="$2"; shift 2 ;;
    --readings) readings="$2"; shift 2 ;;
    --rate) rate="$2"; shift 2 ;;
    -h|--help) print_usage scripts/check-chart-picture.sh; exit 0 ;;
    *) usage_error scripts/check-chart-picture.sh "unknown option: $1" ;;
  esac
done
ensure_packages "${KORVANEX_MEASURE_PACKAGES[@]}"
program="$(realpath "$build")/src/app/korvanex"
simulator="$(realpath "$build")/tools/simulator/ir-simulator"
[ -x "$program" ] && [ -x "$simulator" ] || { echo "build $build first (./run.sh does)" >&2; exit 1; }

. scripts/virtual-desktop.sh
start_virtual_display "$work" 1280x1024

cp dist/Settings.dat "$work/"
start_simulator "$simulator" --interval 1 --speedup "$rate" --readings "$readings" --seed 5
(cd "$work" && exec "$program" >"$work/program.log" 2>&1) &
pids+=($!)

main=$(wait_for_window '^KORVANEX$')
start_sensing "$main"

# Quick looks: the watchdog speaks up 3 seconds after the last reading.
for _ in $(seq 6000); do [ "$(readings_logged)" -ge "$readings" ] && break; sleep 0.01; done
[ "$(readings_logged)" -ge "$readings" ] || { echo "only $(readings_logged) of $readings readings came" >&2; exit 1; }
# The last reading's frame is drawn and shown.
sleep 0.3
import -window "$main" "$work/as-drawn.png"
xdotool key alt+c
sleep 0.3
xdotool key r
sleep 0.5
import -window "$main" "$work/drawn-whole.png"

# compare prints its count on standard error and exits 1 when the pictures differ.
differ=$(compare -metric AE "$work/as-drawn.png" "$work/drawn-whole.png" "$work/difference.png" 2>&1 || true)
clearly=$(compare -metric AE -fuzz 10% "$work/as-drawn.png" "$work/drawn-whole.png" null: 2>&1 || true)
largest=$(convert "$work/as-drawn.png" "$work/drawn-whole.png" -compose difference -composite \
  -format '%[fx:round(maxima*255)]' info:)
echo "$readings readings at $rate a second: $differ pixels differ between the chart as drawn and drawn whole," \
  "$clearly by more than 10 %, at most $largest of 255 in a colour channel"
