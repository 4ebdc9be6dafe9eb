// SPDX-License-Identifier: GPL-3.0-or-later
// The watchdog's timer on the injectable clock: when it looks, what it decides, and the limit it keeps.
#include "link/WatchdogTimer.h"

#include <gtest/gtest.h>

#include "link/TransmissionWatchdog.h"
#include "platform/Clock.h"
#include "support/WaitUntil.h"

namespace {

// A watchdog answering its looks as the main window does, on a manual clock
// that starts at 10:00:00 with the last character received then.
class WatchdogTimerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetClock(&clock);
        last = TransmissionWatchdog::Now();
        QObject::connect(&watchdog, &WatchdogTimer::Look, &watchdog, [this] {
            ++looks;
            if (held) {
                watchdog.HoldLook();
                return;
            }
            if (watchdog.SilenceOverLimit(last, watchdog.Limit(caption, false))) {
                timeouts << clock.SecondsSinceMidnight();
                watchdog.Stop();
            }
        });
    }
    void TearDown() override { SetClock(nullptr); }

    // Lets a look that is due at once happen.
    void LetItLook()
    {
        const int before = looks;
        WaitUntil([&] { return looks > before && watchdog.NextLookMs() != 0; }, 2000);
    }
    void Advance(double seconds)
    {
        clock.AdvanceSeconds(seconds);
        LetItLook();
    }

    ManualClock clock{QDateTime(QDate(2026, 3, 4), QTime(10, 0, 0))};
    WatchdogTimer watchdog{nullptr};
    double last = 0.0;
    QString caption = QStringLiteral("5");
    bool held = false;
    int looks = 0;
    QList<double> timeouts;
};

TEST_F(WatchdogTimerTest, TimesOutAtTheFirstMomentWhoseStampIsEightSecondsOn)
{
    watchdog.Start();
    LetItLook();
    for (int step = 0; step < 100 && timeouts.isEmpty(); ++step)
        Advance(0.1);
    ASSERT_EQ(timeouts.size(), 1);
    // 10:00:07.5 is the first moment stamped 36008 (8 > 5 + 2).
    EXPECT_DOUBLE_EQ(timeouts.front(), 36007.5);
    EXPECT_FALSE(watchdog.IsActive());
    clock.AdvanceSeconds(100);
    SpinEventLoop(20);
    EXPECT_EQ(timeouts.size(), 1) << "one silence, one timeout";
}

TEST_F(WatchdogTimerTest, ArmsTheNextLookForWhenTheDecisionCanChange)
{
    watchdog.Start();
    EXPECT_TRUE(watchdog.IsActive());
    EXPECT_EQ(watchdog.NextLookMs(), 0) << "the first look comes at once";
    LetItLook();
    EXPECT_EQ(watchdog.NextLookMs(), TransmissionWatchdog::MaxLookIntervalMs);
    Advance(7.2);
    EXPECT_EQ(watchdog.NextLookMs(), 301);
    // A character renews the stamp: the look that comes finds no silence
    // and waits the longest wait again.
    last = TransmissionWatchdog::Now();
    Advance(0.25);
    EXPECT_EQ(watchdog.NextLookMs(), TransmissionWatchdog::MaxLookIntervalMs);
    EXPECT_TRUE(timeouts.isEmpty());
}

TEST_F(WatchdogTimerTest, LooksOnItsOwnWhenTheArmedTimeComes)
{
    caption = QStringLiteral("1");
    clock.AdvanceSeconds(3.45);
    watchdog.Start();
    LetItLook();
    // 36004 times out at a limit of 1, from 10:00:03.5: 51 ms away.
    ASSERT_EQ(watchdog.NextLookMs(), 51);
    // The clock stands still: the look comes by itself and arms the same again.
    const int before = looks;
    EXPECT_TRUE(WaitUntil([&] { return looks > before; }, 5000));
    EXPECT_EQ(watchdog.NextLookMs(), 51);
    EXPECT_TRUE(timeouts.isEmpty());
}

// The system time or the time zone set while the thermometer is silent: the
// silence is still 7 seconds 2 seconds after the change, and times out half a
// second later, as it would have without the change.
TEST_F(WatchdogTimerTest, SettingTheClockNeitherFiresEarlyNorKeepsItFromFiring)
{
    const QDateTime start = clock.Now();
    for (const qint64 shift : {-13 * 3600, -3600, -60, 60, 3600, 13 * 3600}) {
        SCOPED_TRACE(shift);
        clock.Set(start);
        last = TransmissionWatchdog::Now();
        timeouts.clear();
        watchdog.Start();
        LetItLook();
        Advance(5);
        clock.Set(clock.Now().addSecs(shift));
        LetItLook();
        EXPECT_TRUE(timeouts.isEmpty()) << "5 seconds after the last character";
        Advance(2.4);
        EXPECT_TRUE(timeouts.isEmpty()) << "7 seconds after the last character";
        Advance(0.1);
        EXPECT_EQ(timeouts.size(), 1);
        watchdog.Stop();
    }
}

// The machine suspended with the thermometer silent: the first look after
// the resume times out, once.
TEST_F(WatchdogTimerTest, AResumeAfterALongSuspendTimesOutOnce)
{
    for (const double hours : {0.5, 12.5, 13.0, 23.99, 30.0}) {
        SCOPED_TRACE(hours);
        last = TransmissionWatchdog::Now();
        timeouts.clear();
        watchdog.Start();
        LetItLook();
        Advance(hours * 3600);
        EXPECT_EQ(timeouts.size(), 1);
        clock.AdvanceSeconds(100);
        SpinEventLoop(20);
        EXPECT_EQ(timeouts.size(), 1) << "one silence, one timeout";
    }
}

// Silent from two seconds before midnight, and the clock set back an hour
// (the time zone's change) just after it: the timeout comes 7.5 seconds on.
TEST_F(WatchdogTimerTest, TheSilenceRunsOnOverMidnightAndAClockSetBackThere)
{
    clock.Set(QDateTime(QDate(2026, 3, 4), QTime(23, 59, 58)));
    last = TransmissionWatchdog::Now();
    watchdog.Start();
    LetItLook();
    Advance(4);
    clock.Set(clock.Now().addSecs(-3600));
    LetItLook();
    Advance(3.4);
    EXPECT_TRUE(timeouts.isEmpty()) << "7 seconds after the last character";
    Advance(0.1);
    ASSERT_EQ(timeouts.size(), 1);
    EXPECT_DOUBLE_EQ(timeouts.front(), 23 * 3600 + 5.5);
}

TEST_F(WatchdogTimerTest, AHeldLookIsTakenOnceTheReceivingSideIsDone)
{
    watchdog.Start();
    LetItLook();
    held = true;
    Advance(20);
    EXPECT_EQ(watchdog.NextLookMs(), -1) << "no look while one is held";
    EXPECT_TRUE(watchdog.IsActive());
    held = false;
    watchdog.ReleaseHeldLook();
    ASSERT_TRUE(WaitUntil([this] { return !timeouts.isEmpty(); }, 2000));
    EXPECT_DOUBLE_EQ(timeouts.front(), 36020.0);
}

TEST_F(WatchdogTimerTest, StoppedItNeverLooks)
{
    watchdog.Start();
    LetItLook();
    watchdog.Stop();
    const int before = looks;
    clock.AdvanceSeconds(100);
    SpinEventLoop(20);
    watchdog.ReleaseHeldLook();
    SpinEventLoop(20);
    EXPECT_EQ(looks, before);
    EXPECT_EQ(watchdog.NextLookMs(), -1);
    EXPECT_FALSE(watchdog.IsActive());
}

TEST_F(WatchdogTimerTest, TheLimitFollowsTheCaptionAndTheMode)
{
    struct Step {
        const char *caption;
        bool download;
        int32_t limit;
    };
    const Step steps[] = {
        {"5", false, 5},   {"5", false, 5},   {"5", true, 15},         {"5", false, 5},
        {"2.5", false, 2}, {"", false, 1999}, {"NO-INT", false, 1999}, {"600", false, 600},
    };
    for (const Step &s : steps)
        EXPECT_EQ(watchdog.Limit(QString::fromLatin1(s.caption), s.download), s.limit)
            << s.caption << " download " << s.download;
}

} // namespace
