#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Takes the manual's pictures from the real program: starts KORVANEX on a
# virtual X display with a window manager in a scratch working folder with
# the shipped Settings.dat and the simulated thermometer on COM1, and works
# it through the keyboard as a user does: SEND DATA IN REALTIME while the
# thermometer is still silent (IR-SYSTEM STATUS scanning), then with readings
# filling the chart (the main window, VIEW > TEMP BAR and its CONFIGURE
# window), after STOP CHART > PARAMETERS and SETTINGS, and at last
# COMMAND > DOWNLOAD STORED DATA with the thermometer sending its memory. It
# photographs each window and writes the pictures, optimised, into
# dist/Web Manual/.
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

build_and_out_options scripts/manual-screenshots.sh build/release "dist/Web Manual" "$@"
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
# Silent at first: the status window scans for a thermometer that has not
# started sending yet.
echo "pause 600000" >"$work/silent.script"
start_simulator "$simulator" --script "$work/silent.script"
# Where the simulator stands in the list of processes to end.
simulator_slot=$((${#pids[@]} - 1))
(cd "$work" && exec "$program" >"$work/program.log" 2>&1) &
pids+=($!)

main=$(wait_for_window '^KORVANEX$')
# Keys pressed one after the other, as a user types them, the window in front.
press() {
  local window="$1" key
  shift
  xdotool windowactivate --sync "$window"
  for key in "$@"; do
    xdotool key "$key"
    sleep 0.5
  done
  sleep 0.5
}
# A choice from a menu bar by its access keys, the main window's unless a
# third argument names another window.
menu() {
  press "${3:-$main}" "alt+$1" "$2"
}
# Photographs one window with its frame, as a user sees it.
shoot() {
  local window="$1" name="$2"
  import -window "$window" -frame "$work/$name"
  convert "$work/$name" -strip "$out/$name"
  optipng -quiet -o5 "$out/$name"
  echo "$out/$name: $(identify -format '%wx%h' "$out/$name"), $(($(stat -c %s "$out/$name") / 1024)) KB"
}
# The simulated thermometer started anew with other options once the one
# before has gone with its link; the program has the port closed meanwhile.
restart_simulator() {
  local _
  kill "${pids[$simulator_slot]}"
  wait "${pids[$simulator_slot]}" 2>/dev/null || true
  for _ in $(seq 50); do [ -e "$work/COM1" ] || break; sleep 0.1; done
  start_simulator "$simulator" "$@"
  # The new simulator takes the place of the old in the list of processes.
  pids[$simulator_slot]=${pids[-1]}
  unset 'pids[-1]'
}

menu m s
status=$(wait_for_window '^IR-SYSTEM STATUS$')
# Let the radar sweep light a few of its lines.
sleep 2
shoot "$status" status-window.png
# STOP with no readings offers nothing to save; Esc closes the idle status window.
press "$main" alt+s
press "$status" Escape

# Four readings a second (the shipped chart holds 120 seconds), wandering
# across the shipped alarm limits.
restart_simulator --interval 1 --speedup 4 --seed 3
menu m s
# The chart's first window is 0 to 120 seconds: photograph it well filled.
for _ in $(seq 600); do [ "$(readings_logged)" -ge 100 ] && break; sleep 0.1; done
[ "$(readings_logged)" -ge 100 ] || { echo "sensing did not start: $(cat "$work/sim.log")" >&2; exit 1; }
shoot "$main" main-window.png

menu v t
bar=$(wait_for_window '^TEMP BAR$')
shoot "$bar" temperature-bar.png

# The dialog shows its fields enabled once sensing has stopped; the offer to
# save the plot that STOP makes is declined.
press "$main" alt+s Escape
menu c m
shoot "$(wait_for_window '^GRAPH SETTINGS$')" graph-settings.png
xdotool key Escape
sleep 0.5

# CONFIGURE is a command on the TEMP BAR window's own menu bar.
press "$bar" alt+c
shoot "$(wait_for_window '^TEMPERATURE BAR SETTINGS$')" temperature-bar-settings.png
xdotool key Escape
sleep 0.5

# SETTINGS is a command on the menu bar itself, usable once sensing has stopped.
press "$main" alt+t
shoot "$(wait_for_window '^PROGRAM PARAMETERS$')" program-parameters.png
xdotool key Escape
sleep 0.5

# The thermometer's memory, sent once the window is receiving.
restart_simulator --mode memory --speedup 4
menu m d
points=$(wait_for_window '^STORED DATA POINTS$')
# START RECEIVING is next after the text box; the 25 records take about
# three seconds.
press "$points" Tab space
sleep 5
shoot "$points" stored-data-points.png
