// SPDX-License-Identifier: GPL-3.0-or-later
// The transmission watchdog's timer: it looks at the silence when the decision can next change.
#include "link/WatchdogTimer.h"

#include "link/TransmissionWatchdog.h"
#include "platform/Clock.h"

WatchdogTimer::WatchdogTimer(QObject *parent) : QObject(parent)
{
    timer_.setSingleShot(true);
    // A look is due at a given millisecond; a coarse timer may come tens of them late.
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &WatchdogTimer::Look);
    connect(&ClockMoves(), &ClockEvents::Moved, this, [this] {
        if (!held_)
            LookSoon();
    });
}

void WatchdogTimer::Start()
{
    active_ = true;
    held_ = false;
    LookSoon();
}

void WatchdogTimer::Stop()
{
    active_ = false;
    held_ = false;
    timer_.stop();
}

int32_t WatchdogTimer::Limit(const QString &intervalCaption, bool downloadMode)
{
    if (!limitKnown_ || downloadMode != downloadMode_ || intervalCaption != caption_) {
        limit_ = TransmissionWatchdog::Limit(intervalCaption, downloadMode);
        caption_ = intervalCaption;
        downloadMode_ = downloadMode;
        limitKnown_ = true;
    }
    return limit_;
}

bool WatchdogTimer::SilenceOverLimit(double last, int32_t limit)
{
    const int wait = TransmissionWatchdog::MsUntilNextLook(last, CurrentClock().SecondsSinceBoot(), limit);
    if (wait == 0)
        return true;
    if (active_)
        timer_.start(wait);
    return false;
}

void WatchdogTimer::HoldLook()
{
    if (active_)
        held_ = true;
}

void WatchdogTimer::ReleaseHeldLook()
{
    if (!held_)
        return;
    held_ = false;
    LookSoon();
}

int WatchdogTimer::NextLookMs() const
{
    return timer_.isActive() ? timer_.interval() : -1;
}

void WatchdogTimer::LookSoon()
{
    if (active_)
        timer_.start(0);
}
