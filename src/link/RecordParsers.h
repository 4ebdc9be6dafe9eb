// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the thermometer's records: memory records, live readings and their formatting.
#pragma once

#include <cstdint>
#include <optional>

#include <QString>

// True when the record holds a "#" anywhere: the thermometer marks the
// readings kept in its memory that way. An empty record gives false.
bool IsStoredDataPoint(const QString &line);

// The temperature of a live record: the whole record when it is shorter than
// 13 characters, else its first field (the text before the first tab that
// SpacesToTabs makes). Sets valid to whether that text is numeric and returns
// its leading value; an empty record returns 0 and leaves valid as it was.
double ParseTemperatureLine(const QString &line, bool &valid);
// The same for a record whose SpacesToTabs form the caller has already made.
double ParseTemperatureLine(const QString &line, const QString &lineWithTabs, bool &valid);

// The reading as the readout, the bar and the chart take it: the value
// rounded to a whole number, halves to the even neighbour. A value outside
// the 16-bit range gives no reading, so such a record counts as not valid.
std::optional<int16_t> ReadingTemperature(double value);

// A memory record as the download window shows it: everything before the
// first "#" dropped, then tab and "#", and every run of two or more blanks
// turned into CR LF and a tab; a single blank stays a blank, also at the end.
// A record without "#" gives the empty text.
QString FormatStoredDataLine(const QString &line);
