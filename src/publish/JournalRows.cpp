// SPDX-License-Identifier: GPL-3.0-or-later
// The timestamped journal's file names and rows: CSV with a time, value, unit, alarm and event.
#include "publish/JournalRows.h"

#include <QStringList>

namespace JournalRows {

namespace {

QByteArray Row(const QStringList &fields)
{
    QStringList quoted;
    quoted.reserve(fields.size());
    for (const QString &field : fields)
        quoted.append(Field(field));
    // The thermometer's texts are 8-bit characters, like every file the program writes.
    return quoted.join(QLatin1Char(',')).toLatin1() + "\r\n";
}

} // namespace

QString FileName(const QDate &day)
{
    return QStringLiteral("KORVANEX-") + day.toString(u"yyyy-MM-dd") + QStringLiteral(".csv");
}

QString TimeText(const QDateTime &time)
{
    const QDateTime local = time.toLocalTime();
    const int offset = local.offsetFromUtc();
    const int minutes = (offset < 0 ? -offset : offset) / 60;
    return local.toString(u"yyyy-MM-dd'T'HH:mm:ss.zzz") + (offset < 0 ? QLatin1Char('-') : QLatin1Char('+')) +
           QStringLiteral("%1:%2")
               .arg(minutes / 60, 2, 10, QLatin1Char('0'))
               .arg(minutes % 60, 2, 10, QLatin1Char('0'));
}

QString AlarmText(AlarmState state)
{
    switch (state) {
    case AlarmState::OverLimit:
        return QStringLiteral("high");
    case AlarmState::UnderLimit:
        return QStringLiteral("low");
    case AlarmState::WithinLimits:
        break;
    }
    return QStringLiteral("none");
}

QString Field(const QString &text)
{
    if (!text.contains(QLatin1Char(',')) && !text.contains(QLatin1Char('"')) && !text.contains(QLatin1Char('\r')) &&
        !text.contains(QLatin1Char('\n')))
        return text;
    QString doubled = text;
    doubled.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + doubled + QLatin1Char('"');
}

QByteArray ReadingRow(const LiveReading &reading)
{
    return Row(
        {TimeText(reading.time), QString::number(reading.value), reading.unit, AlarmText(reading.alarm), QString()});
}

QByteArray EventRow(const QDateTime &time, const QString &event)
{
    return Row({TimeText(time), QString(), QString(), QString(), event});
}

QString RowsDropped(qint64 count)
{
    return QStringLiteral("journal rows dropped: %1").arg(count);
}

} // namespace JournalRows
