// SPDX-License-Identifier: GPL-3.0-or-later
// Axis ranges and scrolling: moving the X and Y windows and the limit lines across them.
#include "chart/GraphingFunctions.h"

#include "chart/ChartHost.h"
#include "chart/DeferredRedraw.h"
#include "platform/ChartComponent.h"
#include "platform/NumberRules.h"
#include "settings/SettingsEntries.h"

namespace GraphingFunctions {

namespace {

// The scroll routines hold bounds and widths in single precision.
float SingleAxisMax(ChartComponent &chart, int axis)
{
    return NumberRules::ToSingle(chart.AxisMax(axis));
}
float SingleAxisMin(ChartComponent &chart, int axis)
{
    return NumberRules::ToSingle(chart.AxisMin(axis));
}

} // namespace

void CompressXAxis()
{
    ChartComponent &chart = Chart();
    DeferredRedraw bracket(chart);
    // Only the maximum moves, so the window doubles when it starts at 0 (0 to 300 becomes 0 to
    // 600) but grows more when it starts later (300 to 600 becomes 300 to 1200).
    chart.SetAxisMax(ChartAxis::X, 2.0 * chart.AxisMax(ChartAxis::X));
    DrawLimitLines();
}

void ScrollXForward(bool sensing)
{
    ChartComponent &chart = Chart();
    DeferredRedraw bracket(chart);
    const float max = SingleAxisMax(chart, ChartAxis::X);
    const float min = SingleAxisMin(chart, ChartAxis::X);
    // Taken before either bound moves, as both branches rebuild the window from the old width.
    const float width = max - min;
    if (sensing && Settings::Number(SettingsEntry::TimeUnits) != 0.0) {
        // Not in seconds the window starts at the last reading.
        const int n = chart.PointCount(1);
        // The point count includes the open slot after the readings, so the last reading is n - 1.
        // With that reading at X 4.5 and a width of 5, the window becomes 4.5 to 9.5.
        chart.SetAxisMin(ChartAxis::X, chart.X(1, n - 1));
        chart.SetAxisMax(ChartAxis::X, static_cast<double>(width) + chart.AxisMin(ChartAxis::X));
    } else {
        // The windows join without a gap: 0 to 300 becomes 300 to 600.
        chart.SetAxisMin(ChartAxis::X, max);
        chart.SetAxisMax(ChartAxis::X, max + width);
    }
    DrawLimitLines();
}

void ScrollXBack()
{
    ChartComponent &chart = Chart();
    DeferredRedraw bracket(chart);
    const float max = SingleAxisMax(chart, ChartAxis::X);
    const float min = SingleAxisMin(chart, ChartAxis::X);
    const float width = max - min;
    const float candidate = min - width;
    // A window of 100 to 300 would go back to -100, so it becomes 0 to 300 instead. One of 300 to
    // 600 gives exactly 0 and takes the other branch, becoming 0 to 300.
    if (candidate < 0.0f) {
        // Near the origin the window widens to start at 0.
        chart.SetAxisMax(ChartAxis::X, max);
        chart.SetAxisMin(ChartAxis::X, 0.0);
    } else {
        chart.SetAxisMax(ChartAxis::X, min);
        chart.SetAxisMin(ChartAxis::X, candidate);
    }
    DrawLimitLines();
}

void ScrollYDown()
{
    ChartComponent &chart = Chart();
    DeferredRedraw bracket(chart);
    const float max = SingleAxisMax(chart, ChartAxis::Y);
    const float min = SingleAxisMin(chart, ChartAxis::Y);
    const float height = max - min;
    // There is no stop at 0 as on the X axis, since Y may be negative: 0 to 100 becomes -100 to 0.
    const float candidate = min - height;
    chart.SetAxisMin(ChartAxis::Y, candidate);
    chart.SetAxisMax(ChartAxis::Y, min);
    DrawLimitLines();
}

void ScrollYUp()
{
    ChartComponent &chart = Chart();
    DeferredRedraw bracket(chart);
    const float max = SingleAxisMax(chart, ChartAxis::Y);
    const float min = SingleAxisMin(chart, ChartAxis::Y);
    const float height = max - min;
    // The old maximum becomes the new minimum, so 0 to 100 becomes 100 to 200.
    chart.SetAxisMin(ChartAxis::Y, max);
    chart.SetAxisMax(ChartAxis::Y, max + height);
    DrawLimitLines();
}

// Called after each change of the axes in this file, inside the caller's bracket, so that window
// and lines appear together.
void DrawLimitLines()
{
    ChartComponent &chart = Chart();
    const double right = NumberRules::RoundHalfEven(chart.AxisMax(ChartAxis::X));
    const double left = NumberRules::RoundHalfEven(chart.AxisMin(ChartAxis::X));
    chart.SetPointCount(2, 2);
    chart.SetPointCount(3, 2);
    // Each end is moved by a fifth of its own value, so for X from 100 to 300 the lines run from
    // 80 to 360, past both edges. A left end at 0 stays at 0.
    PlaceLimitLines(left - 0.2 * left, right + 0.2 * right);
}

void PlaceLimitLines(double from, double to)
{
    ChartComponent &chart = Chart();
    // Both alarm limits are read from the settings at each call, so a changed limit shows with the
    // next drawing. Series 2 carries the high line and series 3 the low one, each level because
    // its two points share one Y.
    const double high = Settings::WholeTextNumber(SettingsEntry::HighAlarm);
    const double low = Settings::WholeTextNumber(SettingsEntry::LowAlarm);
    chart.SetPoint(2, 1, from, high);
    chart.SetPoint(2, 2, to, high);
    chart.SetPoint(3, 1, from, low);
    chart.SetPoint(3, 2, to, low);
}

} // namespace GraphingFunctions
