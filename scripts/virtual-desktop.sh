# SPDX-License-Identifier: GPL-3.0-or-later
# Shared by the scripts that drive the real program on a virtual X display
# (scripts/measure-sensing.sh, scripts/manual-screenshots.sh, scripts/check-chart-picture.sh).

# A scratch working folder in `work`, and `pids`, the processes to end on exit
# (each script adds what it starts), and `after_started_processes`, those that
# end by themselves once those have ended (waited for, not signalled: a
# dbus-run-session signalled would leave its bus behind); KEEP=1 keeps the
# folder for a look.
work=$(mktemp -d)
pids=()
after_started_processes=()
end_started_processes() {
  local pid
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${pids[@]}" "${after_started_processes[@]}"; do wait "$pid" 2>/dev/null || true; done
  [ -n "${KEEP:-}" ] && echo "kept $work" >&2 || rm -rf "$work"
}
trap end_started_processes EXIT

# Starts Xvfb with one screen of the given size (default 1280x1024) on the
# display number given or a free one, and exports DISPLAY. Its log goes to
# the folder of the first argument.
start_virtual_display() {
  local work="$1" size="${2:-1280x1024}" display="${3:-}"
  if [ -z "$display" ]; then
    exec 5>"$work/display"
    Xvfb -displayfd 5 -screen 0 "${size}x24" -nolisten tcp >"$work/xvfb.log" 2>&1 &
    pids+=($!)
    local _
    for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
    display=":$(cat "$work/display")"
  else
    Xvfb "$display" -screen 0 "${size}x24" -nolisten tcp >"$work/xvfb.log" 2>&1 &
    pids+=($!)
    sleep 1
  fi
  export DISPLAY="$display"
}

# Starts the simulated thermometer $1 (an ir-simulator) in the scratch
# folder on its COM1 with the options that follow, its messages in sim.log
# there, and waits up to 5 seconds for the link the program will open.
start_simulator() {
  local simulator="$1" _
  shift
  (cd "$work" && exec "$simulator" --link "$work/COM1" "$@" 2>"$work/sim.log") &
  pids+=($!)
  for _ in $(seq 50); do [ -e "$work/COM1" ] && break; sleep 0.1; done
}

# Prints the id of the first visible window whose title matches the
# extended regular expression, waiting up to 20 seconds; fails without one.
wait_for_window() {
  local window="" _
  for _ in $(seq 100); do
    window=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1 || true)
    [ -n "$window" ] && { echo "$window"; return 0; }
    sleep 0.2
  done
  echo "no window titled $1 came up" >&2
  return 1
}

# Starts SEND DATA IN REALTIME in the main window $1 through the keyboard,
# as a user does (COMMAND menu, its S key).
start_sensing() {
  xdotool windowfocus --sync "$1"
  xdotool key alt+m
  sleep 0.5
  xdotool key s
}

# Prints how many readings the program has written to the reading log in the
# scratch folder so far, one line each.
readings_logged() {
  local n
  n=$(grep -c $'\t DEG\t' "$work/LAST_OBTAINED_DATA_PTS.dat" 2>/dev/null) || true
  echo "${n:-0}"
}
