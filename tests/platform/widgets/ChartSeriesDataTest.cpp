// SPDX-License-Identifier: GPL-3.0-or-later
// The series store keeps every value exactly and draws only what is no hole, in key order.
#include "platform/widgets/ChartSeriesData.h"

#include <cmath>
#include <cstring>
#include <limits>
#include <random>

#include <gtest/gtest.h>

namespace {

constexpr double Hole = ChartHoleValue;

bool SameBits(double a, double b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// The plain model the store must behave like.
struct Model {
    double hole = Hole;
    std::vector<double> x, y;
    bool Drawn(size_t i) const { return x[i] != hole && y[i] != hole && std::isfinite(x[i]) && std::isfinite(y[i]); }
};

// Checks values, drawing and the order report against the model.
void ExpectMatches(const ChartSeriesData &data, const Model &model)
{
    ASSERT_EQ(data.Count(), static_cast<int>(model.x.size()));
    for (int i = 0; i < data.Count(); ++i) {
        ASSERT_TRUE(SameBits(data.X(i), model.x[i])) << "X of point " << i << ": " << data.X(i) << " vs " << model.x[i];
        ASSERT_TRUE(SameBits(data.Y(i), model.y[i])) << "Y of point " << i;
    }
    // Drawn: every drawn point appears with its values, a gap stands between
    // drawn points that a hole separates, nothing is drawn after the last one.
    const SeriesPoints &points = *data.Drawn();
    int lastDrawn = -1;
    for (size_t i = 0; i < model.x.size(); ++i)
        if (model.Drawn(i))
            lastDrawn = static_cast<int>(i);
    ASSERT_EQ(points.size(), lastDrawn + 1);
    bool keysInOrder = true;
    for (int i = 0; i < points.size(); ++i) {
        const QCPGraphData &p = points.At(i);
        if (model.Drawn(static_cast<size_t>(i))) {
            ASSERT_TRUE(SameBits(p.key, model.x[static_cast<size_t>(i)]));
            ASSERT_TRUE(SameBits(p.value, model.y[static_cast<size_t>(i)]));
        } else {
            ASSERT_TRUE(std::isnan(p.value)) << "a hole is drawn at " << i;
            ASSERT_TRUE(std::isfinite(p.key));
        }
        if (i > 0 && points.At(i - 1).key > p.key)
            keysInOrder = false;
    }
    EXPECT_EQ(data.DrawnInOrder(), keysInOrder);
    // The order report: when it says the X of the first k points are
    // numbers in order, they are (it may say no in other cases; readers
    // then walk).
    for (int k : {0, 1, data.Count() / 2, data.Count()}) {
        bool expected = true;
        for (int i = 0; i < k; ++i) {
            const size_t p = static_cast<size_t>(i);
            if (!std::isfinite(model.x[p]) || model.x[p] == model.hole || (i > 0 && model.x[p] < model.x[p - 1]))
                expected = false;
        }
        if (!expected) {
            EXPECT_FALSE(data.XAscendingUpTo(k)) << "first " << k << " points are not in order";
        }
    }
}

} // namespace

TEST(ChartSeriesData, RaisingTheCountAddsHolesThatAreNotDrawn)
{
    ChartSeriesData data(Hole);
    data.SetCount(1);
    EXPECT_EQ(data.X(0), Hole);
    EXPECT_EQ(data.Y(0), Hole);
    EXPECT_EQ(data.Drawn()->size(), 0);
    data.Set(0, 0.0, 25.0);
    data.SetCount(2);
    EXPECT_EQ(data.Drawn()->size(), 1);
    EXPECT_EQ(data.X(1), Hole);
    data.SetCount(1000000);
    EXPECT_EQ(data.Drawn()->size(), 1) << "a long tail of holes costs no drawn points";
    EXPECT_EQ(data.Y(999999), Hole);
}

TEST(ChartSeriesData, AHoleInTheMiddleBreaksTheLineAndKeepsTheOtherValue)
{
    Model model;
    ChartSeriesData data(Hole);
    data.SetCount(4);
    model.x.assign(4, Hole);
    model.y.assign(4, Hole);
    for (int i = 0; i < 4; ++i) {
        data.Set(i, i * 5.0, 20.0 + i);
        model.x[i] = i * 5.0;
        model.y[i] = 20.0 + i;
    }
    data.SetX(1, Hole); // Y 21 stays readable
    model.x[1] = Hole;
    ExpectMatches(data, model);
    EXPECT_EQ(data.Y(1), 21.0);
    EXPECT_TRUE(data.DrawnInOrder());
}

TEST(ChartSeriesData, ChangingTheHoleValueRedrawsPointsByTheNewValue)
{
    Model model;
    ChartSeriesData data(Hole);
    data.Assign({0, 1, 2}, {10, -1, 12});
    model.x = {0, 1, 2};
    model.y = {10, -1, 12};
    ExpectMatches(data, model);
    data.SetHole(-1.0);
    model.hole = -1.0;
    ExpectMatches(data, model);
    EXPECT_TRUE(std::isnan(data.Drawn()->At(1).value));
}

// Random edits of every kind against the plain model: values come back bit
// for bit, holes are never drawn, and the order reports stay true.
TEST(ChartSeriesData, RandomEditsMatchThePlainModel)
{
    const double values[] = {0.0,
                             -0.0,
                             1.0,
                             2.5,
                             -3.0,
                             Hole,
                             1e300,
                             std::numeric_limits<double>::infinity(),
                             std::numeric_limits<double>::quiet_NaN(),
                             -std::numeric_limits<double>::quiet_NaN()};
    for (unsigned seed = 1; seed <= 40; ++seed) {
        std::mt19937 random(seed);
        ChartSeriesData data(Hole);
        Model model;
        auto pick = [&] {
            if (random() % 3 == 0)
                return values[random() % std::size(values)];
            return static_cast<double>(static_cast<int>(random() % 50)) / 2.0;
        };
        for (int step = 0; step < 300; ++step) {
            const int kind = static_cast<int>(random() % 10);
            const int count = data.Count();
            if (kind == 0 || count == 0) {
                const int newCount = static_cast<int>(random() % 40);
                data.SetCount(newCount);
                model.x.resize(static_cast<size_t>(newCount), model.hole);
                model.y.resize(static_cast<size_t>(newCount), model.hole);
            } else if (kind == 1 && random() % 4 == 0) {
                const double hole = random() % 2 ? Hole : 2.5;
                data.SetHole(hole);
                model.hole = hole;
            } else {
                // Mostly in order, as plotting writes them, sometimes anywhere.
                const int i = random() % 3 ? count - 1 - static_cast<int>(random() % std::min(count, 3))
                                           : static_cast<int>(random() % count);
                const double x = pick();
                const double y = pick();
                if (kind % 3 == 0) {
                    data.SetX(i, x);
                    model.x[static_cast<size_t>(i)] = x;
                } else if (kind % 3 == 1) {
                    data.SetY(i, y);
                    model.y[static_cast<size_t>(i)] = y;
                } else {
                    data.Set(i, x, y);
                    model.x[static_cast<size_t>(i)] = x;
                    model.y[static_cast<size_t>(i)] = y;
                }
            }
            ASSERT_NO_FATAL_FAILURE(ExpectMatches(data, model))
                << "seed " << seed << " step " << step << " kind " << kind;
        }
        std::vector<double> x, y;
        data.Extract(x, y);
        ChartSeriesData copy(model.hole);
        copy.Assign(x, y);
        ASSERT_NO_FATAL_FAILURE(ExpectMatches(copy, model)) << "assigned copy, seed " << seed;
    }
}

TEST(ChartSeriesData, ReadingsWrittenAsPlottedStaySearchable)
{
    ChartSeriesData data(Hole);
    data.SetCount(1);
    for (int m = 0; m < 1000; ++m) {
        data.SetX(m, m * 0.5);
        data.SetY(m, 20.0);
        data.SetCount(m + 2); // the open slot after the readings
        ASSERT_TRUE(data.XAscendingUpTo(m + 1)) << "after reading " << m + 1;
    }
    EXPECT_EQ(data.Drawn()->size(), 1000);
    EXPECT_TRUE(data.DrawnInOrder());
}

TEST(ChartSeriesData, BreaksInTheLineKeepTheReadingsSearchableAHoleInXDoesNot)
{
    // Readings every 0.5 with a break (the last reading's X, the hole in Y)
    // after every tenth, as a run that lost its thermometer plots them.
    ChartSeriesData data(Hole);
    int n = 0;
    auto put = [&](double x, double y) {
        data.SetCount(n + 2);
        data.SetX(n, x);
        data.SetY(n, y);
        ++n;
    };
    for (int m = 0; m < 100; ++m) {
        put(m * 0.5, 20.0);
        if (m % 10 == 9)
            put(m * 0.5, Hole);
        if (m % 10 == 0 && m > 0) {
            ASSERT_TRUE(data.XAscendingUpTo(n)) << "after reading " << m;
        }
    }
    // Up to the last reading (the break after it, as the open slot, is no reading).
    ASSERT_TRUE(data.XAscendingUpTo(n - 1));
    // A break whose X runs back, or a point with the hole in X, ends it.
    const double kept = data.X(10);
    data.SetX(10, 1.0);
    EXPECT_FALSE(data.XAscendingUpTo(n - 1));
    data.SetX(10, kept);
    ASSERT_TRUE(data.XAscendingUpTo(n - 1));
    data.SetX(21, Hole);
    EXPECT_FALSE(data.XAscendingUpTo(n - 1));
}

TEST(ChartSeriesData, RefusesCountsItCannotHold)
{
    ChartSeriesData data(Hole);
    EXPECT_ANY_THROW(data.SetCount(-1));
    EXPECT_ANY_THROW(data.SetCount(ChartSeriesData::MaxPoints + 1));
    EXPECT_EQ(data.Count(), 0);
}
