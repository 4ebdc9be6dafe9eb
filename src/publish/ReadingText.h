// SPDX-License-Identifier: GPL-3.0-or-later
// A reading's time and alarm as the outputs beside the window write them: the journal's rows and the broker's messages.
#pragma once

#include <cstdint>

#include <QDateTime>
#include <QString>

#include "link/AlarmState.h"

namespace ReadingText {

// ISO 8601 with milliseconds and the offset from UTC the time carries:
// "2027-01-03T10:15:02.123+01:00". Empty for an invalid time.
QString IsoTime(const QDateTime &time);
// The same from a moment and the offset from UTC it was seen with.
QString IsoTime(int64_t msecsSinceEpoch, int offsetSeconds);

// "high", "low" or "none".
QString AlarmName(AlarmState alarm);

} // namespace ReadingText
