// SPDX-License-Identifier: GPL-3.0-or-later
// How the chart engine rounds values through format patterns.
#pragma once

#include <QString>

namespace ChartNumbers {

// The value written with a format pattern and read back as a number
// ("0" rounds to a whole number, "#.##" to two decimals).
double ThroughPattern(double value, const QString &pattern);

} // namespace ChartNumbers
