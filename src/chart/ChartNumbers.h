// SPDX-License-Identifier: GPL-3.0-or-later
// How the chart engine reads its settings entries and rounds values through format patterns.
#pragma once

#include <QString>

namespace ChartNumbers {

// A settings entry read by its leading number (0 when it begins with none).
double LeadingSetting(int entry);
// A settings entry that must hold a whole-text number; 0 when it does not.
double NumericSetting(int entry);
// The value written with a format pattern and read back as a number
// ("0" rounds to a whole number, "#.##" to two decimals).
double ThroughPattern(double value, const QString &pattern);

} // namespace ChartNumbers
