// SPDX-License-Identifier: GPL-3.0-or-later
// The clock: the manual clock moves only when told, and it replaces the system clock.
#include "platform/Clock.h"

#include <gtest/gtest.h>

namespace {

TEST(ManualClock, StandsStillAndMovesWhenTold)
{
    ManualClock clock(QDateTime(QDate(2026, 3, 1), QTime(23, 59, 58, 500)));
    EXPECT_DOUBLE_EQ(clock.SecondsSinceMidnight(), 86398.5);
    clock.AdvanceSeconds(0.25);
    EXPECT_DOUBLE_EQ(clock.SecondsSinceMidnight(), 86398.75);
    clock.AdvanceSeconds(2.0); // past midnight: the time of day starts again
    EXPECT_DOUBLE_EQ(clock.SecondsSinceMidnight(), 0.75);
    EXPECT_EQ(clock.Now().date(), QDate(2026, 3, 2));
    clock.Set(QDateTime(QDate(2026, 1, 1), QTime(8, 0, 0)));
    EXPECT_DOUBLE_EQ(clock.SecondsSinceMidnight(), 8 * 3600.0);
}

// The boot clock moves as time passes, a suspend included, and not when the
// date and time are set.
TEST(ManualClock, TheBootClockMovesOnlyAsTimePasses)
{
    ManualClock clock(QDateTime(QDate(2026, 3, 1), QTime(23, 0, 0)));
    const double boot = clock.SecondsSinceBoot();
    clock.AdvanceSeconds(13 * 3600.0);
    EXPECT_DOUBLE_EQ(clock.SecondsSinceBoot(), boot + 13 * 3600.0);
    clock.Set(QDateTime(QDate(2025, 1, 1), QTime(1, 0, 0)));
    EXPECT_DOUBLE_EQ(clock.SecondsSinceBoot(), boot + 13 * 3600.0);
    clock.AdvanceSeconds(0.25);
    EXPECT_DOUBLE_EQ(clock.SecondsSinceBoot(), boot + 13 * 3600.0 + 0.25);
}

TEST(SystemClock, TheBootClockRunsOnAndNeverGoesBack)
{
    SetClock(nullptr);
    const double first = CurrentClock().SecondsSinceBoot();
    EXPECT_GT(first, 0.0);
    double later = first;
    for (int i = 0; i < 1000; ++i)
        later = CurrentClock().SecondsSinceBoot();
    EXPECT_GE(later, first);
}

TEST(CurrentClock, IsTheInstalledClockUntilTheSystemClockIsRestored)
{
    ManualClock manual(QDateTime(QDate(2026, 1, 1), QTime(12, 0, 0)));
    SetClock(&manual);
    EXPECT_EQ(&CurrentClock(), &manual);
    EXPECT_DOUBLE_EQ(CurrentClock().SecondsSinceMidnight(), 43200.0);
    SetClock(nullptr);
    EXPECT_NE(&CurrentClock(), &manual);
    const double now = CurrentClock().SecondsSinceMidnight();
    EXPECT_GE(now, 0.0);
    EXPECT_LT(now, 86400.0);
    EXPECT_TRUE(CurrentClock().Now().isValid());
}

} // namespace
