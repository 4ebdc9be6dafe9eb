#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Every script of the source tree (outside tests/) answers -h and --help with
# a clean usage text and exit status 0, and an unknown option with the usage
# on stderr and status 2, in both cases without installing, building or
# leaving a file behind. The scripts run from a copy, with the commands that
# install or build set as tripwires on PATH:
#   ScriptHelpTest.sh <source dir>
set -euo pipefail

source="$1"
. "$(dirname "$0")/checks.sh"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
tree="$work/tree"
mkdir -p "$tree" "$work/bin" "$work/elsewhere"

# A script is a file whose first line starts a shell; build trees, hidden
# folders (version control, the CI's entry) and the tests' own drivers are
# not the user's.
scripts=()
while IFS= read -r -d '' file; do
  head -n 1 "$file" | grep -qE '^#!.*\b(ba)?sh\b' && scripts+=("${file#"$source"/}")
done < <(find "$source" \( -path "$source/build*" -o -path "$source/.*" -o -path "$source/tests" \) -prune \
  -o -type f \( -name '*.sh' -o -name '*.in' -o -perm -u+x \) -print0)
if [ ${#scripts[@]} -lt 5 ]; then fail "found only: ${scripts[*]}"; fi

# The scripts with the helpers they source.
(cd "$source" && cp --parents -r scripts "${scripts[@]}" "$tree/")
for command in apt-get sudo dpkg-query cmake ninja ctest clang++ clang-format git xvfb-run Xvfb; do
  printf '#!/bin/sh\necho %s >>"%s/called"\nexit 1\n' "$command" "$work" >"$work/bin/$command"
  chmod +x "$work/bin/$command"
done
listing() { (cd "$tree" && find . | sort); }
listing >"$work/before"

# Runs the script $1 with the remaining arguments from another folder, its
# shell as its first line names; status, stdout and stderr go to $work.
run() {
  local script="$1" shell=sh
  shift
  head -n 1 "$tree/$script" | grep -q bash && shell=bash
  rm -f "$work/called"
  status=0
  (cd "$work/elsewhere" && PATH="$work/bin:$PATH" timeout 60 "$shell" "$tree/$script" "$@") \
    >"$work/out" 2>"$work/err" </dev/null || status=$?
}

# Nothing was started that installs or builds, and nothing was left behind.
untouched() {
  if [ -e "$work/called" ]; then fail "$1 ran $(tr '\n' ' ' <"$work/called")"; fi
  if ! listing | cmp -s - "$work/before"; then fail "$1 left files: $(listing | comm -13 "$work/before" - | tr '\n' ' ')"; fi
}

for script in "${scripts[@]}"; do
  name=$(basename "$script" .in)
  for option in --help -h; do
    what="$script $option"
    before=$failures
    run "$script" "$option"
    if [ "$status" -ne 0 ]; then fail "$what: status $status"; fi
    if [ -s "$work/err" ]; then fail "$what wrote to stderr: $(head -c 200 "$work/err")"; fi
    if ! grep -q "$name" "$work/out"; then fail "$what: the text does not name $name"; fi
    if grep -q '^#' "$work/out"; then fail "$what: comment markers: $(grep -m1 '^#' "$work/out")"; fi
    if grep -q 'set -' "$work/out"; then fail "$what: shell code in the text: $(grep -m1 'set -' "$work/out")"; fi
    untouched "$what"
    if [ "$failures" -eq "$before" ]; then pass "$what"; fi
    cp "$work/out" "$work/usage"
  done

  what="$script --no-such-option"
  before=$failures
  run "$script" --no-such-option
  if [ "$status" -ne 2 ]; then fail "$what: status $status"; fi
  if [ -s "$work/out" ]; then fail "$what wrote to stdout"; fi
  if ! grep -qF -- "--no-such-option" "$work/err"; then fail "$what: the option is not named"; fi
  if ! grep -qF -- "$(head -n 1 "$work/usage")" "$work/err"; then fail "$what: no usage on stderr"; fi
  untouched "$what"
  if [ "$failures" -eq "$before" ]; then pass "$what"; fi
done
finish
