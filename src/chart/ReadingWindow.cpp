// SPDX-License-Identifier: GPL-3.0-or-later
// The window of 300 readings: counting the readings in an X range, the point spacing, fitting one bound.
#include "chart/ReadingWindow.h"

#include <algorithm>

#include "chart/ChartNumbers.h"
#include "platform/ChartComponent.h"
#include "platform/Failure.h"
#include "platform/NumberRules.h"

namespace GraphingFunctions {

namespace {

double RoundedX(const ReadingXs &readings, int reading)
{
    return NumberRules::RoundHalfEven(readings.X(reading));
}

// The first reading in first..last whose rounded X is above bound, or 0.
// With X never decreasing a binary search finds the same reading as a walk.
int FirstReadingAbove(const ReadingXs &readings, int first, int last, double bound)
{
    if (!readings.Ascending()) {
        for (int i = first; i <= last; ++i) {
            if (RoundedX(readings, i) > bound)
                return i;
        }
        return 0;
    }
    int lo = first;
    int hi = last + 1;
    while (lo < hi) {
        const int mid = lo + (hi - lo) / 2;
        if (RoundedX(readings, mid) > bound)
            hi = mid;
        else
            lo = mid + 1;
    }
    return lo <= last ? lo : 0;
}

// The window's width in a type wide enough for any 16-bit spacing.
int32_t WindowWidth(int16_t spacing)
{
    return WindowReadings * static_cast<int32_t>(spacing);
}

} // namespace

ReadingXs::ReadingXs(const ChartComponent &chart, int count, bool ascending)
    : chart_(&chart), count_(count), ascending_(ascending)
{
}

ReadingXs::ReadingXs(std::span<const double> xs, bool ascending)
    : xs_(xs), count_(static_cast<int>(xs.size())), ascending_(ascending)
{
}

double ReadingXs::X(int reading) const
{
    if (chart_)
        return chart_->X(1, reading);
    if (reading < 1 || reading > count_)
        throw Failure(QStringLiteral("Subscript out of range: reading %1").arg(reading));
    return xs_[static_cast<size_t>(reading - 1)];
}

ReadingXs ChartReadings(const ChartComponent &chart)
{
    // The open slot after the readings is not one of them.
    const int count = std::max(chart.PointCount(1) - 1, 0);
    return ReadingXs(chart, count, count == 0 || chart.XAscendingUpTo(1, count));
}

bool RangeHoldsFullWindow(const ReadingXs &readings, double lo, double hi)
{
    const int last = readings.Count();
    if (last == 0)
        return false;
    int start = 1;
    if (lo != 0.0) {
        start = FirstReadingAbove(readings, 1, last, lo);
        if (start == 0)
            start = last;
    }
    int count = 0;
    if (RoundedX(readings, start) <= hi) {
        const int end = FirstReadingAbove(readings, start, last, hi);
        count = end != 0 ? end - start + 1 : last - start + 1;
    }
    return count >= WindowReadings;
}

int16_t GetPointSpacing(const ReadingXs &readings)
{
    if (readings.Count() < 2)
        return 0;
    return NumberRules::ToInt16(readings.X(2) - readings.X(1));
}

double FitXMinToWindow(double lo, double hi, int16_t spacing)
{
    if (spacing == 0)
        return lo;
    const double fitted = ChartNumbers::ThroughPattern(hi - WindowWidth(spacing), QStringLiteral("0.#"));
    return fitted <= 0.0 ? 0.0 : fitted;
}

double FitXMaxToWindow(double lo, double hi, int16_t spacing)
{
    if (spacing == 0)
        return hi;
    return ChartNumbers::ThroughPattern(lo + WindowWidth(spacing), QStringLiteral("0.#"));
}

} // namespace GraphingFunctions
