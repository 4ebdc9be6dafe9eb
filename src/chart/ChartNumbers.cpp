// SPDX-License-Identifier: GPL-3.0-or-later
// The values the chart engine can take, and how it rounds them through format patterns.
#include "chart/ChartNumbers.h"

#include "platform/NumberRules.h"

namespace ChartNumbers {

double AxisSetting(double value)
{
    return IsChartValue(value) ? value : 0.0;
}

// "#.##" writes 0 as a bare point, which reads back as 0.
double ThroughPattern(double value, const QString &pattern)
{
    return NumberRules::LeadingValue(NumberRules::Format(value, pattern));
}

} // namespace ChartNumbers
