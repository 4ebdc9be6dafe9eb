// SPDX-License-Identifier: GPL-3.0-or-later
// Long work off the window's thread: how each way its work ends reaches the caller.
#include <atomic>
#include <chrono>
#include <new>
#include <thread>

#include <QTimer>

#include <gtest/gtest.h>

#include "platform/BackgroundWork.h"
#include "platform/Failure.h"

namespace {

// What the calling thread saw of one run.
struct SeenRun {
    std::thread::id workerThread;
    int ticks = 0; // of a timer on the calling thread while the work ran
};

// Runs work after its own start, counting a timer's ticks meanwhile; the
// work waits until the calling thread has ticked once, which it can only
// do while the run keeps the event loop going (and gives up after a while,
// so that a run that does not fails rather than hangs).
WorkEnd RunCounting(SeenRun &run, const std::function<void(WorkProgress &)> &then)
{
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    QTimer ticker;
    std::atomic<int> ticks{0};
    QObject::connect(&ticker, &QTimer::timeout, [&ticks] { ++ticks; });
    ticker.start(1);
    const WorkEnd end =
        RunWithProgress(nullptr, QStringLiteral("TITLE"), QStringLiteral("STEPS"), [&](WorkProgress &progress) {
            run.workerThread = std::this_thread::get_id();
            while (ticks.load() == 0 && std::chrono::steady_clock::now() < giveUp)
                std::this_thread::yield();
            then(progress);
        });
    run.ticks = ticks.load();
    return end;
}

TEST(BackgroundWorkTest, TheWorkRunsOffTheCallingThreadWhileItsEventLoopGoesOn)
{
    SeenRun run;
    EXPECT_EQ(RunCounting(run, [](WorkProgress &) {}), WorkEnd::Done);
    EXPECT_NE(run.workerThread, std::this_thread::get_id());
    EXPECT_GT(run.ticks, 0);
}

TEST(BackgroundWorkTest, EachEndOfTheWorkReachesTheCaller)
{
    SeenRun run;
    EXPECT_EQ(RunCounting(run, [](WorkProgress &) { throw WorkCancelled{}; }), WorkEnd::Cancelled);
    try {
        RunCounting(run, [](WorkProgress &) { throw Failure(QStringLiteral("cannot write out.xlsx")); });
        ADD_FAILURE() << "the failure did not reach the caller";
    } catch (const Failure &failure) {
        EXPECT_EQ(failure.Message(), QStringLiteral("cannot write out.xlsx"));
    }
    EXPECT_THROW(RunCounting(run, [](WorkProgress &) { throw std::bad_alloc(); }), std::bad_alloc);
}

TEST(BackgroundWorkTest, ACancelStopsTheWorkAtItsNextLook)
{
    WorkProgress progress;
    progress.Start(10);
    EXPECT_NO_THROW(progress.StopIfCancelled());
    progress.RequestCancel();
    EXPECT_TRUE(progress.CancelRequested());
    EXPECT_THROW(progress.StopIfCancelled(), WorkCancelled);
}

TEST(BackgroundWorkTest, ProgressIsAnnouncedAtTheStartAndTheLastStepWhateverTheRate)
{
    int announced = 0;
    WorkProgress progress([&announced] { ++announced; });
    progress.Start(1000000);
    EXPECT_EQ(announced, 1);
    for (qint64 done = 1; done < 1000000; ++done)
        progress.Advance(done);
    const int beforeTheEnd = announced;
    progress.Advance(1000000);
    EXPECT_EQ(announced, beforeTheEnd + 1);
    EXPECT_EQ(progress.Done(), 1000000);
    EXPECT_EQ(progress.Total(), 1000000);
    // Never more often than the thousandths it has come.
    EXPECT_LE(announced, 1001);
}

} // namespace
