// SPDX-License-Identifier: GPL-3.0-or-later
// Plotting a reading: placing it on the time axis and keeping it in view.
#include "chart/GraphingFunctions.h"

#include "chart/ChartChanges.h"
#include "chart/ChartHost.h"
#include "chart/ChartNumbers.h"
#include "chart/DeferredRedraw.h"
#include "platform/ChartComponent.h"
#include "platform/NumberRules.h"

namespace GraphingFunctions {

namespace {

// Stretches the Y axis to a reading above the highest or below the lowest seen.
void AutoScaleY(ChartComponent &chart, double reading)
{
    if (reading > AutoScaleMaxTemp) {
        AutoScaleMaxTemp = reading;
        chart.SetAxisMax(ChartAxis::Y, ChartNumbers::ThroughPattern(AutoScaleMaxTemp * 1.1, QStringLiteral("0")));
    }
    if (reading < AutoScaleMinTemp) {
        AutoScaleMinTemp = reading;
        chart.SetAxisMin(ChartAxis::Y, ChartNumbers::ThroughPattern(AutoScaleMinTemp * 0.9, QStringLiteral("0")));
    }
}

} // namespace

int TimeUnitDivisor(int timeUnitsIndex)
{
    switch (timeUnitsIndex) {
    case 0:
        return 1;
    case 1:
        return 60;
    case 2:
        return 3600;
    case 3:
        return 86400;
    default:
        return 0;
    }
}

void PlotReading(const int16_t &reading, const PlotOptions &options)
{
    if (!options.intervalSeconds)
        return;

    ChartComponent &chart = Chart();
    const int n = chart.PointCount(1);
    if (n == 1) {
        chart.SetPoint(1, 1, 0.0, reading);
        chart.SetPointCount(1, n + 1);
        if (options.autoScaleY)
            AutoScaleY(chart, reading);
        return;
    }

    // Right edge: the window moves on or widens once the readings reach it.
    const double roundedMax = NumberRules::RoundHalfEven(chart.AxisMax(ChartAxis::X));
    const double roundedLast = NumberRules::RoundHalfEven(chart.X(1, n - 1));
    if (roundedLast >= roundedMax) {
        if (options.autoCompressed)
            CompressXAxis();
        if (options.stripChart)
            ScrollXForward(options.sensing);
    }

    // Window limit: a range holding a full window is narrowed to it.
    const ReadingXs readings = ChartReadings(chart);
    const double hi = chart.AxisMax(ChartAxis::X);
    if (RangeHoldsFullWindow(readings, chart.AxisMin(ChartAxis::X), hi)) {
        const double lo = FitXMinToWindow(chart.AxisMin(ChartAxis::X), hi, GetPointSpacing(readings));
        {
            DeferredRedraw bracket(chart);
            chart.SetAxisMax(ChartAxis::X, hi);
            chart.SetAxisMin(ChartAxis::X, lo);
        }
        NotifyChartChanged();
    }

    // Time step in the current unit; an unknown unit leaves the interval as it is.
    float step = *options.intervalSeconds;
    if (const int divisor = TimeUnitDivisor(TimeUnitsIndex))
        step = NumberRules::ToSingle(static_cast<double>(step) / divisor);
    const double x = static_cast<double>(step) + chart.X(1, n - 1);

    const int m = chart.PointCount(1);
    chart.SetPoint(1, m, x, reading);
    if (options.autoScaleY)
        AutoScaleY(chart, reading);
    chart.SetPointCount(1, m + 1);
    NotifyChartChanged();
}

void PlotBreak()
{
    ChartComponent &chart = Chart();
    const int n = chart.PointCount(1);
    if (n == 1 || chart.Y(1, n - 1) == chart.HoleValue())
        return;
    chart.SetPoint(1, n, chart.X(1, n - 1), chart.HoleValue());
    chart.SetPointCount(1, n + 1);
    NotifyChartChanged();
}

} // namespace GraphingFunctions
