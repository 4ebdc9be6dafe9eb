#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The windows and the four ways out on a real compositor: a headless weston of
# the test's own, its socket handed to the tests as WAYLAND_DISPLAY. Anything
# on standard error (a Qt warning, a sanitizer report) fails the session.
set -uo pipefail

test_ui=$1
test_app=$2

if ! command -v weston >/dev/null 2>&1; then
  echo "weston is not installed; ./test.sh installs it" >&2
  exit 1
fi

runtime=$(mktemp -d /tmp/korvanex-wayland.XXXXXX)
chmod 700 "$runtime"
socket=korvanex-session
weston_pid=
finish() {
  if [ -n "$weston_pid" ]; then
    kill "$weston_pid" 2>/dev/null
    wait "$weston_pid" 2>/dev/null
  fi
  rm -rf "$runtime"
}
trap finish EXIT

XDG_RUNTIME_DIR=$runtime weston --backend=headless-backend.so --use-pixman --socket="$socket" \
  --idle-time=0 --log="$runtime/weston.log" &
weston_pid=$!
for _ in $(seq 600); do
  [ -S "$runtime/$socket" ] && break
  kill -0 "$weston_pid" 2>/dev/null || break
  sleep 0.1
done
if [ ! -S "$runtime/$socket" ]; then
  echo "weston did not start:" >&2
  cat "$runtime/weston.log" >&2
  exit 1
fi

export XDG_RUNTIME_DIR=$runtime WAYLAND_DISPLAY=$socket QT_QPA_PLATFORM=wayland
# Qt's wayland plugin leaves objects of libwayland-client behind at exit; only
# a full stack reaches the Qt libraries the leak suppressions name.
export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}fast_unwind_on_malloc=0"

status=0
run() {
  "$@" 2>"$runtime/stderr" || status=1
  if [ -s "$runtime/stderr" ]; then
    echo "standard error of $(basename "$1") $2:"
    cat "$runtime/stderr"
    status=1
  fi
}
# Each window opened by its menu command and closed, in-process; then the real
# program, ended by each way out (its process ended by the terminate signals).
# The refused save of a Settings.dat that leads to a pipe says so on standard
# error by design, so it is left to the other runs of its test.
run "$test_ui" --gtest_filter='WindowsOpenAndClose.*'
run "$test_app" --gtest_filter='WaysOut.*:KorvanexProcess.*:-WaysOut.ASettingsFileThatLeadsToAPipe*'
exit $status
