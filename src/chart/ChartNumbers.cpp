// SPDX-License-Identifier: GPL-3.0-or-later
// How the chart engine reads its settings entries and rounds values through format patterns.
#include "chart/ChartNumbers.h"

#include "platform/NumberRules.h"
#include "settings/SettingsFileIO.h"

namespace ChartNumbers {

double LeadingSetting(int entry)
{
    return NumberRules::LeadingValue(ProgramSettings.at(entry));
}

double NumericSetting(int entry)
{
    const QString &text = ProgramSettings.at(entry);
    return NumberRules::IsNumeric(text) ? NumberRules::TextToDouble(text) : 0.0;
}

// "#.##" writes 0 as a bare point, which reads back as 0.
double ThroughPattern(double value, const QString &pattern)
{
    return NumberRules::LeadingValue(NumberRules::Format(value, pattern));
}

} // namespace ChartNumbers
