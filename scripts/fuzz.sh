#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Usage: scripts/fuzz.sh
#
# Fuzzes the receive path, the plot files and the settings for about a minute
# each when clang is installed (fuzz/fuzz.sh); KORVANEX_FUZZ_SECONDS sets the
# time of each (default 60).
. "$(dirname "$0")/usage.sh"
no_arguments "$0" "$@"
exec "$(dirname "$0")/../fuzz/fuzz.sh" "${KORVANEX_FUZZ_SECONDS:-60}"
