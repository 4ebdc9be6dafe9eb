#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the cases that file permissions decide as an ordinary user: run as
# the superuser (as CI does) they would only be skipped.
# Usage: AsOrdinaryUser.sh <test binary> [<gtest filter> <number of tests>]
# (the serial cases of test_platform when no filter is given)
set -eu
binary=$1
filter=${2:-'SerialPortDevice.ADeviceWithoutReadPermission*:SerialPortDevice.APortThatAnother*'}
count=${3:-2}
name=$(basename "$binary")

if [ "$(id -u)" -ne 0 ]; then
  exec "$binary" --gtest_filter="$filter"
fi
command -v runuser >/dev/null 2>&1 || { echo "runuser is not installed"; exit 77; }

# The ordinary user may not reach the build folder: run a copy from a folder it can read.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$binary" "$work/$name"
chmod 755 "$work" "$work/$name"
lsan=${LSAN_OPTIONS:-}
supp=$(printf '%s' "$lsan" | sed -n 's/.*suppressions=\([^:]*\).*/\1/p')
if [ -n "$supp" ] && [ -f "$supp" ]; then
  cp "$supp" "$work/lsan.supp"
  chmod 644 "$work/lsan.supp"
  lsan=$(printf '%s' "$lsan" | sed "s|suppressions=[^:]*|suppressions=$work/lsan.supp|")
fi

status=0
output=$(cd "$work" && runuser -u nobody -- env HOME="$work" QT_QPA_PLATFORM=offscreen LSAN_OPTIONS="$lsan" \
  ./"$name" --gtest_filter="$filter" 2>&1) || status=$?
printf '%s\n' "$output"
[ "$status" -eq 0 ] || exit "$status"
# Every case must have run, not skipped.
printf '%s\n' "$output" | grep -q "\[  PASSED  \] $count test" || { echo "the cases did not run"; exit 1; }
if printf '%s\n' "$output" | grep -q 'SKIPPED'; then echo "a case was skipped"; exit 1; fi
