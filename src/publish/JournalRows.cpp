// SPDX-License-Identifier: GPL-3.0-or-later
// The timestamped journal's file names and rows: CSV with a time, value, unit, alarm and event.
#include "publish/JournalRows.h"

#include <QStringList>

#include "publish/ReadingText.h"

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
    return ReadingText::IsoTime(time.toLocalTime());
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
    return ReadingRow(reading, ReadingText::LocalTimeOf(reading));
}

QByteArray ReadingRow(const LiveReading &reading, const LocalStamp &localTime)
{
    return Row({ReadingText::IsoTime(localTime), QString::number(reading.value), reading.unit,
                ReadingText::AlarmName(reading.alarm), QString()});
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
