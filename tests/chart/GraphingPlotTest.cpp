// SPDX-License-Identifier: GPL-3.0-or-later
// Plotting a reading: placement on the time axis, the moving and widening window, Y auto-scaling.
#include "chart/GraphingFunctions.h"

#include <gtest/gtest.h>

#include "ChartTestHost.h"
#include "RecordingPanel.h"
#include "settings/SettingsEntries.h"
#include "support/ChartRedraws.h"

using namespace GraphingFunctions;

namespace {

struct Window {
    double min, max;
};

Window XWindow(ChartTestHost &host)
{
    return {host.Chart().AxisMin(ChartAxis::X), host.Chart().AxisMax(ChartAxis::X)};
}

// Moves the bounds without touching the limit lines; those follow when the plotting itself changes
// the window.
void SetXWindow(ChartTestHost &host, double min, double max)
{
    host.Chart().SetAxisMin(ChartAxis::X, min);
    host.Chart().SetAxisMax(ChartAxis::X, max);
}

} // namespace

// The interval of 7 seconds has no effect yet, as there is no earlier reading to measure from.
// Placing it at 7 would shift the whole curve to the right.
TEST(PlotReading, TheFirstReadingGoesToZeroWithoutUsingTheInterval)
{
    ChartTestHost host;
    PlotReading(25, host.PlotOptionsFor(7.0f));
    EXPECT_EQ(host.Readings(), (std::vector<std::pair<double, double>>{{0, 25}}));
    EXPECT_EQ(host.Chart().PointCount(1), 2);
    EXPECT_EQ(host.Chart().X(1, 2), ChartHoleValue) << "the open slot";
}

// The interval comes in seconds and is divided into the unit of the axis: 60 for index 1, 3600 for
// 2, 86400 for 3. The result is a float, which is why the expected steps are cast before they are
// compared.
TEST(PlotReading, TheIntervalIsConvertedIntoTheTimeUnitForEveryReading)
{
    const struct {
        int16_t unit;
        float expectedStep;
    } cases[] = {
        {0, 5.0f},
        {1, static_cast<float>(5.0 / 60.0)},
        {2, static_cast<float>(5.0 / 3600.0)},
        {3, static_cast<float>(5.0 / 86400.0)},
        {7, 5.0f}, // an unknown unit leaves it
    };
    for (const auto &c : cases) {
        ChartTestHost host;
        TimeUnitsIndex = c.unit;
        host.Plot({25});
        // The same options serve both readings. If the converted interval were written back, the
        // second step in minutes would be divided by 60 again.
        const PlotOptions options = host.PlotOptionsFor(5.0f);
        PlotReading(26, options);
        PlotReading(27, options);
        const double step = static_cast<double>(c.expectedStep);
        EXPECT_EQ(host.Readings(), (std::vector<std::pair<double, double>>{{0, 25}, {step, 26}, {step + step, 27}}))
            << "unit " << c.unit << ": the same step each time";
        EXPECT_EQ(options.intervalSeconds, 5.0f);
    }
    // The unit index is shared by all tests, so it is put back for those that follow.
    TimeUnitsIndex = 0;
}

// An interval that is absent, not merely 0, stops the plotting before it changes points or
// refreshes a dialog. This holds for the first reading too, although that one makes no use of the
// interval's length.
TEST(PlotReading, NothingIsPlottedWithoutAnInterval)
{
    ChartTestHost host;
    host.Plot({25, 26});
    RecordingPanel panel;
    PlotOptions options = host.PlotOptionsFor(5.0f);
    options.intervalSeconds.reset();
    PlotReading(27, options);
    EXPECT_EQ(host.Readings(), (std::vector<std::pair<double, double>>{{0, 25}, {1, 26}}));
    EXPECT_EQ(host.Chart().PointCount(1), 3);
    EXPECT_EQ(panel.updates, 0);

    ChartTestHost empty;
    PlotReading(25, options);
    EXPECT_FALSE(ChartHasPoints()) << "not even a first reading";
}

// Before a reading is placed, the last X is compared with the upper bound. The 101st reading lands
// on 100 and moves nothing; the 102nd finds 100 at the edge, shifts the window to 100..200 and
// goes to 101.
TEST(PlotReading, StripChartMovesTheWindowOnWhenTheReadingsReachItsEdge)
{
    ChartTestHost host;
    host.SetMenuChecked(ChartMenuItem::RealTimeGraphOn, true);
    SetXWindow(host, 0, 100);
    host.PlotMany(101, 20, 1.0f); // the last at X = 100
    EXPECT_EQ(XWindow(host).max, 100.0);
    host.Plot({21});
    EXPECT_EQ(XWindow(host).min, 100.0);
    EXPECT_EQ(XWindow(host).max, 200.0);
    EXPECT_EQ(host.Readings().back(), (std::pair<double, double>{101, 21}));
    // The limit lines follow the window.
    EXPECT_EQ(host.Chart().X(2, 1), 80.0);
    EXPECT_EQ(host.Chart().X(2, 2), 240.0);
}

// Plotting only marks the chart as due for drawing. A moved window asks for the whole chart, a
// reading inside it for the curve alone.
TEST(PlotReading, EachReadingIsDrawnAfterItsHandlerAndOnlyAMovedWindowRedrawsTheAxes)
{
    ChartTestHost host;
    host.SetMenuChecked(ChartMenuItem::RealTimeGraphOn, true);
    SetXWindow(host, 0, 100);
    host.PlotMany(50, 20, 1.0f);
    ChartRedraws redraws(host.Widget());
    host.Plot({21, 22});
    EXPECT_EQ(redraws.ReadingsDrawn(), 0) << "nothing is drawn while readings are handled";
    redraws.DrawDue();
    // Two readings share one drawing, because both were handled before it came due.
    EXPECT_EQ(redraws.ReadingsDrawn(), 1);
    EXPECT_EQ(redraws.Whole(), 0) << "readings inside the window leave axes, grid and limit lines as drawn";

    // 50, 2 and 49 readings make 101, one unit apart from 0, so the next one is the first to find
    // the edge reached.
    host.PlotMany(49, 20, 1.0f); // the last at X = 100
    redraws.Restart();
    host.Plot({23}); // beyond the edge: the window moves on
    EXPECT_EQ(XWindow(host).min, 100.0);
    EXPECT_EQ(redraws.Whole(), 0) << "the scroll draws nothing by itself";
    redraws.DrawDue();
    EXPECT_EQ(redraws.Whole(), 1);
}

TEST(PlotReading, AutoCompressDoublesTheWindowThenNarrowsItTo300Readings)
{
    ChartTestHost host;
    host.SetMenuChecked(ChartMenuItem::AutoCompressed, true);
    SetXWindow(host, 0, 100);
    // The readings column is a running total. At 202 the last X is 200, so 0..200 doubles to
    // 0..400. At 402 the edge 400 is reached: the maximum doubles to 800, the range 100..800 holds
    // the 300 readings from 101 to 400, and the minimum becomes 800 - 300 = 500.
    const struct {
        int readings;
        Window window;
    } steps[] = {{101, {0, 100}},   {102, {0, 200}},   {201, {0, 200}}, {202, {0, 400}},
                 {300, {0, 400}},   {301, {100, 400}}, // 300 readings in view: narrowed to 300 spacings
                 {401, {100, 400}}, {402, {500, 800}}};
    int plotted = 0;
    for (const auto &step : steps) {
        // Plots just the difference to the previous total, as the readings carry on from step to
        // step.
        host.PlotMany(step.readings - plotted, 20, 1.0f);
        plotted = step.readings;
        EXPECT_EQ(XWindow(host).min, step.window.min) << "after " << plotted << " readings";
        EXPECT_EQ(XWindow(host).max, step.window.max) << "after " << plotted << " readings";
    }
    EXPECT_EQ(host.Readings().back().first, 401.0);
    host.PlotMany(5, 20, 1.0f);
    EXPECT_EQ(XWindow(host).min, 500.0) << "the readings stay out of view until X passes 500";
}

// The 300 readings from 0 to 299 fill the window when the next one arrives, so the minimum becomes
// 1000 - 300 * 1 = 700. The new reading at 300 is still stored, left of the visible range.
TEST(PlotReading, AWindowHolding300ReadingsIsNarrowedBeforeTheNextIsPlaced)
{
    ChartTestHost host;
    host.SetMenuChecked(ChartMenuItem::RealTimeGraphOn, true);
    SetXWindow(host, 0, 1000);
    host.PlotMany(300, 20, 1.0f);
    EXPECT_EQ(XWindow(host).min, 0.0);
    // Created after the first 300 readings, so that it counts just the updates of the last one.
    RecordingPanel panel;
    host.Plot({21});
    EXPECT_EQ(XWindow(host).min, 700.0);
    EXPECT_EQ(XWindow(host).max, 1000.0);
    EXPECT_EQ(host.Readings().back().first, 300.0);
    EXPECT_EQ(panel.updates, 2) << "once for the narrowed window, once for the reading";
}

// 30 seconds are 0.5 minutes. With a maximum of 2 the last X of 1.5 rounds to 2 and already counts
// as reaching the edge. With a maximum of 3 the 2.5 rounds down to 2, so the window waits until
// 3.0. It then starts at the last reading and keeps its width.
TEST(PlotReading, MinutesCompareTheLastXRoundedHalfToEven)
{
    const struct {
        double xMax;
        double movedAfterX; // the reading whose successor moves the window
        Window moved;
    } cases[] = {{2.0, 1.5, {1.5, 3.5}}, {3.0, 3.0, {3.0, 6.0}}};
    for (const auto &c : cases) {
        ChartTestHost host;
        host.SetMenuChecked(ChartMenuItem::RealTimeGraphOn, true);
        host.SetMenuChecked(ChartMenuItem::SenseTemperature, true);
        // The unit is needed in two places: the scroll reads the settings entry, the conversion of
        // the interval uses the index. Setting one alone would give mixed behaviour.
        Settings::SetText(SettingsEntry::TimeUnits, QStringLiteral("1"));
        TimeUnitsIndex = 1;
        SetXWindow(host, 0, c.xMax);
        host.Plot({20}, 30.0f);
        // Plots up to the last reading that must leave the window alone; the one after the loop
        // has to move it.
        while (host.Readings().back().first < c.movedAfterX) {
            host.Plot({20}, 30.0f);
            ASSERT_EQ(XWindow(host).min, 0.0) << "moved too early, at " << host.Readings().back().first;
        }
        host.Plot({21}, 30.0f);
        EXPECT_EQ(XWindow(host).min, c.moved.min) << "window 0.." << c.xMax;
        EXPECT_EQ(XWindow(host).max, c.moved.max) << "window 0.." << c.xMax;
        EXPECT_EQ(host.Readings().back().first, c.movedAfterX + 0.5);
        TimeUnitsIndex = 0;
    }
}

// Doubling gives 0..200, and moving on by that width gives 200..400. In the other order the result
// would be 100..400.
TEST(PlotReading, BothModesDoubleFirstThenMoveByTheNewWidth)
{
    ChartTestHost host;
    host.SetMenuChecked(ChartMenuItem::RealTimeGraphOn, true);
    host.SetMenuChecked(ChartMenuItem::AutoCompressed, true);
    SetXWindow(host, 0, 100);
    host.PlotMany(102, 20, 1.0f);
    EXPECT_EQ(XWindow(host).min, 200.0);
    EXPECT_EQ(XWindow(host).max, 400.0);
}

// Without either mode the readings go on being stored beyond the right edge, and a wider window
// set later can show them.
TEST(PlotReading, NeitherModeLetsReadingsRunOffTheRight)
{
    ChartTestHost host;
    SetXWindow(host, 0, 100);
    host.PlotMany(150, 20, 1.0f);
    EXPECT_EQ(XWindow(host).min, 0.0);
    EXPECT_EQ(XWindow(host).max, 100.0);
    EXPECT_EQ(host.Readings().back().first, 149.0);
}

// A new highest reading sets the upper bound to 1.1 times its value: 20 gives 22, 30 gives 33.
// This replaces the old maximum of 100 even though 20 would have fitted. A reading between the
// extremes seen so far, like the last 25, changes nothing.
TEST(PlotReading, AutoScaleStretchesYToReadingsAboveAndBelowTheSeen)
{
    ChartTestHost host;
    host.SetMenuChecked(ChartMenuItem::AutoScaleYAxis, true);
    host.Chart().SetAxisMin(ChartAxis::Y, 0);
    host.Chart().SetAxisMax(ChartAxis::Y, 100);
    const struct {
        int reading;
        double yMin, yMax;
    } steps[] = {{20, 0, 22}, {30, 0, 33}, {-20, -18, 33}, {25, -18, 33}};
    for (const auto &step : steps) {
        host.Plot({step.reading});
        EXPECT_EQ(host.Chart().AxisMin(ChartAxis::Y), step.yMin) << "after " << step.reading;
        EXPECT_EQ(host.Chart().AxisMax(ChartAxis::Y), step.yMax) << "after " << step.reading;
    }
    // The extremes keep the readings themselves, without the factor applied to the axis.
    EXPECT_EQ(AutoScaleMaxTemp, 30.0);
    EXPECT_EQ(AutoScaleMinTemp, -20.0);
}

TEST(PlotReading, WithoutAutoScaleAReadingAboveTheAxisIsStoredAndTheAxesStay)
{
    ChartTestHost host;
    host.Chart().SetAxisMax(ChartAxis::Y, 100);
    // The reading of 150 is neither cut to the axis maximum nor left out.
    host.Plot({20, 150});
    EXPECT_EQ(host.Readings().back(), (std::pair<double, double>{1, 150}));
    EXPECT_EQ(host.Chart().AxisMax(ChartAxis::Y), 100.0);
}

// The first reading takes a path of its own without a refresh. Later ones refresh the dialog once
// each, as long as the window is not narrowed as well.
TEST(PlotReading, AnOpenDialogIsRefreshedAfterEveryReadingButTheFirst)
{
    ChartTestHost host;
    RecordingPanel panel;
    host.Plot({20});
    EXPECT_EQ(panel.updates, 0);
    host.Plot({21, 22});
    EXPECT_EQ(panel.updates, 2);
}

// A break is a point at the last X whose Y is the hole. The second call finds the break already
// there and adds none. As the break keeps X = 5, the next reading still lands one interval on, at
// 10.
TEST(PlotBreak, TheLineBreaksAtTheLastReadingOnceAndTheNextGoesOnAlongTheAxis)
{
    ChartTestHost host;
    PlotBreak();
    EXPECT_EQ(host.Chart().PointCount(1), 1) << "an empty chart has nothing to break";
    host.Plot({25, 26}, 5.0f);
    const PlotOptions options = host.PlotOptionsFor(5.0f);
    PlotBreak();
    PlotBreak();
    PlotReading(27, options);
    EXPECT_EQ(host.Readings(),
              (std::vector<std::pair<double, double>>{{0, 25}, {5, 26}, {5, ChartHoleValue}, {10, 27}}));
    // The break's hole is in Y and the open slot's is in X, so the two can't be mistaken for each
    // other.
    EXPECT_EQ(host.Chart().X(1, host.Chart().PointCount(1)), ChartHoleValue) << "the open slot";
}
