#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the serial cases that file permissions decide as an ordinary user:
# run as the superuser (as CI does) they would only be skipped.
# Usage: AsOrdinaryUser.sh <test_platform binary>
set -eu
binary=$1
filter='SerialPortDevice.ADeviceWithoutReadPermission*:SerialPortDevice.APortThatAnother*'

if [ "$(id -u)" -ne 0 ]; then
  exec "$binary" --gtest_filter="$filter"
fi
command -v runuser >/dev/null 2>&1 || { echo "runuser is not installed"; exit 77; }

# The ordinary user may not reach the build folder: run a copy from a folder it can read.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$binary" "$work/test_platform"
chmod 755 "$work" "$work/test_platform"
lsan=${LSAN_OPTIONS:-}
supp=$(printf '%s' "$lsan" | sed -n 's/.*suppressions=\([^:]*\).*/\1/p')
if [ -n "$supp" ] && [ -f "$supp" ]; then
  cp "$supp" "$work/lsan.supp"
  chmod 644 "$work/lsan.supp"
  lsan=$(printf '%s' "$lsan" | sed "s|suppressions=[^:]*|suppressions=$work/lsan.supp|")
fi

status=0
output=$(cd "$work" && runuser -u nobody -- env HOME="$work" QT_QPA_PLATFORM=offscreen LSAN_OPTIONS="$lsan" \
  ./test_platform --gtest_filter="$filter" 2>&1) || status=$?
printf '%s\n' "$output"
[ "$status" -eq 0 ] || exit "$status"
# Both cases must have run, not skipped.
printf '%s\n' "$output" | grep -q '\[  PASSED  \] 2 tests' || { echo "the cases did not run"; exit 1; }
if printf '%s\n' "$output" | grep -q 'SKIPPED'; then echo "a case was skipped"; exit 1; fi
