// SPDX-License-Identifier: GPL-3.0-or-later
// The system clock, the manual clock for tests, and the installed clock.
#include "platform/Clock.h"

#include <cmath>
#include <ctime>

#include "platform/InstalledService.h"

namespace {

class SystemClock : public Clock {
public:
    double SecondsSinceMidnight() const override { return QTime::currentTime().msecsSinceStartOfDay() / 1000.0; }
    QDateTime Now() const override { return QDateTime::currentDateTime(); }
    double SecondsSinceBoot() const override
    {
        timespec now{};
        ::clock_gettime(CLOCK_BOOTTIME, &now);
        return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
    }
};

SystemClock systemClock;
// Holds only the address of systemClock, which therefore stands in whenever no other clock is
// installed.
InstalledService<Clock> clocks(&systemClock);

} // namespace

Clock &CurrentClock()
{
    // Find falls back to systemClock, so the pointer is never null here, even after
    // SetClock(nullptr).
    return *clocks.Find();
}

void SetClock(Clock *clock)
{
    clocks.Install(clock);
    // Sent after the install, so a directly connected slot that calls CurrentClock already gets
    // the new clock.
    emit ClockMoves().Moved();
}

ClockEvents &ClockMoves()
{
    // Made on the first call and shared by all, so listeners stay connected when the clock is
    // replaced.
    static ClockEvents events;
    return events;
}

ManualClock::ManualClock(QDateTime start) : now_(std::move(start)) {}

double ManualClock::SecondsSinceMidnight() const
{
    return now_.time().msecsSinceStartOfDay() / 1000.0;
}

QDateTime ManualClock::Now() const
{
    return now_;
}

double ManualClock::SecondsSinceBoot() const
{
    return static_cast<double>(sinceBootMs_) / 1000.0;
}

void ManualClock::Set(const QDateTime &when)
{
    now_ = when;
    emit ClockMoves().Moved();
}

void ManualClock::AdvanceSeconds(double seconds)
{
    // Rounded once to whole milliseconds and added to both counts, so they cannot drift apart:
    // 1.9996 s moves each by 2000 ms.
    const qint64 ms = std::llround(seconds * 1000.0);
    now_ = now_.addMSecs(ms);
    sinceBootMs_ += ms;
    emit ClockMoves().Moved();
}
