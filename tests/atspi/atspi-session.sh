#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a test program as a screen reader would meet it: on its own session
# bus (which starts the accessibility bus and its registry on demand) and an
# X display, with Qt's accessibility bridge switched on.
set -eu
# The X keyboard library copies names with strndup from buffers that are not
# ended by a zero, as strndup allows; the strict string checks of a sanitized
# build would take that for an overflow.
if [ -n "${ASAN_OPTIONS:-}" ]; then
  ASAN_OPTIONS="$ASAN_OPTIONS:strict_string_checks=0"
  export ASAN_OPTIONS
fi
exec dbus-run-session -- xvfb-run -a -s "-screen 0 1280x1024x24" \
  env QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 "$@"
