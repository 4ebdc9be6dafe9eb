// SPDX-License-Identifier: GPL-3.0-or-later
// Time stamps of reception and the rule that decides when the thermometer has gone silent.
#pragma once

#include <cstdint>

#include <QString>

namespace TransmissionWatchdog {

// Seconds since midnight as a reception stamp: held as a 32-bit float and
// rounded to whole seconds, halves away from zero (0 to 86400).
int32_t WholeSeconds(double secondsSinceMidnight);
// The stamp of the current moment by the installed clock.
int32_t Now();

// Seconds from the stamp last to the stamp now. Stamps are times of day, so
// the difference is taken modulo one day, as the nearest of its values
// (-43200 to 43199): a silence that spans midnight is measured correctly and
// a clock set back gives a negative silence, which never times out.
int32_t SecondsSince(int32_t last, int32_t now);

// The silence allowed: the INT (SECS) caption rounded to whole seconds when it
// is numeric (halves to the even neighbour), else 1999; always 15 while a
// download receives.
int32_t Limit(const QString &intervalCaption, bool downloadMode);

// True once the silence exceeds the limit plus 2 seconds.
bool TimedOut(int32_t last, int32_t now, int32_t limit);

// The longest wait between two looks at the silence: a clock that is set
// while the watchdog waits is noticed within this time.
constexpr int MaxLookIntervalMs = 1000;

// Milliseconds from the time of day secondsSinceMidnight until the stamp of
// the current moment can first make the silence since last time out (a
// little after the time of day reaches half a second before that stamp),
// but at most MaxLookIntervalMs; 0 when it has timed out already.
int MsUntilNextLook(int32_t last, double secondsSinceMidnight, int32_t limit);

} // namespace TransmissionWatchdog
