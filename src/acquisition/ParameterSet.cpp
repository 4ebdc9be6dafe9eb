// SPDX-License-Identifier: GPL-3.0-or-later
// The thermometer's parameters: the stored block lines, their values and the panel's captions.
#include "acquisition/ParameterSet.h"

#include "link/StringUtils.h"
#include "platform/NumberRules.h"

// In "-12.5" the first digit found is at index 1, so reading starts at index 0 and keeps the sign.
// In "A= 0.95" it is at index 3, so " 0.95" is read.
double ExtractNumber(const QString &line)
{
    if (line.isEmpty())
        return 0.0;
    for (qsizetype j = 1; j < line.size(); ++j) {
        if (const char16_t c = line.at(j).unicode(); c >= u'0' && c <= u'9')
            return NumberRules::LeadingValue(line.mid(j - 1));
    }
    return NumberRules::LeadingValue(line);
}

void ConvertParameterValues(const ParameterLineArray &lines, ParameterValueArray &values)
{
    for (int i = 0; i < ParameterValueCount; ++i)
        values[i] = ExtractNumber(lines[i + 1]);
}

std::array<QString, ParameterRow::Last + 1> ParameterCaptions(const ParameterLineArray &lines,
                                                              const ParameterValueArray &values)
{
    std::array<QString, ParameterRow::Last + 1> captions;
    // Row 7, the average, takes values[5], which came from lines[6]; hence the differing offsets
    // of 2 and 1.
    for (int row = ParameterRow::Interval; row <= ParameterRow::Last; ++row)
        captions[row] = NumberRules::GeneralFormat(values[row - ParameterRow::Interval]);
    // Must follow the loop, which has already put a number in this row.
    if (lines[ParameterRow::Average - 1] == NoAverageMarker)
        captions[ParameterRow::Average] = NoAverageCaption;
    captions[ParameterRow::Units] = StringUtils::RemoveControlChars(lines[0]);
    return captions;
}

bool UnitsAreFahrenheit(const QString &unitsCaption)
{
    // The match is exact, including the two leading blanks.
    return unitsCaption == FahrenheitUnits;
}
