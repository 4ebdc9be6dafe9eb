// SPDX-License-Identifier: GPL-3.0-or-later
// How the chart engine rounds values through format patterns.
#include "chart/ChartNumbers.h"

#include "platform/NumberRules.h"

namespace ChartNumbers {

// "#.##" writes 0 as a bare point, which reads back as 0.
double ThroughPattern(double value, const QString &pattern)
{
    return NumberRules::LeadingValue(NumberRules::Format(value, pattern));
}

} // namespace ChartNumbers
