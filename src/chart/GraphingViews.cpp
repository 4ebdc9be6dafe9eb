// SPDX-License-Identifier: GPL-3.0-or-later
// Chart views: every reading in view, the view rebuilt from the data, presets, limit markers.
#include "chart/GraphingFunctions.h"

#include "chart/ChartAppearance.h"
#include "chart/ChartHost.h"
#include "chart/ChartNumbers.h"
#include "chart/DeferredRedraw.h"
#include "platform/ChartComponent.h"
#include "platform/NumberRules.h"

namespace GraphingFunctions {

namespace {

// Derives the axis ranges from the readings in series 1, and sets the chart's colours and the
// visibility of its limit lines. The last point of series 1 is the open slot, so the scans stop at
// n - 1. Both range functions finish with DrawLimitLines, once the new axis bounds are in place.
// The public appearance and marker functions only pass a preset or a flag to the two local
// helpers.
void ApplyAppearance(const AppearancePreset &preset)
{
    ChartComponent &chart = Chart();
    DeferredRedraw bracket(chart);
    chart.SetChartAreaBackground(preset.chartArea);
    chart.SetPlotAreaBackground(preset.plotArea);
    chart.SetAxisLineColour(ChartAxis::X, preset.axisLines);
    chart.SetAxisLineColour(ChartAxis::Y, preset.axisLines);
    chart.SetAxisGridLineColour(ChartAxis::Y, preset.gridLines);
    chart.SetAxisGridLineColour(ChartAxis::X, preset.gridLines);
    chart.SetSeriesLineColour(1, preset.readings);
    chart.SetSeriesLineColour(2, preset.highLimit);
    chart.SetSeriesLineColour(3, preset.lowLimit);
}

// Touches series 2 and 3 only, the pair InitializeChart shows or hides from the settings; the
// readings stay as they are.
void SetLimitMarkersShown(bool shown)
{
    ChartComponent &chart = Chart();
    chart.SetSeriesShown(2, shown);
    chart.SetSeriesShown(3, shown);
}

} // namespace

void ShowAllPoints()
{
    ChartComponent &chart = Chart();
    DeferredRedraw bracket(chart);
    const int n = chart.PointCount(1);
    chart.SetAxisMax(ChartAxis::X, chart.X(1, n - 1));
    chart.SetAxisMin(ChartAxis::X, 0.0);

    // The first reading takes no part in the Y range.
    float top = 0.0f;
    // Both bounds start at 0, so 0 is never left out by the scan: readings 10, 20 and 50 give a
    // range of 0 to 55.
    float bottom = 0.0f;
    for (int i = 2; i <= n - 1; ++i) {
        const float y = NumberRules::ToSingle(chart.Y(1, i));
        if (y >= top)
            top = y;
        if (y < bottom)
            bottom = y;
    }
    top = NumberRules::ToSingle(ChartNumbers::ThroughPattern(top * 1.1, QStringLiteral("0")));
    bottom = NumberRules::ToSingle(ChartNumbers::ThroughPattern(bottom * 0.9, QStringLiteral("0")));
    chart.SetAxisMin(ChartAxis::Y, bottom);
    chart.SetAxisMax(ChartAxis::Y, top);
    DrawLimitLines();
}

// Unlike ShowAllPoints, this counts the first reading in the Y range and limits the X range to the
// first full window. LoadPlotFile calls it after replacing the data.
void RebuildChartView()
{
    ChartComponent &chart = Chart();
    const int n = chart.PointCount(1);
    // With only the open slot there is no reading to measure, so fixed ranges are used.
    if (n == 1) {
        chart.SetAxisMin(ChartAxis::X, 0.0);
        chart.SetAxisMax(ChartAxis::X, 100.0);
        chart.SetAxisMin(ChartAxis::Y, 0.0);
        chart.SetAxisMax(ChartAxis::Y, 105.0);
        DrawLimitLines();
        return;
    }
    // Starting from a reading instead of 0 lets the Y range begin above 0: readings between 20 and
    // 50 give 18 to 55.
    double top = chart.Y(1, 1);
    double bottom = top;
    for (int i = 2; i <= n - 1; ++i) {
        const double y = chart.Y(1, i);
        if (y > top)
            top = y;
        if (y < bottom)
            bottom = y;
    }
    // n counts the open slot, so n > 300 means at least 300 readings. With readings one unit apart
    // from 0, reading 300 lies at 299 and the maximum becomes 329, however many readings follow.
    const double reference = n > WindowReadings ? chart.X(1, WindowReadings) : chart.X(1, n - 1);
    const double xMax = ChartNumbers::ThroughPattern(reference * 1.1, QStringLiteral("0"));
    top = ChartNumbers::ThroughPattern(top * 1.1, QStringLiteral("0"));
    bottom = ChartNumbers::ThroughPattern(bottom * 0.9, QStringLiteral("0"));
    chart.SetAxisMin(ChartAxis::X, 0.0);
    chart.SetAxisMax(ChartAxis::X, xMax);
    chart.SetAxisMin(ChartAxis::Y, bottom);
    chart.SetAxisMax(ChartAxis::Y, top);
    DrawLimitLines();
}

void ApplyStandardAppearance()
{
    ApplyAppearance(ChartAppearance::Standard);
}

void ApplyScopeAppearance()
{
    ApplyAppearance(ChartAppearance::Scope);
}

void ApplyPlainAppearance()
{
    ApplyAppearance(ChartAppearance::Plain);
}

void ShowLimitMarkers()
{
    SetLimitMarkersShown(true);
}

void HideLimitMarkers()
{
    SetLimitMarkersShown(false);
}

} // namespace GraphingFunctions
