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
