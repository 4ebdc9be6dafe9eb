#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The packages ./run.sh installs (scripts/common.sh) cover what the Debian
# package depends on and recommends, so a demo run offers every command the
# installed program does:
#   PackageListsTest.sh <build dir> <source dir>
set -euo pipefail

build="$1"
source="$2"
. "$source/scripts/common.sh"

. "$(dirname "$0")/checks.sh"

# A field of the package as CPack writes it, one group of alternatives a line,
# the alternatives separated by blanks and without versions.
field() {
  local value
  value=$(sed -n "s/^set(CPACK_DEBIAN_PACKAGE_$1 \"\\(.*\\)\")\$/\\1/p" "$build/CPackConfig.cmake")
  [ -n "$value" ] || { fail "CPackConfig.cmake has no $1"; return; }
  printf '%s\n' "$value" | tr ',' '\n' | sed 's/([^)]*)//g; s/|/ /g; s/  */ /g; s/^ //; s/ $//'
}

run_list=" ${KORVANEX_RUN_PACKAGES[*]} "
while read -r group; do
  covered=""
  for pkg in $group; do
    case "$run_list" in *" $pkg "*) covered=$pkg ;; esac
  done
  if [ -n "$covered" ]; then pass "run.sh installs $covered"; else fail "run.sh installs none of: $group"; fi
done < <(field DEPENDS)

# Each recommended group is a package run.sh always installs, or one of the
# scripts' groups of alternatives, in the same order.
choices=0
while read -r group; do
  case "$run_list" in
    *" $group "*) pass "run.sh installs the recommended $group"; continue ;;
  esac
  choices=$((choices + 1))
  found=""
  for choice in "${KORVANEX_RUN_CHOICES[@]}"; do
    [ "$choice" = "$group" ] && found=yes
  done
  if [ -n "$found" ]; then pass "run.sh offers one of: $group"; else fail "run.sh offers no group: $group"; fi
done < <(field RECOMMENDS)
if [ "$choices" -eq "${#KORVANEX_RUN_CHOICES[@]}" ]; then
  pass "the package recommends every group run.sh installs from"
else
  fail "the package recommends $choices groups of alternatives, run.sh installs from ${#KORVANEX_RUN_CHOICES[@]}"
fi

# The other way round: what run.sh installs for the program is what the package
# depends on or recommends; xvfb and xauth only give ./run.sh a display.
declared=" $( (field DEPENDS; field RECOMMENDS) | tr '\n' ' ') "
for pkg in "${KORVANEX_RUN_PACKAGES[@]}"; do
  case "$pkg" in xvfb | xauth) continue ;; esac
  case "$declared" in
    *" $pkg "*) pass "the package declares $pkg" ;;
    *) fail "run.sh installs $pkg, which the package neither depends on nor recommends" ;;
  esac
done

finish
