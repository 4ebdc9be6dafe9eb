// SPDX-License-Identifier: GPL-3.0-or-later
// The chart's start state: InitializeChart, ResetChartData and ChartHasPoints.
#include "chart/GraphingFunctions.h"

#include <gtest/gtest.h>

#include "ChartTestHost.h"
#include "settings/SettingsEntries.h"

using namespace GraphingFunctions;

// InitializeChart takes the axes and limit lines from the settings, ResetChartData then empties
// the readings. The entries must be written before the first of these calls.
TEST(ChartModel, StartsEmptyWithTheAxesOfTheSettings)
{
    ChartTestHost host;
    Settings::SetText(SettingsEntry::ChartXMax, QStringLiteral("100"));
    Settings::SetText(SettingsEntry::ChartYMax, QStringLiteral("1000"));
    InitializeChart();
    ResetChartData();
    ChartComponent &chart = host.Chart();
    EXPECT_EQ(chart.AxisMin(ChartAxis::X), 0.0);
    EXPECT_EQ(chart.AxisMax(ChartAxis::X), 100.0);
    EXPECT_EQ(chart.AxisMin(ChartAxis::Y), 0.0);
    EXPECT_EQ(chart.AxisMax(ChartAxis::Y), 1000.0);
    // Series 1 holds the readings, 2 the high limit line and 3 the low one.
    EXPECT_EQ(chart.SeriesCount(), 3);
    // An empty chart still has one point, the open slot, recognisable by the hole in its X. A
    // count of 0 is therefore not the sign of emptiness.
    EXPECT_EQ(chart.PointCount(1), 1);
    EXPECT_EQ(chart.X(1, 1), ChartHoleValue);
    EXPECT_FALSE(ChartHasPoints());
    EXPECT_EQ(chart.SeriesLineWidth(2), 2);
    EXPECT_EQ(chart.SeriesLineWidth(3), 2);
    EXPECT_EQ(chart.AxisLinePattern(ChartAxis::X), LinePattern::Solid);
    EXPECT_NE(chart.AxisGridLinePattern(ChartAxis::Y), LinePattern::None);
    EXPECT_TRUE(chart.AxisGridSpacingAutomatic(ChartAxis::X));
    EXPECT_TRUE(chart.AxisGridSpacingAutomatic(ChartAxis::Y));
    EXPECT_FALSE(chart.InitialisationOption());
    EXPECT_EQ(chart.DataLayout(), ChartDataLayout::OwnXValues);
}

// The number at the start of the entry counts and the rest is ignored, so " 7.5 units" gives 7.5;
// without a leading number the maximum is 0. Rounding works on both sides of zero: 12.347 gives
// 12.35 and -3.456 gives -3.46.
TEST(ChartModel, AxisMaximaAreTheEntriesRoundedToTwoDecimals)
{
    const struct {
        const char *entry;
        double maximum;
    } cases[] = {{"12.347", 12.35}, {"abc", 0.0}, {"", 0.0}, {" 7.5 units", 7.5}, {"99.994", 99.99}, {"-3.456", -3.46}};
    ChartTestHost host;
    for (const auto &c : cases) {
        Settings::SetText(SettingsEntry::ChartXMax, QString::fromLatin1(c.entry));
        Settings::SetText(SettingsEntry::ChartYMax, QString::fromLatin1(c.entry));
        InitializeChart();
        EXPECT_DOUBLE_EQ(host.Chart().AxisMax(ChartAxis::X), c.maximum) << c.entry;
        EXPECT_DOUBLE_EQ(host.Chart().AxisMax(ChartAxis::Y), c.maximum) << c.entry;
    }
}

// InitializeChart ends the lines at the rounded bound itself, 10 for a maximum of 10.5.
// DrawLimitLines goes on to 10 * 1.2 = 12. The heights are not rounded: 60.5 stays 60.5.
TEST(ChartModel, LimitLinesOfInitializeChartEndAtTheRoundedBoundsThoseOfDrawLimitLinesReachBeyond)
{
    ChartTestHost host;
    Settings::SetText(SettingsEntry::ChartXMax, QStringLiteral("10.5"));
    Settings::SetText(SettingsEntry::HighAlarm, QStringLiteral("100"));
    Settings::SetText(SettingsEntry::LowAlarm, QStringLiteral("60.5"));
    InitializeChart();
    ChartComponent &chart = host.Chart();
    EXPECT_EQ(chart.X(2, 1), 0.0);
    EXPECT_EQ(chart.X(2, 2), 10.0) << "10.5 rounds to even";
    EXPECT_EQ(chart.Y(2, 1), 100.0);
    EXPECT_EQ(chart.Y(2, 2), 100.0);
    EXPECT_EQ(chart.X(3, 2), 10.0);
    EXPECT_EQ(chart.Y(3, 1), 60.5);
    DrawLimitLines();
    EXPECT_EQ(chart.X(2, 2), 12.0);
    EXPECT_EQ(chart.X(3, 2), 12.0);
}

// The entry has to be the number 1, with blanks around it allowed. It is not a test for non-zero,
// as "2" hides the lines as well.
TEST(ChartModel, LimitLinesShownOnlyWhenEntry21IsOne)
{
    const struct {
        const char *entry;
        bool shown;
    } cases[] = {{"1", true}, {"0", false}, {" 1 ", true}, {"yes", false}, {"", false}, {"2", false}};
    ChartTestHost host;
    // All rows share one host, so InitializeChart must also hide lines that the previous row had
    // shown.
    for (const auto &c : cases) {
        Settings::SetText(SettingsEntry::LimitMarkers, QString::fromLatin1(c.entry));
        InitializeChart();
        EXPECT_EQ(host.Chart().SeriesShown(2), c.shown) << c.entry;
        EXPECT_EQ(host.Chart().SeriesShown(3), c.shown) << c.entry;
    }
}

// Limits are read more strictly than the axis maxima: "12abc" gives 0 here and not 12, because the
// whole text must be a number.
TEST(ChartModel, NonNumericLimitsCountAsZero)
{
    ChartTestHost host;
    Settings::SetText(SettingsEntry::HighAlarm, QStringLiteral("hot"));
    Settings::SetText(SettingsEntry::LowAlarm, QStringLiteral("12abc"));
    InitializeChart();
    EXPECT_EQ(host.Chart().Y(2, 1), 0.0);
    EXPECT_EQ(host.Chart().Y(3, 1), 0.0);
}

TEST(ChartModel, ResetChartDataEmptiesTheReadingsAndDrawsNothing)
{
    ChartTestHost host;
    // A thick line in pure red makes any reading left in the picture easy to find by its colour.
    host.Widget().SetSeriesLineColour(1, QColor(255, 0, 0));
    host.Widget().SetSeriesLineWidth(1, 4);
    // Equal readings give a level line, so searching a single row of pixels is enough later on.
    host.Plot({50, 50, 50});
    ASSERT_TRUE(ChartHasPoints());
    EXPECT_EQ(host.Chart().PointCount(1), 4);
    // Set away from 0 so that the reset shows. Extremes left over from old readings would
    // otherwise decide how auto-scaling treats the new ones.
    AutoScaleMaxTemp = 50;
    AutoScaleMinTemp = -3;
    host.SetResetChartVisible(true);
    ResetChartData();
    EXPECT_EQ(host.Chart().PointCount(1), 1);
    EXPECT_EQ(host.Chart().X(1, 1), ChartHoleValue);
    EXPECT_EQ(host.Chart().Y(1, 1), 50.0) << "point 1 keeps its Y; its X is the hole";
    EXPECT_FALSE(ChartHasPoints());
    EXPECT_FALSE(host.ResetChartVisible());
    EXPECT_EQ(AutoScaleMaxTemp, 0.0);
    EXPECT_EQ(AutoScaleMinTemp, 0.0);
    // The picture must be brought up to date first, since resetting leaves the drawing to others.
    host.Chart().RedrawNow();
    const QImage image = host.Widget().toPixmap().toImage();
    // The pixel row where the readings at 50 would lie.
    const int y = static_cast<int>(host.Widget().yAxis->coordToPixel(50));
    for (int x = 0; x < image.width(); ++x)
        ASSERT_NE(image.pixelColor(x, y), QColor(255, 0, 0)) << "a reading drawn at pixel " << x;
}

TEST(ChartModel, OneReadingMeansPoints)
{
    ChartTestHost host;
    host.Plot({25});
    // One reading plus the open slot makes two points, the smallest count at which the chart has
    // points.
    EXPECT_EQ(host.Chart().PointCount(1), 2);
    EXPECT_TRUE(ChartHasPoints());
}
