// SPDX-License-Identifier: GPL-3.0-or-later
// Axis ranges and scrolling: scroll routines, the 300-reading window, the Fit routines, limit lines.
#include "chart/GraphingFunctions.h"

#include <QApplication>

#include <random>

#include <gtest/gtest.h>

#include "ChartTestHost.h"
#include "platform/Failure.h"
#include "platform/NumberRules.h"
#include "support/ChartRedraws.h"
#include "settings/SettingsEntries.h"

using namespace GraphingFunctions;

namespace {

// Sets the bounds directly, without going through a scroll routine, so a test decides itself when
// the limit lines are drawn again.
void SetAxis(ChartTestHost &host, int axis, double min, double max)
{
    host.Chart().SetAxisMin(axis, min);
    host.Chart().SetAxisMax(axis, max);
}

// Readings at the given X values, written as the plotting writes them.
void PlaceReadings(ChartTestHost &host, const std::vector<double> &xs)
{
    ChartComponent &chart = host.Chart();
    // Starts over with a single point whose X is the hole, the state of an empty chart, so a
    // second call on the same host drops the earlier readings.
    chart.SetPointCount(1, 1);
    chart.SetX(1, 1, ChartHoleValue);
    for (size_t i = 0; i < xs.size(); ++i) {
        // Chart points count from 1, the vector from 0.
        const int m = static_cast<int>(i) + 1;
        chart.SetX(1, m, xs[i]);
        chart.SetY(1, m, 20);
        // The count stays one above the number of readings, because the last point is the open
        // slot for the next one. Three readings give a count of 4.
        chart.SetPointCount(1, m + 1);
    }
}

// Multiplies instead of adding up, so rounding errors can't build up over hundreds of readings.
// Evenly(3, 0.5) gives 0, 0.5 and 1.
std::vector<double> Evenly(int count, double step)
{
    std::vector<double> xs;
    for (int i = 0; i < count; ++i)
        xs.push_back(i * step);
    return xs;
}

// The readings at the given X values (which must outlive them).
ReadingXs Readings(const std::vector<double> &xs, bool ascending)
{
    return ReadingXs(xs, ascending);
}

// The walk over the readings, step by step as the window rule reads.
bool WalkedRangeHoldsFullWindow(const std::vector<double> &xs, double lo, double hi)
{
    // Corresponds to the chart's point count, open slot included, so the last reading is number n
    // - 1.
    const int n = static_cast<int>(xs.size()) + 1;
    if (n == 1)
        return false;
    // Readings are rounded but the bounds are not: with a lower bound of 50.5, a reading at 50.5
    // rounds to 50 and does not count as beyond it.
    auto r = [&](int i) { return NumberRules::RoundHalfEven(xs.at(static_cast<size_t>(i - 1))); };
    int s = 1;
    // A lower bound of exactly 0 starts at the first reading. Any other bound starts at the first
    // reading strictly beyond it, so for 100..400 with steps of 1 the count begins at X = 101.
    if (lo != 0.0) {
        // If no reading lies beyond the lower bound, the start falls back to the last reading;
        // 600..900 over 0..499 then counts 1.
        s = n - 1;
        for (int i = 1; i <= n - 1; ++i) {
            if (r(i) > lo) {
                s = i;
                break;
            }
        }
    }
    // The count stays 0 when the starting reading already lies beyond the upper bound, as for
    // 200..150.
    int c = 0;
    if (!(r(s) > hi)) {
        // Without a reading beyond the upper bound, everything from s to n - 1 counts, which is n
        // - s readings.
        c = n - s;
        for (int e = s + 1; e <= n - 1; ++e) {
            if (r(e) > hi) {
                // The first reading beyond the upper bound is counted too. For 0..100 with steps
                // of 1 that is X = 101, reading 102, so the count is 102 and not 101.
                c = e - s + 1;
                break;
            }
        }
    }
    return c >= 300;
}

} // namespace

// The lower bound stops at 0 while the upper one then stays where it was. So 50..150 becomes
// 0..150 and the window grows wider, whereas 300..400 moves to 200..300 with its width kept.
TEST(AxisScrolling, ScrollXBackMovesOneWidthLeftButNotBelowZero)
{
    const struct {
        double min, max, newMin, newMax;
    } cases[] = {{0, 100, 0, 100}, {50, 150, 0, 150}, {100, 200, 0, 100}, {300, 400, 200, 300}};
    for (const auto &c : cases) {
        ChartTestHost host;
        SetAxis(host, ChartAxis::X, c.min, c.max);
        ScrollXBack();
        EXPECT_EQ(host.Chart().AxisMin(ChartAxis::X), c.newMin) << c.min << ".." << c.max;
        EXPECT_EQ(host.Chart().AxisMax(ChartAxis::X), c.newMax) << c.min << ".." << c.max;
    }
}

// The jump to the last reading needs both sensing and a unit entry other than 0: with the last
// reading at 1.25, the window 0..1 becomes 1.25..2.25. In the other rows the last reading at 50
// has no influence, and 0..100 moves on to 100..200.
TEST(AxisScrolling, ScrollXForwardMovesOneWidthOrStartsAtTheLastReadingWhenSensingInOtherUnits)
{
    const struct {
        bool sensing;
        const char *unitEntry;
        double min, max, lastX, newMin, newMax;
    } cases[] = {
        {false, "0", 0, 100, 50, 100, 200},
        {true, "0", 0, 100, 50, 100, 200},
        {false, "1", 0, 100, 50, 100, 200},
        {true, "1", 0, 1, 1.25, 1.25, 2.25},
    };
    for (const auto &c : cases) {
        ChartTestHost host;
        // The scroll takes the unit from the settings entry, so the entry must be set before the
        // call.
        Settings::SetText(SettingsEntry::TimeUnits, QString::fromLatin1(c.unitEntry));
        PlaceReadings(host, {0, c.lastX});
        SetAxis(host, ChartAxis::X, c.min, c.max);
        ScrollXForward(c.sensing);
        EXPECT_EQ(host.Chart().AxisMin(ChartAxis::X), c.newMin) << c.sensing << " " << c.unitEntry;
        EXPECT_EQ(host.Chart().AxisMax(ChartAxis::X), c.newMax) << c.sensing << " " << c.unitEntry;
    }
}

TEST(AxisScrolling, CompressAndYScrollsAndTheirLimitLines)
{
    ChartTestHost host;
    SetAxis(host, ChartAxis::X, 20, 50);
    // Compressing doubles the upper bound, not the width: 20..50 becomes 20..100 instead of
    // 20..80. The limit lines are drawn again with it, from 20 * 0.8 = 16 to 100 * 1.2 = 120.
    CompressXAxis();
    EXPECT_EQ(host.Chart().AxisMin(ChartAxis::X), 20.0);
    EXPECT_EQ(host.Chart().AxisMax(ChartAxis::X), 100.0);
    EXPECT_EQ(host.Chart().X(2, 1), 16.0);
    EXPECT_EQ(host.Chart().X(3, 2), 120.0);

    SetAxis(host, ChartAxis::Y, 0, 100);
    ScrollYUp();
    EXPECT_EQ(host.Chart().AxisMin(ChartAxis::Y), 100.0);
    EXPECT_EQ(host.Chart().AxisMax(ChartAxis::Y), 200.0);
    // The first call returns from 100..200 to 0..100, the second goes below 0. Unlike the X
    // scroll, nothing stops the lower bound there.
    ScrollYDown();
    ScrollYDown();
    EXPECT_EQ(host.Chart().AxisMin(ChartAxis::Y), -100.0) << "the Y window may go below 0";
    EXPECT_EQ(host.Chart().AxisMax(ChartAxis::Y), 0.0);
}

TEST(AxisScrolling, BoundsPassThroughSinglePrecision)
{
    ChartTestHost host;
    SetAxis(host, ChartAxis::X, 0, 0.1);
    ScrollXForward(false);
    // The expected values are worked out in float and then widened. The double 0.1 would not
    // match, as the nearest float differs from it.
    EXPECT_EQ(host.Chart().AxisMin(ChartAxis::X), static_cast<double>(0.1f));
    EXPECT_EQ(host.Chart().AxisMax(ChartAxis::X), static_cast<double>(0.1f + 0.1f));
    SetAxis(host, ChartAxis::Y, 0.3, 0.7);
    ScrollYUp();
    EXPECT_EQ(host.Chart().AxisMin(ChartAxis::Y), static_cast<double>(0.7f));
    // The brackets follow the calculation: width first, then added to the old upper bound. In
    // float another grouping may round differently.
    EXPECT_EQ(host.Chart().AxisMax(ChartAxis::Y), static_cast<double>(0.7f + (0.7f - 0.3f)));
}

TEST(AxisScrolling, EachScrollRedrawsTheChartOnce)
{
    ChartTestHost host;
    ChartRedraws redraws(host.Widget());
    // The plus turns the lambda into a plain function pointer. Without it the list would mix types
    // and its element type could not be deduced.
    for (void (*scroll)() : {+[] { ScrollXForward(false); }, &ScrollXBack, &ScrollYUp, &ScrollYDown, &CompressXAxis}) {
        scroll();
        EXPECT_EQ(redraws.Whole(), 0) << "nothing drawn inside the scroll";
        // The scrolls only leave a redraw due; this carries it out, and several changes to axes
        // and limit lines must end in one drawing of the chart.
        redraws.DrawDue();
        EXPECT_EQ(redraws.Whole(), 1);
        EXPECT_FALSE(host.Chart().ChartRedrawDeferred());
        EXPECT_FALSE(host.Chart().DataRedrawDeferred());
        // The counts start afresh, since the next scroll is again expected to begin at 0.
        redraws.Restart();
    }
}

TEST(WindowRule, RangeHoldsFullWindowCountsReadingsAsTheWalkDoes)
{
    const struct {
        const char *what;
        int readings;
        double step, lo, hi;
        bool full;
    } cases[] = {
        {"300 readings in 0..299", 300, 1, 0, 299, true},
        {"299 readings in 0..299", 299, 1, 0, 299, false},
        {"0..100 of 500 counts 102", 500, 1, 0, 100, false},
        {"0..298 of 500 counts 300", 500, 1, 0, 298, true},
        {"0..297 of 500 counts 299", 500, 1, 0, 297, false},
        {"100..400 of 500", 500, 1, 100, 400, true},
        {"100..398 of 500 counts 299", 500, 1, 100, 398, false},
        {"lower bound beyond the readings", 500, 1, 600, 900, false},
        {"upper bound below the start", 500, 1, 200, 150, false},
        {"half steps, rounded halves to even", 700, 0.5, 50.5, 200.5, true},
        {"negative lower bound starts at the first", 400, 1, -50, 298, true},
        {"no readings", 0, 1, 0, 1000, false},
    };
    // The flag passed to Readings picks the method: ascending readings are searched, others are
    // walked through one by one. Both must reach the table's answer.
    for (const auto &c : cases) {
        const std::vector<double> xs = Evenly(c.readings, c.step);
        EXPECT_EQ(RangeHoldsFullWindow(Readings(xs, true), c.lo, c.hi), c.full) << c.what << " (search)";
        EXPECT_EQ(RangeHoldsFullWindow(Readings(xs, false), c.lo, c.hi), c.full) << c.what << " (walk)";
        // The reference is held to the same table, because the random comparison below has nothing
        // else to measure by.
        EXPECT_EQ(WalkedRangeHoldsFullWindow(xs, c.lo, c.hi), c.full) << c.what << " (reference)";
    }
}

TEST(WindowRule, TheSearchFindsWhatTheWalkFindsOnAnyData)
{
    // The fixed seed gives the same data in every run, so a failing round and range can be
    // reproduced.
    std::mt19937 random(7);
    for (int round = 0; round < 30; ++round) {
        std::vector<double> xs;
        double x = 0;
        // Between 250 and 749 readings, so some rounds can't fill a window of 300 at all. It also
        // keeps the two places swapped below inside the vector and apart.
        const int count = 250 + static_cast<int>(random() % 500);
        for (int i = 0; i < count; ++i) {
            xs.push_back(x);
            x += (random() % 4) * 0.5; // repeats and half steps
        }
        const bool ascending = round % 5 != 4;
        if (!ascending)
            std::swap(xs[10], xs[count - 10]); // X going back: only the walk may be used
        for (int probe = 0; probe < 40; ++probe) {
            // One probe in four uses exactly 0, which the rule treats as a case of its own. The
            // others run from -20 to 379.5 in half steps, so negative bounds and ties in rounding
            // occur.
            const double lo = probe % 4 == 0 ? 0.0 : static_cast<double>(random() % 800) / 2.0 - 20;
            const double hi = lo + static_cast<double>(random() % 900) / 2.0;
            ASSERT_EQ(RangeHoldsFullWindow(Readings(xs, ascending), lo, hi), WalkedRangeHoldsFullWindow(xs, lo, hi))
                << "round " << round << " range " << lo << ".." << hi;
        }
    }
}

// ReadingXs counts from 1 like the chart but leaves the open slot out. Whether its readings ascend
// is found from the X values themselves; a step back or a hole rules out the search, which relies
// on sorted values.
TEST(WindowRule, TheChartHandsOverItsReadingsWithoutTheOpenSlot)
{
    ChartTestHost host;
    EXPECT_EQ(ChartReadings(host.Chart()).Count(), 0) << "an empty chart";
    PlaceReadings(host, {0, 2.5, 4});
    const ReadingXs readings = ChartReadings(host.Chart());
    EXPECT_EQ(readings.Count(), 3);
    EXPECT_EQ(readings.X(1), 0.0);
    EXPECT_EQ(readings.X(3), 4.0);
    EXPECT_TRUE(readings.Ascending());
    PlaceReadings(host, {0, 5, 4});
    EXPECT_FALSE(ChartReadings(host.Chart()).Ascending()) << "X going back";
    PlaceReadings(host, {0, ChartHoleValue, 4});
    EXPECT_FALSE(ChartReadings(host.Chart()).Ascending()) << "a hole among the readings";
}

TEST(WindowRule, PointSpacingIsTheFirstStepRoundedToAWholeNumber)
{
    const struct {
        std::vector<double> xs;
        int16_t spacing;
    } cases[] = {{{}, 0}, {{0}, 0}, {{0, 0.4}, 0}, {{0, 2.5}, 2}, {{0, 3.5}, 4}, {{0, 1, 5}, 1}, {{0, 200}, 200}};
    for (const auto &c : cases)
        EXPECT_EQ(GetPointSpacing(Readings(c.xs, true)), c.spacing) << c.xs.size() << " readings";
    const std::vector<double> wide{0, 40000};
    // 40000 exceeds the largest int16_t, 32767; it must raise a Failure instead of wrapping round
    // to a negative spacing.
    EXPECT_THROW(GetPointSpacing(Readings(wide, true)), Failure) << "beyond a 16-bit whole number";
}

// A window is 300 spacings wide. With spacing 1 and 5..1000 the minimum becomes 1000 - 300 = 700,
// or the maximum 5 + 300 = 305. A minimum that would fall below 0 is set to 0.
TEST(WindowRule, FitRoutinesSetOneBoundFromTheOther)
{
    const struct {
        int16_t spacing;
        double lo, hi;
        double fittedLo, fittedHi;
    } cases[] = {
        {1, 0, 200, 0, 300}, // 200 - 300 is negative
        {1, 5, 1000, 700, 305},
        {2, 10, 50, 0, 610},
        {1, 0.46, 400.46, 100.5, 300.5}, // one decimal at most
        {200, 0, 70000, 10000, 60000},   // the window's width beyond 16 bits
        {0, 3, 9, 3, 9},                 // spacing 0 changes nothing
    };
    for (const auto &c : cases) {
        // Both routines start from the original bounds, so neither result feeds into the other.
        EXPECT_DOUBLE_EQ(FitXMinToWindow(c.lo, c.hi, c.spacing), c.fittedLo) << c.lo << ".." << c.hi;
        EXPECT_DOUBLE_EQ(FitXMaxToWindow(c.lo, c.hi, c.spacing), c.fittedHi) << c.lo << ".." << c.hi;
    }
}

// The 20 percent are taken from the bound itself, not from the width. 1.5 rounds to 2 and gives 2
// * 0.8 = 1.6; 99.5 rounds to 100 and gives 120. A lower bound that rounds to 0 stays at 0.
TEST(LimitLines, ReachTwentyPercentBeyondTheRoundedBounds)
{
    const struct {
        double min, max, from, to;
    } cases[] = {{0, 100, 0, 120}, {50, 150, 40, 180}, {0.5, 10.5, 0, 12}, {1.5, 99.5, 1.6, 120}};
    for (const auto &c : cases) {
        ChartTestHost host;
        Settings::SetText(SettingsEntry::HighAlarm, QStringLiteral("95"));
        Settings::SetText(SettingsEntry::LowAlarm, QStringLiteral("-5.5"));
        SetAxis(host, ChartAxis::X, c.min, c.max);
        DrawLimitLines();
        ChartComponent &chart = host.Chart();
        // A limit line is just its two end points; unlike the readings' series it has no open
        // slot.
        EXPECT_EQ(chart.PointCount(2), 2);
        EXPECT_DOUBLE_EQ(chart.X(2, 1), c.from) << c.min << ".." << c.max;
        EXPECT_DOUBLE_EQ(chart.X(2, 2), c.to) << c.min << ".." << c.max;
        EXPECT_DOUBLE_EQ(chart.X(3, 1), c.from);
        EXPECT_DOUBLE_EQ(chart.X(3, 2), c.to);
        EXPECT_EQ(chart.Y(2, 1), 95.0);
        EXPECT_EQ(chart.Y(2, 2), 95.0);
        EXPECT_EQ(chart.Y(3, 1), -5.5);
        EXPECT_EQ(chart.Y(3, 2), -5.5);
    }
}

// Drawing the limit lines rewrites their points and leaves their visibility alone. Scrolling draws
// them too, so otherwise lines the user has hidden would come back with the next scroll.
TEST(LimitLines, KeepTheirVisibility)
{
    ChartTestHost host;
    HideLimitMarkers();
    DrawLimitLines();
    EXPECT_FALSE(host.Chart().SeriesShown(2));
    EXPECT_FALSE(host.Chart().SeriesShown(3));
    ShowLimitMarkers();
    EXPECT_TRUE(host.Chart().SeriesShown(2));
    EXPECT_TRUE(host.Chart().SeriesShown(3));
}
