#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The windows as a common X11 window manager frames and focuses them: a
# display (Xvfb) and an openbox of the test's own, with openbox's shipped
# settings, the display handed to the frame and focus tests, which read what
# openbox allows on each window and which one it makes active, and type keys
# at it as a user does.
#   OpenboxSession.sh <test_ui>
set -uo pipefail

test_ui=$1

for tool in xvfb-run openbox xprop xdotool; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "$tool is not installed; ./test.sh installs it" >&2
    exit 1
  fi
done
# The rest runs on a display of its own.
if [ -z "${KORVANEX_ON_OWN_DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1280x1024x24" env KORVANEX_ON_OWN_DISPLAY=1 "$0" "$@"
fi

runtime=$(mktemp -d /tmp/korvanex-openbox.XXXXXX)
chmod 700 "$runtime"
trap 'rm -rf "$runtime"' EXIT

# No user settings of openbox's are read: its own defaults frame the windows.
export XDG_CONFIG_HOME=$runtime/config XDG_RUNTIME_DIR=$runtime
openbox --sm-disable >"$runtime/openbox.log" 2>&1 &
openbox_pid=$!
trap 'kill "$openbox_pid" 2>/dev/null; wait "$openbox_pid" 2>/dev/null; rm -rf "$runtime"' EXIT
# Openbox manages the display once it names itself on the root window.
for _ in $(seq 600); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
  kill -0 "$openbox_pid" 2>/dev/null || break
  sleep 0.1
done
if ! xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; then
  echo "openbox did not start:" >&2
  cat "$runtime/openbox.log" >&2
  exit 1
fi

# The X keyboard library copies names with strndup from buffers that are not
# ended by a zero, as strndup allows; the strict string checks of a sanitized
# build would take that for an overflow.
if [ -n "${ASAN_OPTIONS:-}" ]; then
  export ASAN_OPTIONS="$ASAN_OPTIONS:strict_string_checks=0"
fi

QT_QPA_PLATFORM=xcb "$test_ui" --gtest_filter='*.UnderAWindowManager*' >"$runtime/out" 2>&1
status=$?
cat "$runtime/out"
# The tests skip themselves away from X11: here they must have run.
if grep -q '\[  SKIPPED \]' "$runtime/out" || ! grep -q '\[       OK \]' "$runtime/out"; then
  echo "the tests did not run under openbox" >&2
  status=1
fi
exit $status
