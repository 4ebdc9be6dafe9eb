// SPDX-License-Identifier: GPL-3.0-or-later
// A reading's time and alarm as the outputs beside the window write them: the journal's rows and the broker's messages.
#pragma once

#include <cstdint>

#include <QDate>
#include <QDateTime>
#include <QString>

#include "link/AlarmState.h"
#include "link/ReadingOutput.h"

namespace ReadingText {

// ISO 8601 with milliseconds and the offset from UTC the time carries:
// "2027-01-03T10:15:02.123+01:00". Empty for an invalid time.
QString IsoTime(const QDateTime &time);
// The same from a moment and the offset from UTC it was seen with.
QString IsoTime(int64_t msecsSinceEpoch, int offsetSeconds);
// The same from a stamp; empty for an invalid one.
QString IsoTime(const LocalStamp &stamp);
// The day of the stamp's wall time.
QDate Day(const LocalStamp &stamp);

// A reading's times with the offsets they carry, read from the zone only
// when the reading came without them.
LocalStamp TimeOf(const LiveReading &reading);
LocalStamp RunStartedOf(const LiveReading &reading);
// The reading's time in local time, as the journal writes it.
LocalStamp LocalTimeOf(const LiveReading &reading);

// "high", "low" or "none".
QString AlarmName(AlarmState alarm);

} // namespace ReadingText
