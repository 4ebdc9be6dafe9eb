// SPDX-License-Identifier: GPL-3.0-or-later
// The watchdog's time stamps, limits and timeout rule.
#include "link/TransmissionWatchdog.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(TransmissionWatchdog, StampsRoundHalvesAwayFromZero)
{
    EXPECT_EQ(TransmissionWatchdog::WholeSeconds(0.0), 0);
    EXPECT_EQ(TransmissionWatchdog::WholeSeconds(10.4), 10);
    EXPECT_EQ(TransmissionWatchdog::WholeSeconds(10.5), 11);
    EXPECT_EQ(TransmissionWatchdog::WholeSeconds(11.5), 12);
    EXPECT_EQ(TransmissionWatchdog::WholeSeconds(86399.7), 86400);
}

TEST(TransmissionWatchdog, LimitFollowsTheIntervalCaption)
{
    struct Case {
        const char *caption;
        bool download;
        int32_t limit;
    };
    const Case cases[] = {
        {"5", false, 5},        {"2.5", false, 2}, {"3.5", false, 4}, {"", false, 1999},    {"NO-INT", false, 1999},
        {"1E+20", false, 1999}, {"5", true, 15},   {"", true, 15},    {"NO-INT", true, 15}, {"600", false, 600},
    };
    for (const Case &c : cases)
        EXPECT_EQ(TransmissionWatchdog::Limit(QString::fromLatin1(c.caption), c.download), c.limit)
            << c.caption << " download " << c.download;
}

// Stamps and readings of the boot clock, in seconds; the silence turns at
// each half second past the stamp.
TEST(TransmissionWatchdog, TimesOutOnlyBeyondTheIntervalPlusTwoSeconds)
{
    struct Case {
        double last;
        double now;
        int32_t limit;
        bool timedOut;
    };
    const Case cases[] = {
        {1000, 1007.4, 5, false},
        {1000, 1007.5, 5, true},
        {1000, 3001.4, 1999, false},
        {1000, 3001.5, 1999, true},
        {1000, 1017.4, 15, false},
        {1000, 1017.5, 15, true},
        // a suspend longer than half a day, and longer than a day
        {1000, 1000 + 13 * 3600, 5, true},
        {1000, 1000 + 25 * 3600, 1999, true},
        // a stamp from after the reading is no silence
        {1000, 990, 5, false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(TransmissionWatchdog::TimedOut(c.last, c.now, c.limit), c.timedOut)
            << c.last << " -> " << c.now << " limit " << c.limit;
}

TEST(TransmissionWatchdog, AStampIsTheBootMomentOfItsWholeSecond)
{
    using TransmissionWatchdog::Stamp;
    EXPECT_DOUBLE_EQ(Stamp(36000.0, 500.0), 500.0);
    EXPECT_NEAR(Stamp(36000.3, 500.0), 499.7, 1e-9);
    EXPECT_NEAR(Stamp(36000.6, 500.0), 500.4, 1e-9);
    EXPECT_NEAR(Stamp(86399.7, 500.0), 500.3, 1e-9);
}

// While nothing jumps, the silence counts the same whole seconds as the
// difference of the times of day's stamps, across midnight too, so the
// message comes in the same second as it always did.
TEST(TransmissionWatchdog, TheSilenceTurnsWithTheTimeOfDaysSeconds)
{
    using namespace TransmissionWatchdog;
    for (const double start : {36000.0, 36000.37, 36000.5, 86390.81, 86399.6}) {
        const double boot = 7777.25;
        const double last = Stamp(start, boot);
        for (double passed = 0.0; passed < 30.0; passed += 0.0173) {
            const double timeOfDay = std::fmod(start + passed, 86400.0);
            // The stamps' 32-bit floats may turn a few milliseconds early.
            const double turn = std::fmod(timeOfDay + 0.5, 1.0);
            if (turn < 0.01 || turn > 0.99)
                continue;
            const int32_t byTimeOfDay = (WholeSeconds(timeOfDay) - WholeSeconds(start) + 86400) % 86400;
            ASSERT_EQ(SecondsSince(last, boot + passed), byTimeOfDay) << start << " + " << passed;
        }
    }
}

TEST(TransmissionWatchdog, TheNextLookComesWhenTheSilenceCanFirstTimeOut)
{
    struct Case {
        double last;
        double now;
        int32_t limit;
        int ms;
    };
    const Case cases[] = {
        // 7 seconds after the last character; 8 times out at a limit of 5,
        // from 7.5 on.
        {1000, 1007.2, 5, 301},
        {1000, 1007.5, 5, 0},
        {1000, 1009.0, 5, 0},
        {1000, 1007.497, 5, 4},
        // Further away than the longest wait.
        {1000, 1000.0, 5, TransmissionWatchdog::MaxLookIntervalMs},
        {1000, 1006.4, 5, TransmissionWatchdog::MaxLookIntervalMs},
        {1000, 1006.6, 5, 901},
        {1000, 1100.0, 1999, TransmissionWatchdog::MaxLookIntervalMs},
        // Resumed after a long suspend.
        {1000, 1000 + 13 * 3600, 5, 0},
    };
    for (const Case &c : cases)
        EXPECT_EQ(TransmissionWatchdog::MsUntilNextLook(c.last, c.now, c.limit), c.ms)
            << c.last << " at " << c.now << " limit " << c.limit;
}

// The rule and the time of the next look agree, wherever a look comes: it
// says "now" exactly when the rule times out; a shorter wait than the longest
// ends in the timeout; and no wait ends more than 4 ms after the timeout began.
TEST(TransmissionWatchdog, TheNextLookFollowsTheRule)
{
    using namespace TransmissionWatchdog;
    const double last = 1000.0;
    for (const int32_t limit : {1, 5, 15}) {
        for (double t = last - 1.0; t < last + limit + 5; t += 0.0137) {
            const int ms = MsUntilNextLook(last, t, limit);
            ASSERT_EQ(ms == 0, TimedOut(last, t, limit)) << t;
            if (ms == 0)
                continue;
            const double look = t + ms / 1000.0;
            if (ms < MaxLookIntervalMs) {
                ASSERT_TRUE(TimedOut(last, look, limit)) << t << " looks at " << look;
            }
            ASSERT_FALSE(TimedOut(last, look - 0.004, limit)) << t << " looks at " << look;
        }
    }
}

} // namespace
