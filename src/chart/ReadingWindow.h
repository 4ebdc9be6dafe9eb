// SPDX-License-Identifier: GPL-3.0-or-later
// The window of 300 readings: counting the readings in an X range, the point spacing, fitting one bound.
#pragma once

#include <cstdint>
#include <span>

class ChartComponent;

// Arithmetic on values only, so that it is tried without a chart; the
// plotting and the chart parameters dialog hand it the chart's readings
// through ChartReadings.
namespace GraphingFunctions {

// The readings the X window holds at most.
constexpr int WindowReadings = 300;

// The X values of the readings, reading 1 first: those of a chart's series 1
// as the chart holds them, or X values given. Read a few times for every
// reading plotted, so they are read straight from where they are, not
// through a function object.
class ReadingXs {
public:
    // The first count points of the chart's series 1. ascending promises that
    // X never decreases, so that the rules may search the readings instead of
    // walking them.
    ReadingXs(const ChartComponent &chart, int count, bool ascending);
    // The X values given (which must outlive this), with the same promise.
    ReadingXs(std::span<const double> xs, bool ascending);

    int Count() const { return count_; }
    // The X of reading i, 1 <= i <= Count().
    double X(int reading) const;
    bool Ascending() const { return ascending_; }

private:
    const ChartComponent *chart_ = nullptr;
    std::span<const double> xs_;
    int count_;
    bool ascending_;
};

// The readings of the chart's series 1 (its points but the open slot after
// them); none while the chart has no points. Valid while the chart's
// readings stay as they are.
ReadingXs ChartReadings(const ChartComponent &chart);

// True when the X range lo..hi holds WindowReadings readings or more. The
// readings are counted by their X rounded half to even, from the first one
// above lo (the first reading when lo is 0, the last when none is above it)
// up to and including the first one above hi.
bool RangeHoldsFullWindow(const ReadingXs &readings, double lo, double hi);
// The X distance of the first two readings as a 16-bit whole number (a
// Failure beyond it); 0 with fewer than two readings.
int16_t GetPointSpacing(const ReadingXs &readings);
// The minimum that makes hi the end of a full window: hi less the window's
// width, through the pattern "0.#" and not below 0. lo itself while the
// spacing is 0.
double FitXMinToWindow(double lo, double hi, int16_t spacing);
// The maximum that makes lo the start of a full window: lo plus the
// window's width, through "0.#". hi itself while the spacing is 0.
double FitXMaxToWindow(double lo, double hi, int16_t spacing);

} // namespace GraphingFunctions
