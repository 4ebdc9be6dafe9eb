// SPDX-License-Identifier: GPL-3.0-or-later
// Taking apart a parameter block: its numbered lines, their log lines and its reading line.
#pragma once

#include <array>
#include <cstdint>

#include <QString>

// The stored lines of the last parameter block, by position: units, interval,
// emissivity, MAX, MIN, DIFF, AVG, HAL, LAL, one unused line and the reading line.
constexpr int ParameterLineCount = 11;
using ParameterLineArray = std::array<QString, ParameterLineCount>;

// Entry 6 holds this instead of the AVG line when the thermometer had no average.
inline const QString NoAverageMarker = QStringLiteral("BOGUS");

// What a parameter block drives while it is taken apart.
class ParameterBlockSink {
public:
    virtual ~ParameterBlockSink() = default;
    // One write to the reading log (the log adds CR LF).
    virtual void WriteLogLine(const QString &text) = 0;
    // The stored lines may have changed: convert them and show them.
    virtual void ParametersChanged() = 0;
    // Whether one of the two plotting modes is chosen.
    virtual bool PlottingModeChecked() const = 0;
    virtual void PlotReading(int16_t reading) = 0;
};

// Walks the block once. Each LF ends a line; a line of at least 5 characters
// (its CR counted) is numbered and, up to the eleventh, stored in lines (the
// seventh as NoAverageMarker when it holds a "-"); the first nine are logged
// with a tab after them. The parameters are shown after every line break.
// A block that does not end with an LF has its reading line logged, split ten
// characters from its end, and plotted when it is a valid reading. A block
// that stored no usable reading line of its own (fewer than eleven lines, or
// an eleventh shorter than 11 characters) skips that last step.
void ParseParameterBlock(const QString &block, ParameterLineArray &lines, ParameterBlockSink &sink);
