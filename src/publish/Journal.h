// SPDX-License-Identifier: GPL-3.0-or-later
// The timestamped journal: a CSV row for every live reading and every event of a run, a file a day.
#pragma once

#include <functional>

#include <QObject>
#include <QString>
#include <QTimer>

#include "link/ReadingOutput.h"
#include "publish/HeldRows.h"
#include "publish/RowFile.h"

// The report of a journal that cannot be written.
inline const QString JournalFailedTitle = QStringLiteral("JOURNAL ERROR");
QString JournalFailedText(const QString &path, const QString &reason);

// Writes KORVANEX-YYYY-MM-DD.csv in its folder, by the local date of each
// row's own time, so a run over midnight goes on in the next day's file.
// Rows a full disk refuses are kept, in order and up to MaxHeldRows, and
// written before any later row once the disk takes them again (at the next
// row, or at the next retry); how many were dropped past the bound gets a
// row of its own. The first failure after rows were written is reported;
// the run goes on meanwhile.
class Journal : public QObject, public ReadingOutput {
public:
    using Reporter = std::function<void(const QString &path, const QString &reason)>;

    // About 28 hours of readings at one a second.
    static constexpr size_t MaxHeldRows = 100000;
    static constexpr int RetryMs = 5000;

    Journal(const QString &folder, Reporter reporter, size_t maxHeldRows = MaxHeldRows, QObject *parent = nullptr);

    // Later rows go to this folder.
    void SetFolder(const QString &folder);
    // The file a row of that time goes to.
    QString PathFor(const QDateTime &time) const;
    size_t HeldRowCount() const { return held_.Size(); }

    void RunStarted(const QDateTime &time) override;
    void Reading(const LiveReading &reading) override;
    void RunHalted(const QDateTime &time, RunEnd why) override;
    void RunStopped(const QDateTime &time, RunEnd why) override;
    void DeviceLost(const QDateTime &time) override;
    void DeviceBack(const QDateTime &time) override;
    void Incident(const QDateTime &time, const QString &event) override;

private:
    void Add(const QDateTime &time, const QByteArray &row);
    void AddEvent(const QDateTime &time, const QString &event);
    // Writes what is held, oldest first, until the disk refuses a row.
    void WriteHeld();

    QString folder_;
    Reporter reporter_;
    RowFile file_;
    HeldRows held_;
    QTimer retry_;
    bool writing_ = false;
    bool reported_ = false;
    // The run's halt has its row, so its stop does not add another.
    bool haltWritten_ = false;
};
