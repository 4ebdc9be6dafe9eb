// SPDX-License-Identifier: GPL-3.0-or-later
// The worker thread of a long command, the event loop that waits for it and the progress it reports.
#include "platform/BackgroundWork.h"

#include <exception>
#include <limits>
#include <thread>

#include <QEventLoop>
#include <QObject>

#include "platform/InstalledService.h"

namespace {

// How often at most the window hears of progress.
constexpr qint64 AnnounceEveryMs = 50;

InstalledService<ProgressService> progressServices;

} // namespace

void WorkProgress::Start(qint64 total)
{
    total_.store(total, std::memory_order_relaxed);
    done_.store(0, std::memory_order_relaxed);
    lookedAtStep_ = -1;
    nextLookAt_ = 0;
    announcedStep_ = -1;
    announcedAtMs_ = 0;
    sinceStart_.start();
    Advance(0);
}

void WorkProgress::Advance(qint64 done)
{
    done_.store(done, std::memory_order_relaxed);
    // Called for every row or point: most calls end at this comparison.
    if (done < nextLookAt_)
        return;
    const qint64 total = total_.load(std::memory_order_relaxed);
    const int step = ThousandthsDone(done, total);
    // The first count that reaches the next thousandth.
    nextLookAt_ =
        total > 0 ? ((step + 1) * total + ProgressSteps - 1) / ProgressSteps : std::numeric_limits<qint64>::max();
    if (step <= lookedAtStep_)
        return;
    lookedAtStep_ = step;
    const qint64 now = sinceStart_.elapsed();
    if (announcedStep_ >= 0 && step < ProgressSteps && now - announcedAtMs_ < AnnounceEveryMs)
        return;
    announcedStep_ = step;
    announcedAtMs_ = now;
    if (announce_)
        announce_();
}

void WorkProgress::StopIfCancelled() const
{
    if (CancelRequested())
        throw WorkCancelled{};
}

void SetProgressService(ProgressService *service)
{
    progressServices.Install(service);
}

ProgressService *InstalledProgressService()
{
    return progressServices.Find();
}

WorkEnd RunWithProgress(QWidget *owner, const QString &title, const QString &unit,
                        const std::function<void(WorkProgress &)> &work)
{
    // Lives on this thread; what the worker posts to it runs here, and
    // whatever is still queued when it goes is dropped with it.
    auto relay = std::make_unique<QObject>();
    QEventLoop loop;
    std::unique_ptr<ProgressView> view;
    WorkProgress progress([relayObject = relay.get(), &progress, &view] {
        QMetaObject::invokeMethod(
            relayObject,
            [&progress, &view] {
                if (view)
                    view->Show(progress.Done(), progress.Total());
            },
            Qt::QueuedConnection);
    });
    // Why the wait below woke up.
    enum class Wake { Other, Ended, Cancelled };
    Wake wake = Wake::Other;
    if (ProgressService *service = progressServices.Find()) {
        view = service->Open(owner, title, unit, [&progress, &loop, &wake] {
            progress.RequestCancel();
            wake = Wake::Cancelled;
            loop.quit();
        });
    }

    std::exception_ptr failure;
    bool cancelled = false;
    std::atomic<bool> ended{false};
    std::thread worker([&, relayObject = relay.get()] {
        try {
            work(progress);
        } catch (const WorkCancelled &) {
            cancelled = true;
        } catch (...) {
            failure = std::current_exception();
        }
        ended.store(true);
        QMetaObject::invokeMethod(
            relayObject,
            [&loop, &wake] {
                wake = Wake::Ended;
                loop.quit();
            },
            Qt::QueuedConnection);
    });
    while (!ended.load()) {
        wake = Wake::Other;
        // Once cancelled, the closed dialog no longer keeps the user out, so
        // input waits until the work has come to its stop (which a workbook
        // still being packed needs a moment for).
        loop.exec(progress.CancelRequested() ? QEventLoop::ExcludeUserInputEvents : QEventLoop::AllEvents);
        if (wake == Wake::Cancelled)
            continue;
        // The loop also ends when the program is asked to quit; the work
        // then stops at its next look and is waited for, since it uses what
        // this call was handed.
        if (wake != Wake::Ended)
            progress.RequestCancel();
        break;
    }
    worker.join();
    relay.reset();
    view.reset();
    if (failure)
        std::rethrow_exception(failure);
    return cancelled ? WorkEnd::Cancelled : WorkEnd::Done;
}
