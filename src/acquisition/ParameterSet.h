// SPDX-License-Identifier: GPL-3.0-or-later
// The thermometer's parameters: the stored block lines, their values and the panel's captions.
#pragma once

#include <array>

#include <QString>

#include "link/ParameterBlock.h"

constexpr int ParameterValueCount = 8;
using ParameterValueArray = std::array<double, ParameterValueCount>;

// The lines of the last parameter block, by position; empty at start.
inline ParameterLineArray ParameterLines;
// Entry i is the number of ParameterLines entry i+1 (interval to LAL).
inline ParameterValueArray ParameterValues{};

// The parameter panel's rows, lblSystParameters 1 to 9.
namespace ParameterRow {
constexpr int Units = 1;
constexpr int Interval = 2;
constexpr int Average = 7;
constexpr int First = 1;
constexpr int Last = 9;
} // namespace ParameterRow

// What the panel shows instead of a number.
inline const QString NoIntervalCaption = QStringLiteral("NO-INT");
inline const QString NoAverageCaption = QStringLiteral("******");
// The units line of a Fahrenheit thermometer, control characters removed.
inline const QString FahrenheitUnits = QStringLiteral("  DEG F");

// The number in a parameter line: read from one character before its first
// digit (the first character is not searched), so a sign or blank there
// counts; the whole line when no later character is a digit; 0 for an
// empty line or one without a number.
double ExtractNumber(const QString &line);

// values[i] := ExtractNumber(lines[i + 1]) for the interval to LAL.
void ConvertParameterValues(const ParameterLineArray &lines, ParameterValueArray &values);

// The captions of lblSystParameters 1 to 9 (index 0 unused): the units line
// without control characters, then the values in the general number format,
// "******" for an average the thermometer did not have.
std::array<QString, ParameterRow::Last + 1> ParameterCaptions(const ParameterLineArray &lines,
                                                              const ParameterValueArray &values);

// Whether the units caption means Fahrenheit (anything else is Celsius).
bool UnitsAreFahrenheit(const QString &unitsCaption);
