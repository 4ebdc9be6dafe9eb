#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Measures what the real program costs while it waits or senses: it starts
# KORVANEX on a virtual X display in a scratch working folder with the
# simulated thermometer on COM1, starts SEND DATA IN REALTIME through the
# keyboard, and after a warm-up reads from /proc over the measuring time:
# CPU (the scheduler's run time of every thread), wake-ups (voluntary context switches of
# every thread), readings logged and resident memory.
#
#   scripts/measure-sensing.sh [--build DIR] [--rate N|idle|max|unplugged] [--seconds S] [--display :N]
#
#   --build DIR   a build tree holding src/app/korvanex and tools/simulator/ir-simulator
#                 (default build/release, what ./run.sh builds)
#   --rate N      readings a second from the simulator (default 1); "idle" starts the
#                 program without sensing; "max" sends --readings readings as fast as the
#                 program takes them and measures from the first to the last one logged;
#                 "unplugged" turns RECONNECT AUTOMATICALLY on, lets the simulator pull its
#                 cable after 3 readings and leave it out, and measures the program while
#                 it waits for the device (checking that it says so in its title)
#   --seconds S   measuring time after a 5-second warm-up (default 60)
#   --readings N  the readings of --rate max (default 1000000)
#   --display :N  the X display number for Xvfb (default: a free one)
#   --simulator P the ir-simulator to use (default the one of the build tree)
#   --profile F   records where the time goes over the measuring time with
#                 `perf record --call-graph dwarf` into F (fixed rates only; the figures then
#                 include perf's own cost, so take them from a run without it)
#   --options F   lines "key=value" of F added to the scratch folder's ProgramOptions.ini
#                 before the program starts (the run's outputs, say)
#   --linger S    keeps the program running S seconds after the figures are taken, for
#                 outputs that lag behind the reading log to catch up (default 0)
#   --session-bus starts the program under dbus-run-session, on a private session bus of
#                 its own (no notification service listens there)
#   --threads     also prints each thread's share: its name, CPU milliseconds and
#                 wake-ups over the measuring time
#
# Prints one line: rate, CPU in percent of one core, wake-ups a second,
# readings a second, CPU milliseconds per reading, resident memory and the
# load average at the start and end. With --rate max it also counts the
# readings that did not reach the reading log.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/common.sh
. scripts/usage.sh

build=build/release
rate=1
seconds=60
readings=1000000
display=""
simulator=""
profile=""
options=""
session_bus=""
linger=0
threads=""
while [ $# -gt 0 ]; do
  case "$1" in
    --build) build="$2"; shift 2 ;;
    --rate) rate="$2"; shift 2 ;;
    --seconds) seconds="$2"; shift 2 ;;
    --readings) readings="$2"; shift 2 ;;
    --display) display="$2"; shift 2 ;;
    --simulator) simulator="$(realpath "$2")"; shift 2 ;;
    --profile) profile="$(realpath -m "$2")"; shift 2 ;;
    --options) options="$(realpath "$2")"; shift 2 ;;
    --session-bus) session_bus=1; shift ;;
    --linger) linger="$2"; shift 2 ;;
    --threads) threads=1; shift ;;
    -h|--help) print_usage scripts/measure-sensing.sh; exit 0 ;;
    *) usage_error scripts/measure-sensing.sh "unknown option: $1" ;;
  esac
done
ensure_packages "${KORVANEX_MEASURE_PACKAGES[@]}"
program="$PWD/$build/src/app/korvanex"
[ -n "$simulator" ] || simulator="$PWD/$build/tools/simulator/ir-simulator"
[ -x "$program" ] && [ -x "$simulator" ] || { echo "build $build first (./run.sh does)" >&2; exit 1; }

. scripts/virtual-desktop.sh
start_virtual_display "$work" 1280x1024 "$display"

cp dist/Settings.dat "$work/"
sim_options=(--interval 1)
case "$rate" in
  idle) ;;
  # No wait between readings: the line is as fast as the program reads.
  max) sim_options+=(--speedup 10000 --readings "$readings") ;;
  unplugged)
    sim_options+=(--unplug-after 3 --replug-after never)
    printf 'ReconnectAutomatically=1\n' >"$work/ProgramOptions.ini"
    ;;
  *) sim_options+=(--speedup "$rate") ;;
esac
[ -z "$options" ] || cat "$options" >>"$work/ProgramOptions.ini"
start_simulator "$simulator" "${sim_options[@]}"
if [ -n "$session_bus" ]; then
  # The bus ends with the program; the figures are the program's alone.
  (cd "$work" && exec dbus-run-session -- sh -c 'echo $$ >program.pid; exec "$0"' "$program" >"$work/program.log" 2>&1) &
  after_started_processes+=($!)
  for _ in $(seq 50); do [ -s "$work/program.pid" ] && break; sleep 0.1; done
  pid=$(cat "$work/program.pid")
else
  (cd "$work" && exec "$program" >"$work/program.log" 2>&1) &
  pid=$!
fi
pids+=("$pid")

window=$(wait_for_window '^KORVANEX$') || { echo "the main window did not come up" >&2; exit 1; }
if [ "$rate" != idle ]; then
  start_sensing "$window"
fi
if [ "$rate" = unplugged ]; then
  for _ in $(seq 300); do grep -q 'left unplugged' "$work/sim.log" && break; sleep 0.1; done
  grep -q 'left unplugged' "$work/sim.log" || { echo "the simulator did not pull its cable" >&2; exit 1; }
fi
[ "$rate" = max ] || sleep 5
if [ "$rate" = unplugged ] && ! xdotool getwindowname "$window" | grep -q 'WAITING FOR'; then
  echo "the program is not waiting for the device: $(xdotool getwindowname "$window")" >&2
  exit 1
fi

# Per thread, as "thread figure" lines: the CPU time the scheduler counted
# (milliseconds, to the nanosecond: the clock ticks of /proc/PID/stat are too
# coarse for a program that works a millisecond a second) and the voluntary
# context switches.
cputimes() {
  local task
  for task in /proc/"$pid"/task/*; do
    awk -v t="${task##*/}" '/^se.sum_exec_runtime/ { print t, $3 }' "$task/sched" 2>/dev/null || true
  done
}
switches() {
  local task
  for task in /proc/"$pid"/task/*; do
    awk -v t="${task##*/}" '/^voluntary_ctxt_switches/ { print t, $2 }' "$task/status" 2>/dev/null || true
  done
}
# A figure's growth between two samples: a thread that ended since the first
# is left out, one that started counts from zero.
growth() { awk 'NR == FNR { a[$1] = $2; next } { s += $2 - a[$1] } END { printf "%.6f\n", s + 0 }' <(echo "$1") <(echo "$2"); }
load() { cut -d' ' -f1-3 /proc/loadavg; }

sample() {
  t=$(date +%s.%N)
  c=$(cputimes)
  w=$(switches)
  r=$(readings_logged)
}
load0=$(load)
if [ "$rate" = max ]; then
  # From the first reading logged until all are, or none came for 5 seconds.
  for _ in $(seq 300); do [ "$(readings_logged)" -gt 0 ] && break; sleep 0.1; done
  sample
  t0=$t c0=$c w0=$w r0=$r
  still=0
  while [ "$r" -lt "$readings" ] && [ "$still" -lt 50 ]; do
    before=$r
    sleep 0.1
    r=$(readings_logged)
    if [ "$r" = "$before" ]; then still=$((still + 1)); else still=0; fi
  done
  sample
else
  sample
  t0=$t c0=$c w0=$w r0=$r
  if [ -n "$profile" ]; then
    perf record -q --call-graph dwarf,16384 -p "$pid" -o "$profile" -- sleep "$seconds" >/dev/null 2>&1
  else
    sleep "$seconds"
  fi
  sample
fi
t1=$t c1=$c w1=$w r1=$r
load1=$(load)
rss=$(awk '/^VmRSS/ { print $2 }' /proc/"$pid"/status)
if [ "$rate" != idle ] && ! grep -q 'port opened' "$work/sim.log"; then
  echo "sensing did not start" >&2
  exit 1
fi

awk -v rate="$rate" -v t0="$t0" -v t1="$t1" -v c="$(growth "$c0" "$c1")" -v w="$(growth "$w0" "$w1")" -v r="$((r1 - r0))" \
  -v rss="$rss" -v l0="$load0" -v l1="$load1" 'BEGIN {
    s = t1 - t0; cpu = c / 1000
    printf "rate %s: CPU %.2f %% of a core, %.1f wake-ups/s, %.1f readings/s, %s ms CPU/reading, RSS %.1f MB, load %s -> %s\n",
      rate, 100 * cpu / s, w / s, r / s, (r > 0 ? sprintf("%.3f", 1000 * cpu / r) : "-"), rss / 1024, l0, l1
  }'

if [ -n "$threads" ]; then
  # Each thread's growth of both figures, under its name (threads of one name summed).
  names=$(for task in /proc/"$pid"/task/*; do echo "${task##*/} $(tr ' ' '_' <"$task/comm" 2>/dev/null)"; done)
  awk 'FILENAME == ARGV[1] { name[$1] = $2; next }
       FILENAME == ARGV[2] { c0[$1] = $2; next }
       FILENAME == ARGV[3] { if ($1 in name) c[name[$1]] += $2 - c0[$1]; next }
       FILENAME == ARGV[4] { w0[$1] = $2; next }
       { if ($1 in name) w[name[$1]] += $2 - w0[$1] }
       END { for (n in c) printf "  thread %-16s %9.3f ms CPU %7d wake-ups\n", n, c[n], w[n] }' \
    <(echo "$names") <(echo "$c0") <(echo "$c1") <(echo "$w0") <(echo "$w1") | sort -k4 -nr
fi

sleep "$linger"

if [ "$rate" = max ]; then
  echo "readings sent $readings, logged $r1, lost $((readings - r1))"
fi
