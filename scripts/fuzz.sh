#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fuzzes the receive path for about a minute when clang is installed.
exec "$(dirname "$0")/../fuzz/fuzz.sh" "${KORVANEX_FUZZ_SECONDS:-60}"
