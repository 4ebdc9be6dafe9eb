// SPDX-License-Identifier: GPL-3.0-or-later
// Time stamps of reception and the rule that decides when the thermometer has gone silent.
#pragma once

#include <cstdint>

#include <QString>

namespace TransmissionWatchdog {

// Seconds since midnight rounded as a reception stamp rounds them: held as a
// 32-bit float and rounded to whole seconds, halves away from zero (0 to 86400).
int32_t WholeSeconds(double secondsSinceMidnight);

// A reception stamp: the moment, on the boot clock, at which the time of day
// stood at the whole second it rounds to now. The silence is counted from
// there, so it runs on while the machine is suspended and does not jump when
// the system time or the time zone is set, yet its whole seconds turn when
// those of the time of day do.
double Stamp(double secondsSinceMidnight, double secondsSinceBoot);
// The stamp of the current moment by the installed clock.
double Now();

// Whole seconds of silence from the stamp last to the boot clock's reading
// now, turning at each half second past the stamp as the time of day's
// rounded seconds do (never negative).
int64_t SecondsSince(double last, double secondsSinceBoot);

// The silence allowed: the INT (SECS) caption rounded to whole seconds when it
// is numeric (halves to the even neighbour), else 1999; always 15 while a
// download receives.
int32_t Limit(const QString &intervalCaption, bool downloadMode);

// True once the silence exceeds the limit plus 2 seconds.
bool TimedOut(double last, double secondsSinceBoot, int32_t limit);

// The longest wait between two looks at the silence. The wait is timed on a
// clock that stands still while the machine sleeps, so a silence that
// outlasted a suspend is noticed within this time of the resume.
constexpr int MaxLookIntervalMs = 1000;

// Milliseconds from the boot clock's reading secondsSinceBoot until the
// silence since last can first time out (a little after it reaches the limit
// plus 2.5 seconds), but at most MaxLookIntervalMs; 0 when it has timed out
// already.
int MsUntilNextLook(double last, double secondsSinceBoot, int32_t limit);

} // namespace TransmissionWatchdog
