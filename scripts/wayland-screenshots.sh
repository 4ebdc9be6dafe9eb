#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Shows the program under Wayland as a user sees it: weston's desktop on a
# virtual X display, KORVANEX on Qt's wayland platform with the simulated
# thermometer on COM1, worked through the keyboard: SEND DATA IN REALTIME,
# EXIT PROGRAM (the box asking to stop logging, answered No), VIEW > TEMP BAR,
# CHART > PARAMETERS, STOP, COMMAND > DOWNLOAD STORED DATA with keys typed into
# its list, and at last the terminate signal. It photographs each step into
# the folder given and fails on anything the program wrote to standard error.
#
#   scripts/wayland-screenshots.sh [--build DIR] [--out DIR]
#
#   --build DIR   a build tree holding src/app/korvanex and tools/simulator/ir-simulator
#                 (default build/asan)
#   --out DIR     where the pictures go (default wayland-screenshots)
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/common.sh
. scripts/usage.sh

build_and_out_options scripts/wayland-screenshots.sh build/asan wayland-screenshots "$@"
ensure_packages "${KORVANEX_RUN_PACKAGES[@]}" "${KORVANEX_MEASURE_PACKAGES[@]}"
program="$PWD/$build/src/app/korvanex"
simulator="$PWD/$build/tools/simulator/ir-simulator"
mkdir -p "$out"
out=$(realpath "$out")
supp="$PWD/scripts/lsan.supp"
[ -x "$program" ] && [ -x "$simulator" ] || { echo "no program in $build: build it first" >&2; exit 1; }

. scripts/virtual-desktop.sh
start_virtual_display "$work" 1280x800
mkdir -m 700 "$work/runtime"
export XDG_RUNTIME_DIR="$work/runtime" WAYLAND_DISPLAY=korvanex-desktop
weston --backend=x11-backend.so --width=1280 --height=800 --socket="$WAYLAND_DISPLAY" --idle-time=0 \
  --log="$work/weston.log" >"$work/weston.out" 2>&1 &
pids+=($!)
for _ in $(seq 100); do [ -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" ] && break; sleep 0.1; done

cp dist/Settings.dat "$work/"
start_simulator "$simulator"
(cd "$work" && QT_QPA_PLATFORM=wayland \
  LSAN_OPTIONS="suppressions=$supp:print_suppressions=0:fast_unwind_on_malloc=0" \
  exec "$program" 2>"$work/stderr") &
program_pid=$!
pids+=($program_pid)

# The keys go to weston's window, and from there to the window in front.
keys() {
  local key
  for key in "$@"; do xdotool key "$key"; sleep 1; done
  sleep 1
}
shot() { import -window root "$out/$1.png"; }
sleep 15
# Weston's window fills the screen: the one under the pointer.
xdotool mousemove 700 500 sleep 0.3
eval "$(xdotool getmouselocation --shell)"
xdotool windowfocus "$WINDOW"
keys alt+m s
sleep 3
keys alt+x
shot 1-stop-logging-and-exit
keys Escape alt+v t
shot 2-temp-bar
# The bar's window has the focus: a click on the chart gives it back to the main window.
xdotool mousemove 800 560 sleep 0.3 mousemove 805 565 sleep 0.3 click 1
keys alt+c m
xdotool type --delay 80 "12"
shot 3-graph-settings
keys Escape alt+s
shot 4-save-plot
keys Escape alt+m d
sleep 3
xdotool type --delay 80 "abc123"
shot 5-stored-data-points

kill -TERM "$program_pid"
status=0
wait "$program_pid" || status=$?
if [ -s "$work/stderr" ]; then
  echo "standard error of the program:" >&2
  cat "$work/stderr" >&2
  exit 1
fi
echo "pictures in $out; the program ended with status $status"
exit "$status"
