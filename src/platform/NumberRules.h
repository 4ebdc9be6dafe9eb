// SPDX-License-Identifier: GPL-3.0-or-later
// The program's one home for turning text into numbers and numbers into text.
#pragma once

#include <cstdint>
#include <optional>

#include <QString>

namespace NumberRules {

// Leading value: blanks, tabs and line feeds are skipped wherever they stand,
// then an optional sign, digits with at most one "." and an optional exponent
// are read up to the first other character. No number gives 0.
double LeadingValue(QStringView text);

// Numeric test: the whole text, apart from leading and trailing blanks, is one
// number. The empty text is not numeric.
bool IsNumeric(QStringView text);
// The value of a text that passes the numeric test (its leading value too);
// nothing for one that does not.
std::optional<double> NumericValue(QStringView text);

// No run of readings comes near this (readings are 16-bit, X counts readings
// times an interval of at most 1999 seconds); beyond it the chart's axis
// fitting, its single-precision scrolling and the number patterns no longer
// hold. A settings entry beyond it is damage, not a setting.
constexpr double ChartValueLimit = 1e15;

// Whether a value is finite and within ChartValueLimit.
bool IsChartValue(double value);

// Converts a numeric text to a double; a text that is not numeric is a Failure.
double TextToDouble(const QString &text);

// Conversion to 16-bit and 32-bit integers: halves go to the even neighbour,
// a value outside the type's range (or not a number) is a Failure.
int16_t ToInt16(double value);
int32_t ToInt32(double value);
// The same for a numeric text (a text that is not numeric is a Failure).
int16_t ToInt16(const QString &text);
int32_t ToInt32(const QString &text);

// Conversion to a 32-bit float; a value beyond its range is a Failure.
float ToSingle(double value);

// Rounds to a whole number with halves to the even neighbour, as a double.
double RoundHalfEven(double value);

// Format patterns "0", "0.", "0.0", "0.00", "0.#", "0.##", "#.#", "#.##",
// ".0": "0" is a digit always written, "#" one written only when significant;
// the value is rounded half away from zero to the last placeholder and the
// pattern's point is always written (300 with "0.##" gives "300.").
QString Format(double value, const QString &pattern);

// General number format: the shortest decimal text with "." as the point
// (1, 0.95, 72.5), 15 significant digits for a double, 7 for a float.
QString GeneralFormat(double value);
QString GeneralFormatSingle(float value);

} // namespace NumberRules
