// SPDX-License-Identifier: GPL-3.0-or-later
// A reading's time and alarm as the outputs beside the window write them: the journal's rows and the broker's messages.
#include "publish/ReadingText.h"

#include <cstdlib>

namespace ReadingText {

QString IsoTime(int64_t msecsSinceEpoch, int offsetSeconds)
{
    // Written out by hand: Qt writes a zero offset as "Z" and a local time
    // without any offset, and a reader needs the offset the reading was seen at.
    const QDateTime local = QDateTime::fromMSecsSinceEpoch(msecsSinceEpoch, Qt::UTC).addSecs(offsetSeconds);
    const int minutes = std::abs(offsetSeconds) / 60;
    return local.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz")) +
           (offsetSeconds < 0 ? QLatin1Char('-') : QLatin1Char('+')) +
           QStringLiteral("%1:%2")
               .arg(minutes / 60, 2, 10, QLatin1Char('0'))
               .arg(minutes % 60, 2, 10, QLatin1Char('0'));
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
