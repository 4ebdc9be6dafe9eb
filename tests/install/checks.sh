# SPDX-License-Identifier: GPL-3.0-or-later
# The verdicts of the installation checks: each check says ok or FAIL, and
# finish ends the script with the count of failures.

failures=0
fail() {
  printf 'FAIL: %s\n' "$*" >&2
  failures=$((failures + 1))
}
pass() { printf 'ok: %s\n' "$*"; }

finish() {
  if [ "$failures" -ne 0 ]; then
    printf '%s check(s) failed\n' "$failures" >&2
    exit 1
  fi
  echo "all checks passed"
}
