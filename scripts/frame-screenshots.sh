#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Shows how a common X11 window manager frames the windows that keep one
# size: KORVANEX on a virtual X display under openbox (with openbox's own
# settings), the simulated thermometer on COM1, worked as a user works it:
# SEND DATA IN REALTIME, VIEW > TEMP BAR, a click on the bar and its CONFIGURE
# command, and STOP with its offer to save the plot. It photographs the
# screen at each window into the folder given and writes there, in
# frames.txt, the window type and the actions openbox allows on each window,
# and which window has the focus after each step.
#
#   scripts/frame-screenshots.sh [--build DIR] [--out DIR]
#
#   --build DIR   a build tree holding src/app/korvanex and tools/simulator/ir-simulator
#                 (default build/release, what ./run.sh builds)
#   --out DIR     where the pictures go (default frame-screenshots)
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/common.sh
. scripts/usage.sh

build_and_out_options scripts/frame-screenshots.sh build/release frame-screenshots "$@"
ensure_packages "${KORVANEX_RUN_PACKAGES[@]}" "${KORVANEX_MEASURE_PACKAGES[@]}"
program="$PWD/$build/src/app/korvanex"
simulator="$PWD/$build/tools/simulator/ir-simulator"
[ -x "$program" ] && [ -x "$simulator" ] || { echo "no program in $build: build it first" >&2; exit 1; }
mkdir -p "$out"
out=$(realpath "$out")
report="$out/frames.txt"
: >"$report"

. scripts/virtual-desktop.sh
start_virtual_display "$work" 1024x768
XDG_CONFIG_HOME="$work/config" openbox --sm-disable >"$work/openbox.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
  sleep 0.1
done

cp dist/Settings.dat "$work/"
start_simulator "$simulator" --interval 1 --speedup 4 --seed 3
(cd "$work" && exec "$program" >"$work/program.log" 2>&1) &
pids+=($!)
main=$(wait_for_window '^KORVANEX$')

# The screen as it is now, and what openbox makes of the window $1.
shoot() {
  local window="$1" name="$2"
  import -window root "$out/$name.png"
  {
    echo "$(xdotool getwindowname "$window") ($name.png)"
    echo "  type:    $(xprop -id "$window" -notype _NET_WM_WINDOW_TYPE | sed 's/^[^=]*= //')"
    echo "  allowed: $(xprop -id "$window" -notype _NET_WM_ALLOWED_ACTIONS | sed 's/^[^=]*= //; s/_NET_WM_ACTION_//g')"
  } >>"$report"
}
focused() {
  echo "focus after $1: $(xdotool getactivewindow getwindowname)" >>"$report"
}
keys() {
  local key
  for key in "$@"; do xdotool key "$key"; sleep 0.5; done
  sleep 0.5
}
# A click in the middle of the window $1.
click_in() {
  eval "$(xdotool getwindowgeometry --shell "$1")"
  xdotool mousemove $((X + WIDTH / 2)) $((Y + HEIGHT / 2)) click 1
  sleep 1
}

xdotool windowactivate --sync "$main"
keys alt+m s
for _ in $(seq 300); do [ "$(readings_logged)" -ge 20 ] && break; sleep 0.1; done
shoot "$main" main-window
keys alt+v t
bar=$(wait_for_window '^TEMP BAR$')
sleep 1
focused "VIEW > TEMP BAR"
shoot "$bar" temp-bar
click_in "$main"
focused "a click on the main window"
click_in "$bar"
focused "a click on TEMP BAR"
keys alt+c
settings=$(wait_for_window '^TEMPERATURE BAR SETTINGS$')
sleep 1
shoot "$settings" temp-bar-settings
keys Escape
focused "Escape in TEMPERATURE BAR SETTINGS"
xdotool windowactivate --sync "$main"
keys alt+s
shoot "$(xdotool getactivewindow)" stop-box
keys Escape
focused "Escape in the box"
cat "$report"
