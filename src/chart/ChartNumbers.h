// SPDX-License-Identifier: GPL-3.0-or-later
// The values the chart engine can take, and how it rounds them through format patterns.
#pragma once

#include <QString>

#include "platform/NumberRules.h"

namespace ChartNumbers {

// The limit lives with the number rules, where the settings see it too.
using NumberRules::ChartValueLimit;
using NumberRules::IsChartValue;

// An axis value read from a settings entry: one beyond what the chart can
// take (only a damaged file holds one) counts as no number, 0.
double AxisSetting(double value);

// The value written with a format pattern and read back as a number
// ("0" rounds to a whole number, "#.##" to two decimals).
double ThroughPattern(double value, const QString &pattern);

} // namespace ChartNumbers
