// SPDX-License-Identifier: GPL-3.0-or-later
// The timestamped journal: a CSV row for every live reading and every event of a run, a file a day.
#include "publish/Journal.h"

#include <utility>

#include <QDir>

#include "platform/Clock.h"
#include "publish/JournalRows.h"
#include "publish/ReadingText.h"

QString JournalFailedText(const QString &path, const QString &reason)
{
    return QStringLiteral("THE JOURNAL ") + path + QStringLiteral(" CANNOT BE WRITTEN:\r\n") + reason +
           QStringLiteral("\r\nITS ROWS ARE KEPT AND WRITTEN ONCE IT CAN BE WRITTEN AGAIN.");
}

Journal::Journal(const QString &folder, Reporter reporter, qint64 maxHeldRows, qsizetype maxHeldBytes, QObject *parent)
    : QObject(parent), folder_(folder), reporter_(std::move(reporter)), file_(JournalRows::Header),
      maxHeldRows_(maxHeldRows), maxHeldBytes_(maxHeldBytes)
{
    retry_.setSingleShot(true);
    retry_.setInterval(RetryMs);
    connect(&retry_, &QTimer::timeout, this, &Journal::WriteHeld);
}

void Journal::SetFolder(const QString &folder)
{
    if (folder == folder_)
        return;
    folder_ = folder;
    file_.Close();
}

QString Journal::PathFor(const QDateTime &time) const
{
    return PathFor(time.toLocalTime().date());
}

QString Journal::PathFor(const QDate &day) const
{
    return QDir(folder_).filePath(JournalRows::FileName(day));
}

qint64 Journal::HeldRowCount() const
{
    qint64 rows = 0;
    for (const HeldFile &file : held_)
        rows += file.rows.Count();
    return rows;
}

void Journal::RunStarted(const QDateTime &time)
{
    haltWritten_ = false;
    AddEvent(time, JournalRows::SensingStarted);
}

void Journal::Reading(const LiveReading &reading)
{
    // The zone is read once for the row's time and its file's day.
    const LocalStamp local = ReadingText::LocalTimeOf(reading);
    Add(PathFor(ReadingText::Day(local)), JournalRows::ReadingRow(reading, local));
}

void Journal::RunHalted(const QDateTime &time, RunEnd why)
{
    switch (why) {
    case RunEnd::WatchdogHalt:
        AddEvent(time, JournalRows::WatchdogHalt);
        break;
    case RunEnd::DeviceLost:
        AddEvent(time, JournalRows::DeviceLost);
        break;
    case RunEnd::Stopped:
        return;
    }
    haltWritten_ = true;
}

void Journal::RunStopped(const QDateTime &time, RunEnd why)
{
    if (!haltWritten_)
        RunHalted(time, why);
    haltWritten_ = false;
    AddEvent(time, JournalRows::SensingStopped);
    // No file stays open between runs; rows still held keep their retry.
    if (held_.empty())
        file_.Close();
}

void Journal::DeviceLost(const QDateTime &time)
{
    AddEvent(time, JournalRows::DeviceLost);
}

void Journal::DeviceBack(const QDateTime &time)
{
    AddEvent(time, JournalRows::DeviceBack);
}

void Journal::Incident(const QDateTime &time, const QString &event)
{
    AddEvent(time, event);
}

void Journal::AddEvent(const QDateTime &time, const QString &event)
{
    Add(time, JournalRows::EventRow(time, event));
}

void Journal::Add(const QDateTime &time, const QByteArray &row)
{
    Add(PathFor(time), row);
}

void Journal::Add(const QString &path, const QByteArray &row)
{
    // Every row waits behind those held before it, so the file keeps their
    // order; what the disk takes again is written first, to make room.
    if (!held_.empty())
        WriteHeld();
    Hold(path, row);
    WriteHeld();
}

void Journal::Hold(const QString &path, const QByteArray &row)
{
    if (held_.empty() || held_.back().path != path) {
        // A new file's store gets what the bound leaves: the older files
        // only shrink from now on, so all of them stay within it.
        qint64 rows = 0;
        qsizetype bytes = 0;
        for (const HeldFile &file : held_) {
            rows += file.rows.Count();
            bytes += file.rows.Bytes();
        }
        held_.push_back({path, PendingLines(maxHeldBytes_ - bytes, maxHeldRows_ - rows)});
    }
    PendingLines &rows = held_.back().rows;
    rows.Keep(row);
    dropped_ += rows.TakeDropped();
}

void Journal::WriteHeld()
{
    // A report's box lets the retry run inside it: one writer at a time.
    if (writing_)
        return;
    writing_ = true;
    QString failedPath;
    QString reason;
    for (;;) {
        while (!held_.empty() && file_.Append(held_.front().path, held_.front().rows, &reason))
            held_.pop_front();
        if (!held_.empty()) {
            failedPath = held_.front().path;
            break;
        }
        if (dropped_ == 0)
            break;
        const QDateTime now = CurrentClock().Now();
        Hold(PathFor(now), JournalRows::EventRow(now, JournalRows::RowsDropped(std::exchange(dropped_, 0))));
    }
    writing_ = false;
    if (failedPath.isEmpty()) {
        reported_ = false;
        return;
    }
    retry_.start();
    if (!reported_) {
        reported_ = true;
        if (reporter_)
            reporter_(failedPath, reason);
    }
}
