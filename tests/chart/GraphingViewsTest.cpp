// SPDX-License-Identifier: GPL-3.0-or-later
// Chart views: every reading in view, the rebuilt view, the colour presets and the limit-line colours.
#include "chart/GraphingFunctions.h"

#include <QApplication>

#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

#include "ChartTestHost.h"
#include "chart/ChartAppearance.h"
#include "chart/ChartCommands.h"
#include "platform/ColourContrast.h"
#include "support/ChartRedraws.h"

using namespace GraphingFunctions;

namespace {

// Axis limits in the order that Axes fills them and the case tables list them: X minimum, X
// maximum, Y minimum, Y maximum.
struct Range {
    double xMin, xMax, yMin, yMax;
};

Range Axes(ChartTestHost &host)
{
    ChartComponent &c = host.Chart();
    return {c.AxisMin(ChartAxis::X), c.AxisMax(ChartAxis::X), c.AxisMin(ChartAxis::Y), c.AxisMax(ChartAxis::Y)};
}

// Plots the readings one call at a time, as they would arrive, rather than as one batch. An empty
// list makes no call at all, so the chart stays as its host built it.
void PlotEvery(ChartTestHost &host, const std::vector<int> &readings, float interval)
{
    for (const int r : readings)
        host.Plot({r}, interval);
}

// Each preset's command and the colours it gives, STANDARD last, so that
// each is seen to replace another's colours.
const struct {
    // The presets are held by address, so a test compares against the colours as they stand when
    // it runs, not against copies made when the table was initialised.
    void (*apply)();
    const AppearancePreset *preset;
} PresetCommands[] = {{&ApplyScopeAppearance, &ChartAppearance::Scope},
                      {&ApplyPlainAppearance, &ChartAppearance::Plain},
                      {&ApplyStandardAppearance, &ChartAppearance::Standard}};

// The points of the row at pixel height y, inside the plotting region,
// that stand out against its background by a ratio of at least 3:1.
int StandingOutAt(const QImage &image, const QRect &plotRegion, int y, const QColor &background)
{
    int count = 0;
    // QRect::right() is the last column inside the rectangle, so the loop needs <= to look at all
    // width() columns.
    for (int x = plotRegion.left(); x <= plotRegion.right(); ++x)
        if (ContrastRatio(image.pixelColor(x, y), background) >= 3.0)
            ++count;
    return count;
}

} // namespace

// The Y range is worked out from the second reading on. For 50, 20, 30 the top is 30 x 1.1 = 33,
// where counting the 50 would give 55. For 7, 7 it is 7.7, rounded to 8. X runs from 0 to the last
// reading without a margin: three readings 5 apart end at 10.
TEST(ChartViews, ShowAllPointsLeavesTheFirstReadingOutOfTheYRange)
{
    const struct {
        std::vector<int> readings;
        Range axes;
    } cases[] = {
        {{50, 20, 30}, {0, 10, 0, 33}},
        {{-10, -20, -5}, {0, 10, -18, 0}},
        {{5}, {0, 0, 0, 0}}, // one reading: empty ranges that still draw
        {{7, 7}, {0, 5, 0, 8}},
    };
    for (const auto &c : cases) {
        // A new host for each case, so that no readings or axis limits carry over from the one
        // before.
        ChartTestHost host;
        PlotEvery(host, c.readings, 5.0f);
        ShowAllPoints();
        const Range axes = Axes(host);
        EXPECT_EQ(axes.xMin, c.axes.xMin);
        EXPECT_EQ(axes.xMax, c.axes.xMax);
        EXPECT_EQ(axes.yMin, c.axes.yMin) << c.readings.size() << " readings";
        EXPECT_EQ(axes.yMax, c.axes.yMax) << c.readings.size() << " readings";
        // Matters most for the single reading, whose ranges are 0 to 0 on both axes: drawing them
        // must not throw.
        EXPECT_NO_THROW(host.Chart().RedrawNow());
        EXPECT_FALSE(host.Chart().ChartRedrawDeferred());
    }
}

// Here the first reading counts and the limits get a margin of a tenth. For 50, 20, 30 at 5 apart:
// X ends at 10 x 1.1 = 11, Y runs from 20 x 0.9 = 18 to 50 x 1.1 = 55. Rounding can close the
// range, as 3.6 and 4.4 both give 4. Below zero the factors turn it round: -10 gives a minimum of
// -9 and a maximum of -11, and that must still draw.
TEST(ChartViews, RebuildChartViewSetsTheAxesFromTheFirst300Readings)
{
    const struct {
        const char *what;
        std::vector<int> readings;
        float interval;
        Range axes;
    } cases[] = {
        {"three readings", {50, 20, 30}, 5.0f, {0, 11, 18, 55}},
        {"no readings", {}, 1.0f, {0, 100, 0, 105}},
        {"one reading", {40}, 1.0f, {0, 0, 36, 44}},
        {"all equal", {4, 4, 4}, 1.0f, {0, 2, 4, 4}},
        {"all equal below zero", {-10, -10}, 1.0f, {0, 1, -9, -11}},
    };
    for (const auto &c : cases) {
        ChartTestHost host;
        PlotEvery(host, c.readings, c.interval);
        RebuildChartView();
        const Range axes = Axes(host);
        EXPECT_EQ(axes.xMin, c.axes.xMin) << c.what;
        EXPECT_EQ(axes.xMax, c.axes.xMax) << c.what;
        EXPECT_EQ(axes.yMin, c.axes.yMin) << c.what;
        EXPECT_EQ(axes.yMax, c.axes.yMax) << c.what;
        EXPECT_NO_THROW(host.Chart().RedrawNow()) << c.what;
    }
    ChartTestHost host;
    // 400 readings reach X = 399, which would give 439 if all of them counted. Only the first 300,
    // ending at X = 299, may set the axis.
    host.PlotMany(400, 20, 1.0f);
    RebuildChartView();
    EXPECT_EQ(host.Chart().AxisMax(ChartAxis::X), 329.0) << "299 x 1.1 = 328.9, rounded";
    // The second point of the high limit line lies a fifth of the axis beyond its right end, at
    // 329 + 65.8 = 394.8, so it has to be moved whenever the view changes.
    EXPECT_DOUBLE_EQ(host.Chart().X(2, 2), 329 + 0.2 * 329) << "the limit lines span the new view";
}

TEST(ChartViews, PresetsSetTheirColoursAndNothingElse)
{
    ChartTestHost host;
    ChartComponent &chart = host.Chart();
    // Taken before any preset is applied and compared after each one, so a preset that touched the
    // pattern or the width would show.
    const LinePattern gridPattern = chart.AxisGridLinePattern(ChartAxis::Y);
    const int limitWidth = chart.SeriesLineWidth(2);
    for (const auto &c : PresetCommands) {
        c.apply();
        EXPECT_EQ(chart.ChartAreaBackground(), c.preset->chartArea);
        EXPECT_EQ(chart.PlotAreaBackground(), c.preset->plotArea);
        EXPECT_EQ(chart.AxisLineColour(ChartAxis::X), c.preset->axisLines);
        EXPECT_EQ(chart.AxisLineColour(ChartAxis::Y), c.preset->axisLines);
        EXPECT_EQ(chart.AxisGridLineColour(ChartAxis::X), c.preset->gridLines);
        EXPECT_EQ(chart.AxisGridLineColour(ChartAxis::Y), c.preset->gridLines);
        EXPECT_EQ(chart.SeriesLineColour(1), c.preset->readings);
        EXPECT_EQ(chart.SeriesLineColour(2), c.preset->highLimit);
        EXPECT_EQ(chart.SeriesLineColour(3), c.preset->lowLimit);
        EXPECT_EQ(chart.AxisGridLinePattern(ChartAxis::Y), gridPattern);
        EXPECT_EQ(chart.SeriesLineWidth(2), limitWidth);
    }
    // The loop compares the chart with the presets themselves and would pass whatever colours they
    // held. These literals pin one colour of each preset.
    EXPECT_EQ(ChartAppearance::Standard.chartArea, QColor(173, 216, 230));
    EXPECT_EQ(ChartAppearance::Scope.plotArea, QColor(0, 147, 0));
    EXPECT_EQ(ChartAppearance::Plain.readings, QColor(255, 0, 0));
}

TEST(ChartViews, LimitLinesStandOutOnEveryPresetAndApartFromTheReadings)
{
    ChartTestHost host;
    ChartComponent &chart = host.Chart();
    for (const auto &c : PresetCommands) {
        // Names the plotting region's colour as #rrggbb in a failure, which tells the presets
        // apart.
        SCOPED_TRACE(c.preset->plotArea.name().toStdString());
        c.apply();
        // Series 2 is the high limit line and series 3 the low one.
        for (int series : {2, 3}) {
            const QColor line = chart.SeriesLineColour(series);
            EXPECT_GE(ContrastRatio(line, c.preset->plotArea), 3.0) << "series " << series;
            EXPECT_NE(line, c.preset->readings);
            EXPECT_NE(line, c.preset->gridLines);
        }
        EXPECT_NE(chart.SeriesLineColour(2), chart.SeriesLineColour(3));
        EXPECT_NE(chart.SeriesLinePattern(2), LinePattern::Solid) << "dashed, unlike the readings";
    }
}

TEST(ChartViews, OnTheOscilloscopeTheDrawnLimitLinesStandOutFromItsGreen)
{
    ChartTestHost host;
    ApplyScopeAppearance();
    // The markers have to be shown and the chart redrawn before the image is taken, or the limit
    // lines would be missing from it.
    ShowLimitMarkers();
    host.Chart().RedrawNow();
    const QImage image = host.Widget().toPixmap().toImage();
    const QRect region = host.Widget().axisRect()->rect();
    const QColor green = ChartAppearance::Scope.plotArea;
    // Between the grid lines, clear of both limit lines.
    const QPoint clear(qRound(host.Widget().xAxis->coordToPixel(10)), qRound(host.Widget().yAxis->coordToPixel(110)));
    // Everything below measures contrast against this green, so the test stops here if the
    // background is another colour.
    ASSERT_EQ(image.pixelColor(clear), green) << "the plotting region shows the preset's green";
    // The axis values at which the high and the low limit line are drawn.
    for (const double limit : {100.0, 60.0}) {
        SCOPED_TRACE(limit);
        const int y = qRound(host.Widget().yAxis->coordToPixel(limit));
        // A dashed line two pixels wide: its best row of the three around it.
        int best = 0;
        // Rounding to whole pixels can put y just beside the line, so its neighbours are tried
        // too. The best row is taken, not the sum, because a line two pixels wide would count its
        // dashes twice.
        for (int row = y - 1; row <= y + 1; ++row)
            best = std::max(best, StandingOutAt(image, region, row, green));
        // The gaps between the dashes keep the count below the full width. In a region 600 pixels
        // wide, 200 columns have to stand out.
        EXPECT_GE(best, region.width() / 3);
    }
}

// Choosing an unchecked item checks it alone and applies its preset. Choosing SCOPE or PLAIN while
// it is checked goes back to STANDARD, so one item is checked after every step.
TEST(ChartViews, AppearanceItemsBehaveAsAChoiceWithStandardAsFallback)
{
    ChartTestHost host;
    // Reads all three check marks together, so each comparison also proves that the other two
    // items are off.
    auto checks = [&] {
        return std::tuple(host.IsMenuChecked(ChartMenuItem::StandardChart),
                          host.IsMenuChecked(ChartMenuItem::ScopeChart), host.IsMenuChecked(ChartMenuItem::PlainChart));
    };
    ChartCommands::SelectScopeChart();
    EXPECT_EQ(checks(), std::tuple(false, true, false));
    EXPECT_EQ(host.Chart().PlotAreaBackground(), ChartAppearance::Scope.plotArea);
    ChartCommands::SelectScopeChart();
    EXPECT_EQ(checks(), std::tuple(true, false, false));
    EXPECT_EQ(host.Chart().ChartAreaBackground(), ChartAppearance::Standard.chartArea);
    EXPECT_EQ(host.Chart().SeriesLineColour(1), ChartAppearance::Standard.readings);

    ChartCommands::SelectPlainChart();
    EXPECT_EQ(checks(), std::tuple(false, false, true));
    EXPECT_EQ(host.Chart().SeriesLineColour(1), ChartAppearance::Plain.readings);
    ChartCommands::SelectScopeChart();
    EXPECT_EQ(checks(), std::tuple(false, true, false));
    ChartCommands::SelectPlainChart();
    EXPECT_EQ(checks(), std::tuple(false, false, true));
    ChartCommands::SelectPlainChart();
    EXPECT_EQ(checks(), std::tuple(true, false, false));
    EXPECT_EQ(host.Chart().PlotAreaBackground(), ChartAppearance::Standard.plotArea);

    // STANDARD while checked does nothing.
    host.Chart().SetChartAreaBackground(QColor(1, 2, 3));
    ChartCommands::SelectStandardChart();
    EXPECT_EQ(host.Chart().ChartAreaBackground(), QColor(1, 2, 3));
}

TEST(ChartViews, APresetIsDrawnOnce)
{
    ChartTestHost host;
    // Attached once the host is built and before the preset is applied, so the count belongs to
    // the preset. It changes several colours, and one whole redraw has to cover them all.
    ChartRedraws redraws(host.Widget());
    ApplyScopeAppearance();
    redraws.DrawDue();
    EXPECT_EQ(redraws.Whole(), 1);
}
