#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Takes the manual's pictures from the real program: starts KORVANEX on a
# virtual X display with a window manager in a scratch working folder with
# the shipped Settings.dat and the simulated thermometer on COM1, starts
# SEND DATA IN REALTIME through the keyboard, lets readings fill the chart,
# opens VIEW > TEMP BAR and, after STOP, CHART > PARAMETERS, photographs each
# window and writes the pictures, optimised, into dist/Web Manual/.
#
#   scripts/manual-screenshots.sh [--build DIR] [--out DIR]
#
#   --build DIR   a build tree holding src/app/korvanex and tools/simulator/ir-simulator
#                 (default build/release, what ./run.sh builds; built when missing)
#   --out DIR     where the pictures go (default "dist/Web Manual")
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/common.sh
. scripts/usage.sh

build=build/release
out="dist/Web Manual"
while [ $# -gt 0 ]; do
  case "$1" in
    --build) build="$2"; shift 2 ;;
    --out) out="$2"; shift 2 ;;
    -h|--help) print_usage scripts/manual-screenshots.sh; exit 0 ;;
    *) usage_error scripts/manual-screenshots.sh "unknown option: $1" ;;
  esac
done
ensure_packages "${KORVANEX_BUILD_PACKAGES[@]}" "${KORVANEX_RUN_PACKAGES[@]}" "${KORVANEX_MEASURE_PACKAGES[@]}"
if [ ! -x "$build/src/app/korvanex" ] || [ ! -x "$build/tools/simulator/ir-simulator" ]; then
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DKORVANEX_BUILD_TESTS=OFF -DKORVANEX_BUILD_BENCH=OFF
  cmake --build "$build" -j "$(build_jobs)"
fi
program="$PWD/$build/src/app/korvanex"
simulator="$PWD/$build/tools/simulator/ir-simulator"
mkdir -p "$out"
out=$(realpath "$out")

. scripts/virtual-desktop.sh
# A screen of a common laptop size, so the windows open as most users see them.
start_virtual_display "$work" 1366x768
# The window manager gives the windows their frames, places the tool windows
# and moves the focus as a desktop does.
openbox --sm-disable >"$work/openbox.log" 2>&1 &
pids+=($!)
sleep 1

cp dist/Settings.dat "$work/"
# Four readings a second (the shipped chart holds 120 seconds), wandering
# across the shipped alarm limits.
start_simulator "$simulator" --interval 1 --speedup 4 --seed 3
(cd "$work" && exec "$program" >"$work/program.log" 2>&1) &
pids+=($!)

main=$(wait_for_window '^KORVANEX$')
# A choice from the menu bar by its access keys, the main window in front.
menu() {
  xdotool windowactivate --sync "$main"
  xdotool key "alt+$1"
  sleep 0.5
  xdotool key "$2"
  sleep 1
}
# Photographs one window with its frame, as a user sees it.
shoot() {
  local window="$1" name="$2"
  import -window "$window" -frame "$work/$name"
  convert "$work/$name" -strip "$out/$name"
  optipng -quiet -o5 "$out/$name"
  echo "$out/$name: $(identify -format '%wx%h' "$out/$name"), $(($(stat -c %s "$out/$name") / 1024)) KB"
}


menu m s
# The chart's first window is 0 to 120 seconds: photograph it well filled.
for _ in $(seq 600); do [ "$(readings_logged)" -ge 100 ] && break; sleep 0.1; done
[ "$(readings_logged)" -ge 100 ] || { echo "sensing did not start: $(cat "$work/sim.log")" >&2; exit 1; }
shoot "$main" main-window.png

menu v t
shoot "$(wait_for_window '^TEMP BAR$')" temperature-bar.png

# The dialog shows its fields enabled once sensing has stopped; the offer to
# save the plot that STOP makes is declined.
xdotool windowactivate --sync "$main"
xdotool key alt+s
sleep 1
xdotool key Escape
sleep 0.5
menu c m
shoot "$(wait_for_window '^GRAPH SETTINGS$')" graph-settings.png
