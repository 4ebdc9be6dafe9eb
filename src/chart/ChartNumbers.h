// SPDX-License-Identifier: GPL-3.0-or-later
// The values the chart engine can take, and how it rounds them through format patterns.
#pragma once

#include <QString>

namespace ChartNumbers {

// No run of readings comes near this (readings are 16-bit, X counts readings
// times an interval of at most 1999 seconds); beyond it the axis fitting, the
// single-precision scrolling and the number patterns no longer hold.
constexpr double ChartValueLimit = 1e15;

// Whether a value is finite and within ChartValueLimit.
bool IsChartValue(double value);
// An axis value read from a settings entry: one beyond what the chart can
// take (only a damaged file holds one) counts as no number, 0.
double AxisSetting(double value);

// The value written with a format pattern and read back as a number
// ("0" rounds to a whole number, "#.##" to two decimals).
double ThroughPattern(double value, const QString &pattern);

} // namespace ChartNumbers
