// SPDX-License-Identifier: GPL-3.0-or-later
// The timestamped journal: a CSV row for every live reading and every event of a run, a file a day.
#pragma once

#include <deque>
#include <functional>

#include <QObject>
#include <QString>
#include <QTimer>

#include "link/ReadingOutput.h"
#include "platform/PendingLines.h"
#include "publish/RowFile.h"

// The report of a journal that cannot be written.
inline const QString JournalFailedTitle = QStringLiteral("JOURNAL ERROR");
QString JournalFailedText(const QString &path, const QString &reason);

// Writes KORVANEX-YYYY-MM-DD.csv in its folder, by the local date of each
// row's own time, so a run over midnight goes on in the next day's file.
// Rows a full disk refuses are kept, in order and up to MaxHeldRows and
// maxHeldBytes in all, and written before any later row once the disk takes
// them again (at the next row, or at the next retry); how many were dropped
// past the bound gets a row of its own. The first failure after rows were
// written is reported; the run goes on meanwhile.
class Journal : public QObject, public ReadingOutput {
public:
    using Reporter = std::function<void(const QString &path, const QString &reason)>;

    // About 28 hours of readings at one a second.
    static constexpr qint64 MaxHeldRows = 100000;
    static constexpr int RetryMs = 5000;

    Journal(const QString &folder, Reporter reporter, qint64 maxHeldRows = MaxHeldRows,
            qsizetype maxHeldBytes = PendingLines::DefaultMaxBytes, QObject *parent = nullptr);

    // Later rows go to this folder.
    void SetFolder(const QString &folder);
    // The file a row of that time goes to.
    QString PathFor(const QDateTime &time) const;
    QString PathFor(const QDate &day) const;
    qint64 HeldRowCount() const;

    void RunStarted(const QDateTime &time) override;
    void Reading(const LiveReading &reading) override;
    void RunHalted(const QDateTime &time, RunEnd why) override;
    void RunStopped(const QDateTime &time, RunEnd why) override;
    void DeviceLost(const QDateTime &time) override;
    void DeviceBack(const QDateTime &time) override;
    void Incident(const QDateTime &time, const QString &event) override;

private:
    // The rows held for one file, in the order they came.
    struct HeldFile {
        QString path;
        PendingLines rows;
    };

    void Add(const QDateTime &time, const QByteArray &row);
    void Add(const QString &path, const QByteArray &row);
    void AddEvent(const QDateTime &time, const QString &event);
    // Holds the row behind every row held before it.
    void Hold(const QString &path, const QByteArray &row);
    // Writes what is held, oldest first, until the disk refuses a row.
    void WriteHeld();

    QString folder_;
    Reporter reporter_;
    RowFile file_;
    qint64 maxHeldRows_;
    qsizetype maxHeldBytes_;
    // A file after another only when the day or the folder changed while
    // rows were held: the oldest file's rows are written first.
    std::deque<HeldFile> held_;
    // Rows past the bound since the last row that tells of them.
    qint64 dropped_ = 0;
    QTimer retry_;
    bool writing_ = false;
    bool reported_ = false;
    // The run's halt has its row, so its stop does not add another.
    bool haltWritten_ = false;
};
