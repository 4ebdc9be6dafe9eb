// SPDX-License-Identifier: GPL-3.0-or-later
// Long work on a worker thread while the window's event loop goes on, its progress on screen.
#pragma once

#include <atomic>
#include <functional>
#include <memory>

#include <QElapsedTimer>
#include <QString>

class QWidget;

// How far done of total steps is, in thousandths (0 to 1000): what the
// window is told of, and what the progress bar shows.
constexpr int ProgressSteps = 1000;
constexpr int ThousandthsDone(qint64 done, qint64 total)
{
    return total > 0 ? static_cast<int>((done < total ? done : total) * ProgressSteps / total) : 0;
}

// What the work sees of its run. The worker thread tells how far it got and
// asks whether the user cancelled; nothing here touches a window.
class WorkProgress {
public:
    // The steps of the work (rows, readings); done counts from 0 again.
    void Start(qint64 total);
    // Steps done so far. Cheap: the window hears of it only when the work has
    // come a thousandth further, at most about twenty times a second, and
    // always at the last step.
    void Advance(qint64 done);
    bool CancelRequested() const { return cancel_.load(std::memory_order_relaxed); }
    // Ends the work with WorkCancelled once the user has cancelled.
    void StopIfCancelled() const;

    // announce is called on the worker thread when the window should hear
    // of progress; the run that owns the progress passes that on to the
    // window's thread.
    explicit WorkProgress(std::function<void()> announce = {}) : announce_(std::move(announce)) {}
    void RequestCancel() { cancel_.store(true, std::memory_order_relaxed); }
    qint64 Total() const { return total_.load(std::memory_order_relaxed); }
    qint64 Done() const { return done_.load(std::memory_order_relaxed); }

private:
    std::function<void()> announce_;
    std::atomic<qint64> total_{0};
    std::atomic<qint64> done_{0};
    // Used by the worker only: the last thousandth looked at and announced.
    int lookedAtStep_ = -1;
    qint64 nextLookAt_ = 0;
    int announcedStep_ = -1;
    qint64 announcedAtMs_ = 0;
    std::atomic<bool> cancel_{false};
    QElapsedTimer sinceStart_;
};

// Thrown by the work to stop where it is once the user cancelled; the run
// then ends as cancelled.
struct WorkCancelled {};

// The progress on screen, used on the window's thread only.
class ProgressView {
public:
    virtual ~ProgressView() = default;
    virtual void Show(qint64 done, qint64 total) = 0;
};

// Makes the views: the program installs the Qt progress dialog at start,
// tests may install their own. With none installed the work still runs off
// the window's thread, with nothing on screen.
class ProgressService {
public:
    virtual ~ProgressService() = default;
    // A view over owner (none: over the whole program) titled title that
    // counts its steps in unit ("ROWS"); cancel is called when the user
    // cancels.
    virtual std::unique_ptr<ProgressView> Open(QWidget *owner, const QString &title, const QString &unit,
                                               std::function<void()> cancel) = 0;
};
// The caller keeps ownership; nullptr uninstalls.
void SetProgressService(ProgressService *service);
ProgressService *InstalledProgressService();

enum class WorkEnd { Done, Cancelled };

// Runs work on a worker thread and returns when it has ended, the event loop
// of the calling (window) thread running meanwhile so that the windows keep
// drawing and the port keeps receiving. The work gets only what it was handed:
// it must not touch windows or anything the window's thread changes. A
// Failure or exhausted memory in the work passes on to the caller here.
// Meant for commands: called from inside a port's receive handler, the port
// would hold its further characters until the run ends, as it does behind a
// message box, since that handler is never entered twice.
WorkEnd RunWithProgress(QWidget *owner, const QString &title, const QString &unit,
                        const std::function<void(WorkProgress &)> &work);
