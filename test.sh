#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Usage: ./test.sh
#
# Installs what is missing, checks the formatting, builds everything with
# AddressSanitizer and UndefinedBehaviorSanitizer (warnings as errors) in
# build/asan, runs every test and then fuzzes the receive path.
# KORVANEX_FUZZ_SECONDS sets the fuzzing time of each target (default 60).
set -euo pipefail
cd "$(dirname "$0")"
. scripts/common.sh
. scripts/usage.sh
no_arguments test.sh "$@"

ensure_packages "${KORVANEX_BUILD_PACKAGES[@]}" "${KORVANEX_TEST_PACKAGES[@]}" "${KORVANEX_RUN_PACKAGES[@]}"

# Every C++ source follows .clang-format: the tracked ones, or all of them
# outside a git checkout.
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  git ls-files -z -- '*.cpp' '*.h' | xargs -0 clang-format --dry-run -Werror
else
  find src tests tools bench fuzz \( -name '*.cpp' -o -name '*.h' \) -print0 | xargs -0 clang-format --dry-run -Werror
fi
# Qt headers are named by class (<QWidget>), never by module (<QtWidgets/QWidget>):
# the module form would reach past a library's include paths, which keep the layers.
if grep -rnE '^#include <Qt[A-Za-z]+/' src tools; then
  echo "Name these Qt headers by class, not by module." >&2
  exit 1
fi

build=build/asan
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
  -DKORVANEX_SANITIZE=ON -DKORVANEX_WERROR=ON -DKORVANEX_BUILD_TESTS=ON -DKORVANEX_BUILD_BENCH=ON
cmake --build "$build" -j "$(build_jobs)"

# Leaks inside system libraries (fonts, Qt's platform plugins) are theirs, not ours.
export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan.supp:print_suppressions=0"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:strict_string_checks=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$build" --output-on-failure -j "$(build_jobs)" --timeout 600

if [ -x scripts/fuzz.sh ]; then
  scripts/fuzz.sh
fi
echo "All tests passed."
