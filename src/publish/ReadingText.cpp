// SPDX-License-Identifier: GPL-3.0-or-later
// A reading's time and alarm as the outputs beside the window write them: the journal's rows and the broker's messages.
#include "publish/ReadingText.h"

#include <cstdio>
#include <cstdlib>

namespace ReadingText {

QString IsoTime(int64_t msecsSinceEpoch, int offsetSeconds)
{
    // Written out by hand: Qt writes a zero offset as "Z" and a local time
    // without any offset, and a reader needs the offset the reading was seen
    // at. Digit by digit, as every reading's row and message needs one.
    constexpr int64_t DayMs = 86400000;
    const int64_t wall = msecsSinceEpoch + int64_t{offsetSeconds} * 1000;
    int64_t days = wall / DayMs;
    int64_t ms = wall % DayMs;
    if (ms < 0) {
        ms += DayMs;
        --days;
    }
    const QDate date = QDate(1970, 1, 1).addDays(days);
    const int minutes = std::abs(offsetSeconds) / 60;
    char text[48];
    const int length = std::snprintf(
        text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%03d%c%02d:%02d", date.year(), date.month(), date.day(),
        static_cast<int>(ms / 3600000), static_cast<int>(ms / 60000 % 60), static_cast<int>(ms / 1000 % 60),
        static_cast<int>(ms % 1000), offsetSeconds < 0 ? '-' : '+', minutes / 60, minutes % 60);
    return QString::fromLatin1(text, length);
}

QString IsoTime(const QDateTime &time)
{
    if (!time.isValid())
        return QString();
    return IsoTime(time.toMSecsSinceEpoch(), time.offsetFromUtc());
}

QString IsoTime(const LocalStamp &stamp)
{
    return stamp.valid ? IsoTime(stamp.msecs, stamp.offsetSeconds) : QString();
}

QDate Day(const LocalStamp &stamp)
{
    return QDateTime::fromMSecsSinceEpoch(stamp.msecs + int64_t{stamp.offsetSeconds} * 1000, Qt::UTC).date();
}

LocalStamp TimeOf(const LiveReading &reading)
{
    return reading.timeStamp ? *reading.timeStamp : StampOf(reading.time);
}

LocalStamp RunStartedOf(const LiveReading &reading)
{
    return reading.runStamp ? *reading.runStamp : StampOf(reading.runStarted);
}

LocalStamp LocalTimeOf(const LiveReading &reading)
{
    // The stamp carries the time's own offset, which is the local one only
    // for a local time.
    if (reading.timeStamp && reading.time.timeSpec() == Qt::LocalTime)
        return *reading.timeStamp;
    return StampOf(reading.time.toLocalTime());
}

QString AlarmName(AlarmState alarm)
{
    switch (alarm) {
    case AlarmState::OverLimit:
        return QStringLiteral("high");
    case AlarmState::UnderLimit:
        return QStringLiteral("low");
    case AlarmState::WithinLimits:
        break;
    }
    return QStringLiteral("none");
}

} // namespace ReadingText
