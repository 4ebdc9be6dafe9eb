// SPDX-License-Identifier: GPL-3.0-or-later
// The cursor readout: temperature under the pointer, and the axis limits kept around a drag zoom.
#include "chart/CursorReadout.h"

#include "chart/ChartHost.h"
#include "chart/GraphingFunctions.h"
#include "platform/ChartComponent.h"
#include "platform/NumberRules.h"

namespace GraphingFunctions {

namespace {

const QString OffChart = QStringLiteral("OFF CHART");
const QString NoData = QStringLiteral("NO DATA");

QString Temperature(double value)
{
    return NumberRules::Format(value, QStringLiteral("0.00"));
}

// The first reading i (1..last) whose X is not below x: a walk from the first
// reading, or a binary search when X never decreases, which finds the same one.
int FirstReadingNotBelow(const ChartComponent &chart, int last, double x)
{
    if (!chart.XAscendingUpTo(1, last)) {
        int i = 1;
        while (i < last && x > chart.X(1, i))
            ++i;
        return i;
    }
    int lo = 1;
    int hi = last;
    while (lo < hi) {
        const int mid = lo + (hi - lo) / 2;
        if (x > chart.X(1, mid))
            lo = mid + 1;
        else
            hi = mid;
    }
    return lo;
}

} // namespace

QString GetCursorTemperature(double x, bool &found)
{
    const ChartComponent &chart = Chart();
    const int n = chart.PointCount(1);
    if (x == 0.0) {
        // The open slot of an empty chart holds no temperature to show.
        if (n <= 1)
            return NoData;
        return Temperature(chart.Y(1, 1));
    }
    if (x < chart.AxisMin(ChartAxis::X) || x > chart.AxisMax(ChartAxis::X))
        return OffChart;
    if (n <= 1)
        return NoData;
    const int last = n - 1;
    if (x > chart.X(1, last))
        return NoData;
    const int i = FirstReadingNotBelow(chart, last, x);
    // Before the first reading (an X axis reaching below 0) nothing encloses x.
    if (i <= 1 && x < chart.X(1, 1))
        return NoData;
    found = true;
    if (i <= 1)
        return Temperature(chart.Y(1, 1));
    const double x0 = chart.X(1, i - 1);
    const double y0 = chart.Y(1, i - 1);
    const double x1 = chart.X(1, i);
    const double y1 = chart.Y(1, i);
    // Where the line is broken (readings missing while the thermometer was
    // away) no line encloses x.
    if (y0 == chart.HoleValue() || y1 == chart.HoleValue()) {
        found = false;
        return NoData;
    }
    return Temperature((x - x0) * (y1 - y0) / (x1 - x0) + y0);
}

void SaveAxisLimits()
{
    const ChartComponent &chart = Chart();
    SavedXAxisMin = chart.AxisMin(ChartAxis::X);
    SavedXAxisMax = chart.AxisMax(ChartAxis::X);
    SavedYAxisMin = chart.AxisMin(ChartAxis::Y);
    SavedYAxisMax = chart.AxisMax(ChartAxis::Y);
}

bool AxisLimitsChanged()
{
    const ChartComponent &chart = Chart();
    return chart.AxisMin(ChartAxis::X) != SavedXAxisMin || chart.AxisMax(ChartAxis::X) != SavedXAxisMax ||
           chart.AxisMin(ChartAxis::Y) != SavedYAxisMin || chart.AxisMax(ChartAxis::Y) != SavedYAxisMax;
}

} // namespace GraphingFunctions
