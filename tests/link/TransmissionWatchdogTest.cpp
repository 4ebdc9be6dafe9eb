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

} // namespace
