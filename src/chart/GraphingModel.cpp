// SPDX-License-Identifier: GPL-3.0-or-later
// The chart model: bringing the chart into its configured, empty state.
#include "chart/GraphingFunctions.h"

#include "chart/ChartHost.h"
#include "chart/ChartNumbers.h"
#include "platform/ChartComponent.h"
#include "platform/NumberRules.h"
#include "settings/SettingsEntries.h"

namespace GraphingFunctions {

// Configures the chart's series, axes and limit lines from the settings, and separately empties
// the readings. Series 1 holds the readings plus one open slot, so its point count is one more
// than the number of readings; series 2 and 3 are the limit lines. The X bounds must be set before
// the limit lines are placed, because the ends of the lines are read back from that axis.
void InitializeChart()
{
    ChartComponent &chart = Chart();
    chart.SetSeriesCount(3);
    chart.SetPointCount(2, 2);
    chart.SetPointCount(3, 2);
    chart.SetSeriesLineWidth(2, 2);
    chart.SetSeriesLineWidth(3, 2);
    chart.SetDataLayout(ChartDataLayout::OwnXValues);
    chart.SetInitialisationOption(false);

    chart.SetAxisGridSpacingAutomatic(ChartAxis::X);
    chart.SetAxisMin(ChartAxis::X, 0.0);
    chart.SetAxisMax(ChartAxis::X,
                     ChartNumbers::ThroughPattern(ChartNumbers::AxisSetting(Settings::Number(SettingsEntry::ChartXMax)),
                                                  QStringLiteral("#.##")));
    chart.SetAxisLinePattern(ChartAxis::X, LinePattern::Solid);

    chart.SetAxisGridLinePattern(ChartAxis::Y, LinePattern::ShortDash);
    chart.SetAxisMin(ChartAxis::Y, 0.0);
    chart.SetAxisMax(ChartAxis::Y,
                     ChartNumbers::ThroughPattern(ChartNumbers::AxisSetting(Settings::Number(SettingsEntry::ChartYMax)),
                                                  QStringLiteral("#.##")));
    chart.SetAxisGridSpacingAutomatic(ChartAxis::Y);

    // Ties go to the even whole number, so a maximum of 100.5 puts the right end at 100.
    const double left = NumberRules::RoundHalfEven(chart.AxisMin(ChartAxis::X));
    const double right = NumberRules::RoundHalfEven(chart.AxisMax(ChartAxis::X));
    PlaceLimitLines(left, right);

    const bool shown = Settings::FlagByValue(SettingsEntry::LimitMarkers);
    chart.SetSeriesShown(2, shown);
    chart.SetSeriesShown(3, shown);
}

void ResetChartData()
{
    ChartComponent &chart = Chart();
    chart.SetHoleValue(ChartHoleValue);
    chart.SetPointCount(1, 1);
    chart.SetX(1, 1, ChartHoleValue);
    Host().SetResetChartVisible(false);
    // Starting from 0, the first positive reading raises the maximum in AutoScaleY, while only a
    // negative one moves the minimum.
    AutoScaleMaxTemp = 0.0;
    AutoScaleMinTemp = 0.0;
}

bool ChartHasPoints()
{
    // A count of 1 is the open slot alone, as ResetChartData leaves it.
    return Chart().PointCount(1) != 1;
}

} // namespace GraphingFunctions
