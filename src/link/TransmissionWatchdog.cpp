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
constexpr int32_t SecondsPerDay = 86400;
constexpr int32_t UnknownIntervalLimit = 1999;
constexpr int32_t DownloadLimit = 15;
constexpr int64_t Grace = 2;
} // namespace

int32_t WholeSeconds(double secondsSinceMidnight)
{
    const float stamp = NumberRules::ToSingle(secondsSinceMidnight);
    return NumberRules::ToInt32(NumberRules::Format(stamp, QStringLiteral("0.")));
}

int32_t Now()
{
    return WholeSeconds(CurrentClock().SecondsSinceMidnight());
}

int32_t SecondsSince(int32_t last, int32_t now)
{
    int64_t difference = (static_cast<int64_t>(now) - last) % SecondsPerDay;
    if (difference < 0)
        difference += SecondsPerDay;
    if (difference >= SecondsPerDay / 2)
        difference -= SecondsPerDay;
    return static_cast<int32_t>(difference);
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

bool TimedOut(int32_t last, int32_t now, int32_t limit)
{
    return SecondsSince(last, now) > static_cast<int64_t>(limit) + Grace;
}

int MsUntilNextLook(int32_t last, double secondsSinceMidnight, int32_t limit)
{
    const int32_t now = WholeSeconds(secondsSinceMidnight);
    const int64_t silence = SecondsSince(last, now);
    const int64_t timesOut = static_cast<int64_t>(limit) + Grace + 1;
    if (silence >= timesOut)
        return 0;
    // The stamp counts whole seconds rounded half up, so it reaches now + n
    // when the time of day reaches now + n - 0.5 (its 32-bit float may round
    // a little earlier, never later). Across midnight the time of day goes
    // on from 86400 as the stamps do, modulo one day.
    const double stampsToGo = static_cast<double>(timesOut - silence);
    const double ms = (static_cast<double>(now) + stampsToGo - 0.5 - secondsSinceMidnight) * 1000.0;
    // Whole milliseconds up (a difference of times of day is not exact in
    // the last bits), and one more, so the look lands after the stamp moved.
    const double wait = std::ceil(ms - 0.001) + 1.0;
    return static_cast<int>(std::clamp(wait, 1.0, static_cast<double>(MaxLookIntervalMs)));
}

} // namespace TransmissionWatchdog
