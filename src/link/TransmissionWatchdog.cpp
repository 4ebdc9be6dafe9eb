// SPDX-License-Identifier: GPL-3.0-or-later
// Time stamps of reception and the rule that decides when the thermometer has gone silent.
#include "link/TransmissionWatchdog.h"

#include <algorithm>
#include <cmath>

#include "platform/Clock.h"
#include "platform/Failure.h"
#include "platform/NumberRules.h"

namespace TransmissionWatchdog {

namespace {
constexpr int32_t UnknownIntervalLimit = 1999;
constexpr int32_t DownloadLimit = 15;
constexpr int64_t Grace = 2;
} // namespace

int32_t WholeSeconds(double secondsSinceMidnight)
{
    const float stamp = NumberRules::ToSingle(secondsSinceMidnight);
    return NumberRules::ToInt32(NumberRules::Format(stamp, QStringLiteral("0.")));
}

double Stamp(double secondsSinceMidnight, double secondsSinceBoot)
{
    return secondsSinceBoot + (WholeSeconds(secondsSinceMidnight) - secondsSinceMidnight);
}

double Now()
{
    const Clock &clock = CurrentClock();
    return Stamp(clock.SecondsSinceMidnight(), clock.SecondsSinceBoot());
}

int64_t SecondsSince(double last, double secondsSinceBoot)
{
    // The boot clock never goes back; a stamp from the future is no silence.
    const double elapsed = std::max(0.0, secondsSinceBoot - last);
    return static_cast<int64_t>(std::floor(elapsed + 0.5));
}

int32_t Limit(const QString &intervalCaption, bool downloadMode)
{
    if (downloadMode)
        return DownloadLimit;
    if (!NumberRules::IsNumeric(intervalCaption))
        return UnknownIntervalLimit;
    try {
        return NumberRules::ToInt32(intervalCaption);
    } catch (const Failure &) {
        // An interval beyond any whole number of seconds tells nothing usable.
        return UnknownIntervalLimit;
    }
}

bool TimedOut(double last, double secondsSinceBoot, int32_t limit)
{
    return SecondsSince(last, secondsSinceBoot) > static_cast<int64_t>(limit) + Grace;
}

int MsUntilNextLook(double last, double secondsSinceBoot, int32_t limit)
{
    if (TimedOut(last, secondsSinceBoot, limit))
        return 0;
    // The silence reaches limit + 3 whole seconds half a second before that
    // much time has passed since the stamp.
    const double timesOutAt = last + static_cast<double>(limit) + static_cast<double>(Grace) + 0.5;
    const double ms = (timesOutAt - secondsSinceBoot) * 1000.0;
    // Whole milliseconds up (a difference of clock readings is not exact in
    // the last bits), and one more, so the look lands after the silence turned.
    const double wait = std::ceil(ms - 0.001) + 1.0;
    return static_cast<int>(std::clamp(wait, 1.0, static_cast<double>(MaxLookIntervalMs)));
}

} // namespace TransmissionWatchdog
