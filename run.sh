#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Usage: ./run.sh [--port DEVICE]
#
# Installs what is missing, builds, and starts KORVANEX in the demo working
# folder ./demo with the simulated thermometer on COM1, or with
#   ./run.sh --port /dev/ttyUSB0
# against a real thermometer on that device.
set -euo pipefail
cd "$(dirname "$0")"
. scripts/common.sh
. scripts/usage.sh

device=""
while [ $# -gt 0 ]; do
  case "$1" in
    --port) device="${2:?--port needs a device, for example /dev/ttyUSB0}"; shift 2 ;;
    --port=*) device="${1#--port=}"; shift ;;
    -h|--help) print_usage run.sh; exit 0 ;;
    *) usage_error run.sh "unknown option: $1" ;;
  esac
done

ensure_packages "${KORVANEX_BUILD_PACKAGES[@]}"
ensure_run_packages

build=build/release
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DKORVANEX_BUILD_TESTS=OFF -DKORVANEX_BUILD_BENCH=OFF
cmake --build "$build" -j "$(build_jobs)"

demo="$PWD/demo"
mkdir -p "$demo"
# The shipped defaults on the first run; later runs keep what the program saved.
[ -f "$demo/Settings.dat" ] || cp dist/Settings.dat "$demo/Settings.dat"
if [ -d "dist/Web Manual" ]; then
  rm -rf "$demo/Web Manual"
  cp -r "dist/Web Manual" "$demo/Web Manual"
fi

sim_pid=""
cleanup() {
  if [ -n "$sim_pid" ]; then
    kill "$sim_pid" 2>/dev/null || true
    wait "$sim_pid" 2>/dev/null || true
  fi
}
trap cleanup EXIT

rm -f "$demo/COM1"
if [ -n "$device" ]; then
  [ -e "$device" ] || { echo "no such device: $device" >&2; exit 1; }
  # The adapter's own name from udev keeps COM1 on this thermometer when it
  # comes back as another ttyUSB after re-plugging.
  for name in /dev/serial/by-id/*; do
    if [ -L "$name" ] && [ "$(readlink -f "$name")" = "$(readlink -f "$device")" ]; then
      device=$name
      break
    fi
  done
  ln -s "$device" "$demo/COM1"
  echo "COM1 -> $device"
else
  "$build/tools/simulator/ir-simulator" --link "$demo/COM1" &
  sim_pid=$!
  for _ in $(seq 50); do [ -e "$demo/COM1" ] && break; sleep 0.1; done
  [ -e "$demo/COM1" ] || { echo "the simulator did not come up" >&2; exit 1; }
  echo "Simulated thermometer on COM1 ($(readlink "$demo/COM1"))"
fi

launcher=()
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display found: starting on a virtual X display (xvfb-run)."
  launcher=(xvfb-run -a)
fi
cd "$demo"
"${launcher[@]}" "../$build/src/app/korvanex"
