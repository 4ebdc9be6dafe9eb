// SPDX-License-Identifier: GPL-3.0-or-later
// The timestamped journal's file names and rows: CSV with a time, value, unit, alarm and event.
#pragma once

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QString>

#include "link/AlarmState.h"
#include "link/ReadingOutput.h"

namespace JournalRows {

// The first line of every journal file.
inline const QByteArray Header = QByteArrayLiteral("time,value,unit,alarm,event\r\n");

// "KORVANEX-2027-01-03.csv": one file a local day.
QString FileName(const QDate &day);
// ISO 8601 in local time with milliseconds and the offset from UTC:
// "2027-01-03T10:15:02.123+01:00".
QString TimeText(const QDateTime &time);
// A field as RFC 4180 has it: quoted, inner quotes doubled, when it holds a
// comma, a quote or a line break; as it is otherwise.
QString Field(const QString &text);

// A reading's row and an event's row (its value, unit and alarm empty),
// each ending in CR LF, as 8-bit text.
QByteArray ReadingRow(const LiveReading &reading);
// The same with the reading's local time already read.
QByteArray ReadingRow(const LiveReading &reading, const LocalStamp &localTime);
QByteArray EventRow(const QDateTime &time, const QString &event);

// The events' own words.
inline const QString SensingStarted = QStringLiteral("sensing started");
inline const QString SensingStopped = QStringLiteral("sensing stopped");
inline const QString DeviceLost = QStringLiteral("device lost");
inline const QString DeviceBack = QStringLiteral("device back");
inline const QString WatchdogHalt = QStringLiteral("watchdog halt");
// The journal's own rows that the full disk made it drop.
QString RowsDropped(qint64 count);

} // namespace JournalRows
