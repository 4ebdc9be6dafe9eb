// SPDX-License-Identifier: GPL-3.0-or-later
// Where a live reading stands against the two alarm limits.
#pragma once

// The readout's colour and beep, and every output that reports the alarm,
// follow the same three states.
enum class AlarmState { UnderLimit, OverLimit, WithinLimits };
