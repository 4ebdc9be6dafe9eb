// SPDX-License-Identifier: GPL-3.0-or-later
// The watchdog's time stamps, limits and timeout rule.
#include "link/TransmissionWatchdog.h"

#include <gtest/gtest.h>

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

TEST(TransmissionWatchdog, TimesOutOnlyBeyondTheIntervalPlusTwoSeconds)
{
    struct Case {
        int32_t last;
        int32_t now;
        int32_t limit;
        bool timedOut;
    };
    const Case cases[] = {
        {1000, 1007, 5, false},
        {1000, 1008, 5, true},
        {1000, 3001, 1999, false},
        {1000, 3002, 1999, true},
        {1000, 1017, 15, false},
        {1000, 1018, 15, true},
        // across midnight: 86398 to 6 is 8 seconds
        {86398, 5, 5, false},
        {86398, 6, 5, true},
        {86400, 8, 5, true},
        {86400, 7, 5, false},
        // a clock set back is no silence
        {1000, 990, 5, false},
        {5, 86390, 5, false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(TransmissionWatchdog::TimedOut(c.last, c.now, c.limit), c.timedOut)
            << c.last << " -> " << c.now << " limit " << c.limit;
}

TEST(TransmissionWatchdog, SilenceIsTheNearestDifferenceModuloADay)
{
    EXPECT_EQ(TransmissionWatchdog::SecondsSince(86395, 10), 15);
    EXPECT_EQ(TransmissionWatchdog::SecondsSince(10, 86395), -15);
    EXPECT_EQ(TransmissionWatchdog::SecondsSince(0, 86400), 0);
    EXPECT_EQ(TransmissionWatchdog::SecondsSince(0, 43199), 43199);
    EXPECT_EQ(TransmissionWatchdog::SecondsSince(0, 43200), -43200);
}

TEST(TransmissionWatchdog, TheNextLookComesWhenTheStampCanFirstTimeOut)
{
    struct Case {
        int32_t last;
        double timeOfDay;
        int32_t limit;
        int ms;
    };
    const Case cases[] = {
        // 36007 is 7 seconds after the last character; 36008 times out at
        // a limit of 5, from 36007.5 on.
        {36000, 36007.2, 5, 301},
        {36000, 36007.5, 5, 0},
        {36000, 36009.0, 5, 0},
        // The stamp's 32-bit float reaches 36007.5 a little early.
        {36000, 36007.497, 5, 4},
        {36000, 36007.499, 5, 0},
        // Further away than the longest wait.
        {36000, 36000.0, 5, TransmissionWatchdog::MaxLookIntervalMs},
        {36000, 36006.4, 5, TransmissionWatchdog::MaxLookIntervalMs},
        {36000, 36006.6, 5, 901},
        {0, 100.0, 1999, TransmissionWatchdog::MaxLookIntervalMs},
        // Across midnight: 86401 is 1 second after midnight.
        {86396, 86399.7, 2, 801},
        {86398, 5.2, 5, 301},
        {86398, 5.5, 5, 0},
        // A clock set back waits the longest wait and looks again.
        {36000, 35990.0, 5, TransmissionWatchdog::MaxLookIntervalMs},
    };
    for (const Case &c : cases)
        EXPECT_EQ(TransmissionWatchdog::MsUntilNextLook(c.last, c.timeOfDay, c.limit), c.ms)
            << c.last << " at " << c.timeOfDay << " limit " << c.limit;
}

// The rule and the time of the next look agree, wherever a look comes: it
// says "now" exactly when the rule times out; a shorter wait than the longest
// ends in the timeout; and no wait ends more than 4 ms after the timeout began.
TEST(TransmissionWatchdog, TheNextLookFollowsTheRule)
{
    using namespace TransmissionWatchdog;
    const auto timedOutAt = [](double t, int32_t limit) { return TimedOut(36000, WholeSeconds(t), limit); };
    for (const int32_t limit : {1, 5, 15}) {
        for (double t = 35999.0; t < 36000.0 + limit + 5; t += 0.0137) {
            const int ms = MsUntilNextLook(36000, t, limit);
            ASSERT_EQ(ms == 0, timedOutAt(t, limit)) << t;
            if (ms == 0)
                continue;
            const double look = t + ms / 1000.0;
            if (ms < MaxLookIntervalMs) {
                ASSERT_TRUE(timedOutAt(look, limit)) << t << " looks at " << look;
            }
            ASSERT_FALSE(timedOutAt(look - 0.004, limit)) << t << " looks at " << look;
        }
    }
}

} // namespace
