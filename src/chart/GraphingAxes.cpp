// SPDX-License-Identifier: GPL-3.0-or-later
// Axis ranges and scrolling: the X window of 300 readings and the limit lines across it.
#include "chart/GraphingFunctions.h"

#include <cstdint>

#include "chart/ChartHost.h"
#include "chart/ChartNumbers.h"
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

double RoundedX(ChartComponent &chart, int point)
{
    return NumberRules::RoundHalfEven(chart.X(1, point));
}

// The first reading in first..last whose rounded X is above bound, or 0.
// With X never decreasing a binary search finds the same reading as a walk.
int FirstReadingAbove(ChartComponent &chart, int first, int last, double bound, bool inOrder)
{
    if (!inOrder) {
        for (int i = first; i <= last; ++i) {
            if (RoundedX(chart, i) > bound)
                return i;
        }
        return 0;
    }
    int lo = first;
    int hi = last + 1;
    while (lo < hi) {
        const int mid = lo + (hi - lo) / 2;
        if (RoundedX(chart, mid) > bound)
            hi = mid;
        else
            lo = mid + 1;
    }
    return lo <= last ? lo : 0;
}

} // namespace

void CompressXAxis()
{
    ChartComponent &chart = Chart();
    DeferredRedraw bracket(chart);
    chart.SetAxisMax(ChartAxis::X, 2.0 * chart.AxisMax(ChartAxis::X));
    DrawLimitLines();
}

void ScrollXForward()
{
    ChartHost &host = Host();
    ChartComponent &chart = host.Chart();
    DeferredRedraw bracket(chart);
    const float max = SingleAxisMax(chart, ChartAxis::X);
    const float min = SingleAxisMin(chart, ChartAxis::X);
    const float width = max - min;
    if (host.IsMenuChecked(ChartMenuItem::SenseTemperature) && Settings::Number(SettingsEntry::TimeUnits) != 0.0) {
        // Not in seconds the window starts at the last reading.
        const int n = chart.PointCount(1);
        chart.SetAxisMin(ChartAxis::X, chart.X(1, n - 1));
        chart.SetAxisMax(ChartAxis::X, static_cast<double>(width) + chart.AxisMin(ChartAxis::X));
    } else {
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
    chart.SetAxisMin(ChartAxis::Y, max);
    chart.SetAxisMax(ChartAxis::Y, max + height);
    DrawLimitLines();
}

bool RangeHoldsFullWindow(const double &lo, const double &hi)
{
    if (!ChartHasPoints())
        return false;
    ChartComponent &chart = Chart();
    const int n = chart.PointCount(1);
    const int last = n - 1;
    const bool inOrder = chart.XAscendingUpTo(1, last);

    int start = 1;
    if (lo != 0.0) {
        start = FirstReadingAbove(chart, 1, last, lo, inOrder);
        if (start == 0)
            start = last;
    }
    int count = 0;
    if (RoundedX(chart, start) <= hi) {
        const int end = FirstReadingAbove(chart, start, last, hi, inOrder);
        count = end != 0 ? end - start + 1 : n - start;
    }
    return count >= WindowReadings;
}

int16_t GetPointSpacing()
{
    if (!ChartHasPoints())
        return 0;
    ChartComponent &chart = Chart();
    if (chart.PointCount(1) < 3)
        return 0;
    return NumberRules::ToInt16(chart.X(1, 2) - chart.X(1, 1));
}

void FitXMinToWindow(double &lo, const double &hi)
{
    const int32_t spacing = GetPointSpacing();
    if (spacing == 0)
        return;
    const int32_t width = WindowReadings * spacing;
    lo = ChartNumbers::ThroughPattern(hi - width, QStringLiteral("0.#"));
    if (lo <= 0.0)
        lo = 0.0;
}

void FitXMaxToWindow(const double &lo, double &hi)
{
    const int32_t spacing = GetPointSpacing();
    if (spacing == 0)
        return;
    const int32_t width = WindowReadings * spacing;
    hi = ChartNumbers::ThroughPattern(lo + width, QStringLiteral("0.#"));
}

void DrawLimitLines()
{
    ChartComponent &chart = Chart();
    const double right = NumberRules::RoundHalfEven(chart.AxisMax(ChartAxis::X));
    const double left = NumberRules::RoundHalfEven(chart.AxisMin(ChartAxis::X));
    chart.SetPointCount(2, 2);
    chart.SetPointCount(3, 2);
    PlaceLimitLines(left - 0.2 * left, right + 0.2 * right);
}

void PlaceLimitLines(double from, double to)
{
    ChartComponent &chart = Chart();
    const double high = Settings::WholeTextNumber(SettingsEntry::HighAlarm);
    const double low = Settings::WholeTextNumber(SettingsEntry::LowAlarm);
    chart.SetX(2, 1, from);
    chart.SetY(2, 1, high);
    chart.SetX(2, 2, to);
    chart.SetY(2, 2, high);
    chart.SetX(3, 1, from);
    chart.SetY(3, 1, low);
    chart.SetX(3, 2, to);
    chart.SetY(3, 2, low);
}

} // namespace GraphingFunctions
