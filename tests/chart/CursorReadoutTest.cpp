// SPDX-License-Identifier: GPL-3.0-or-later
// The temperature under the chart cursor and the axis limits kept around a drag zoom, on the real chart.
#include "chart/CursorReadout.h"

#include <gtest/gtest.h>

#include "ChartTestHost.h"
#include "platform/ChartComponent.h"

using GraphingFunctions::GetCursorTemperature;

namespace {

class CursorReadoutTest : public ::testing::Test {
protected:
    ChartComponent &Chart() { return host.Chart(); }

    // Series 1 holds exactly these readings, followed by the open slot.
    void PutReadings(std::initializer_list<std::pair<double, double>> readings)
    {
        Chart().SetPointCount(1, static_cast<int>(readings.size()) + 1);
        int i = 1;
        for (const auto &[x, y] : readings) {
            Chart().SetX(1, i, x);
            Chart().SetY(1, i, y);
            ++i;
        }
    }
    void SetXAxis(double min, double max)
    {
        Chart().SetAxisMin(ChartAxis::X, min);
        Chart().SetAxisMax(ChartAxis::X, max);
    }

    ChartTestHost host;
};

struct ReadoutCase {
    double x;
    const char *text;
    bool found;
};

void ExpectReadouts(std::initializer_list<ReadoutCase> cases)
{
    for (const ReadoutCase &c : cases) {
        bool found = false;
        EXPECT_EQ(GetCursorTemperature(c.x, found), QString::fromLatin1(c.text)) << "x = " << c.x;
        EXPECT_EQ(found, c.found) << "x = " << c.x;
    }
}

} // namespace

TEST_F(CursorReadoutTest, ReadingsInterpolatedAndEdges)
{
    PutReadings({{0, 10}, {5, 20}, {10, 30}, {15, 25}});
    SetXAxis(0, 100);
    ExpectReadouts({
        {0, "10.00", false},  // the first reading, found stays clear
        {5, "20.00", true},   // on a reading
        {2.5, "15.00", true}, // halfway between 10 and 20
        {7.5, "25.00", true},
        {12.5, "27.50", true},
        {1, "12.00", true},
        {15, "25.00", true},       // the last reading itself
        {15.01, "NO DATA", false}, // between the last reading and the axis maximum
        {100, "NO DATA", false},   // on the axis maximum: on the chart, but no readings
        {100.01, "OFF CHART", false},
        {-0.01, "OFF CHART", false},
    });
}

TEST_F(CursorReadoutTest, PointerOnAndBeyondTheAxisLimits)
{
    PutReadings({{0, 10}, {5, 20}, {10, 30}, {15, 25}});
    SetXAxis(2, 8);
    ExpectReadouts({
        {8, "26.00", true}, // exactly on the maximum counts as on the chart
        {2, "14.00", true}, // and on the minimum
        {8.001, "OFF CHART", false},
        {1.999, "OFF CHART", false},
        {0, "10.00", false}, // X = 0 is read before any limit test
    });
}

TEST_F(CursorReadoutTest, NoReadingsGiveNoData)
{
    SetXAxis(0, 100);
    ASSERT_EQ(Chart().PointCount(1), 1);
    ExpectReadouts({
        {3, "NO DATA", false},
        {100, "NO DATA", false},
        // The open slot holds no temperature, not even at X = 0.
        {0, "NO DATA", false},
        {101, "OFF CHART", false},
    });
}

TEST_F(CursorReadoutTest, AxisReachingBelowTheFirstReading)
{
    PutReadings({{0, 10}, {5, 20}});
    SetXAxis(-10, 10);
    ExpectReadouts({{-5, "NO DATA", false}, {-10, "NO DATA", false}, {2.5, "15.00", true}});
}

TEST_F(CursorReadoutTest, ABreakInTheLineReadsNoDataAcrossItAndTheReadingsEitherSide)
{
    // A break after the reading at 5, where readings are missing.
    PutReadings({{0, 10}, {5, 20}, {5, ChartHoleValue}, {10, 30}, {15, 40}});
    SetXAxis(0, 100);
    ExpectReadouts({{2.5, "15.00", true},
                    {5, "20.00", true},
                    {7.5, "NO DATA", false},
                    {10, "NO DATA", false},
                    {12.5, "35.00", true}});
}

TEST_F(CursorReadoutTest, EqualTimesUseTheFirstReadingNotBelowThePointer)
{
    // Two readings at X = 5: the search stops at the first of them.
    PutReadings({{0, 10}, {5, 20}, {5, 40}, {10, 30}});
    SetXAxis(0, 100);
    ExpectReadouts({{5, "20.00", true}, {4, "18.00", true}, {6, "38.00", true}});
}

TEST_F(CursorReadoutTest, TimesGoingBackAreWalkedFromTheFirstReading)
{
    // X runs back once (a hand-made plot): the walk stops at reading 2, the
    // first whose X is not below the pointer, as it always has.
    PutReadings({{0, 10}, {8, 50}, {4, 30}, {12, 70}});
    SetXAxis(0, 100);
    ASSERT_FALSE(Chart().XAscendingUpTo(1, 4));
    ExpectReadouts({{6, "40.00", true}, {10, "60.00", true}});
}

TEST_F(CursorReadoutTest, MillionReadingsFindTheSameReadings)
{
    constexpr int count = 1000000;
    Chart().SetPointCount(1, count + 1);
    for (int i = 1; i <= count; ++i) {
        Chart().SetX(1, i, (i - 1) * 0.5);
        Chart().SetY(1, i, (i % 2) ? 20.0 : 30.0);
    }
    SetXAxis(0, count);
    // Reading 700001 is at X = 350000 with 20; the next at 350000.5 with 30.
    ExpectReadouts({{350000.25, "25.00", true},
                    {350000, "20.00", true},
                    {499999.5, "30.00", true},
                    {499999.75, "NO DATA", false}});
}

TEST_F(CursorReadoutTest, SavedLimitsShowWhetherAZoomChangedAny)
{
    Chart().SetAxisMin(ChartAxis::X, 0);
    Chart().SetAxisMax(ChartAxis::X, 100);
    Chart().SetAxisMin(ChartAxis::Y, 0);
    Chart().SetAxisMax(ChartAxis::Y, 120);
    GraphingFunctions::SaveAxisLimits();
    EXPECT_DOUBLE_EQ(GraphingFunctions::SavedXAxisMax, 100);
    EXPECT_DOUBLE_EQ(GraphingFunctions::SavedYAxisMax, 120);
    EXPECT_FALSE(GraphingFunctions::AxisLimitsChanged());

    // Each limit on its own counts, compared exactly.
    const int axes[] = {ChartAxis::X, ChartAxis::Y};
    for (const int axis : axes) {
        for (const bool max : {false, true}) {
            const double before = max ? Chart().AxisMax(axis) : Chart().AxisMin(axis);
            const double nudged = before + 1e-9;
            if (max)
                Chart().SetAxisMax(axis, nudged);
            else
                Chart().SetAxisMin(axis, nudged);
            EXPECT_TRUE(GraphingFunctions::AxisLimitsChanged()) << axis << (max ? " max" : " min");
            if (max)
                Chart().SetAxisMax(axis, before);
            else
                Chart().SetAxisMin(axis, before);
            EXPECT_FALSE(GraphingFunctions::AxisLimitsChanged());
        }
    }
}
