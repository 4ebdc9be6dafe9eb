// SPDX-License-Identifier: GPL-3.0-or-later
// The reading log of a sensing run, LAST_OBTAINED_DATA_PTS.dat, and its header.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QTimer>

#include "platform/Globals.h"
#include "platform/PendingLines.h"

class QFile;

// What the log tells of its failures: to the user in a box, and to any other
// output of the run that records them.
struct ReadingLogEvent {
    enum class Kind {
        // The file could not be made: the run goes on without a log.
        CannotCreate,
        // A write was refused: the lines are kept and written, in order, as
        // soon as the disk takes them. Told once until they have all been written.
        WriteFailed,
        // Lines that are missing from the log: more than could be kept while
        // the disk refused them, or still kept when the program ended.
        NotLogged,
    };
    Kind kind = Kind::WriteFailed;
    QString path;
    // CannotCreate, WriteFailed: the system's reason.
    QString reason;
    // WriteFailed: the disk (or the user's share of it) has no space left.
    bool diskFull = false;
    // NotLogged: how many lines.
    qint64 lines = 0;
};

// The report of a log that cannot be created or written, or that misses lines.
inline const QString ReadingLogFailedTitle = QStringLiteral("READING LOG ERROR");
QString ReadingLogEventText(const ReadingLogEvent &event);

// The two header lines, each ending in CR LF: the program's banner and the
// date and time of the run as mm/dd/yy and hh:mm:ss (24-hour clock).
QString BuildFileHeader(const QDateTime &now);

// The log file: 8-bit text, every write one text followed by CR LF and
// handed to the system at once, so a crash loses at most the line being
// written. A line the disk refuses is kept, with every line after it, and
// written with the next line or the next retry (every few seconds, only
// while lines are kept); the file always ends after a whole line. Lines kept
// when the run's log closes stay kept and go on being retried into their
// file after the run; a new log at the same path begins with them, one
// elsewhere leaves them to their own file. Failures go to the event
// handler, each episode once.
class ReadingLog {
public:
    using EventHandler = std::function<void(const ReadingLogEvent &)>;
    static constexpr int RetryIntervalMs = 3000;

    explicit ReadingLog(EventHandler onEvent, qsizetype maxKeptBytes = PendingLines::DefaultMaxBytes,
                        int retryIntervalMs = RetryIntervalMs);
    ~ReadingLog();
    ReadingLog(const ReadingLog &) = delete;
    ReadingLog &operator=(const ReadingLog &) = delete;

    // Creates the file (replacing what it held) and writes the header text
    // as one write, after the lines an earlier run left kept for that same
    // file. Returns false when the file could not be created.
    bool Create(const QString &path, const QString &header);
    // One write: the text and CR LF, after any lines still kept. Nothing
    // happens while no log is open.
    void Write(const QString &text);
    // Writes the lines kept, if the disk takes them now (what the retry does).
    void WriteKept();
    // Ends the run's log: no more lines are taken. Its file is let go of once
    // all it keeps is written, now or by a later retry. Closing a log that is
    // not open does nothing.
    void Close();
    // The program's end: writes what is kept a last time and lets go of every
    // file. What the disks still refused is returned, one NotLogged event a
    // file, for the caller to tell; nothing is told here.
    std::vector<ReadingLogEvent> Finish();
    bool IsOpen() const;
    QString Path() const;
    // Lines waiting for the disk to take them, of this run and of earlier ones.
    qint64 KeptLines() const;
    // Lines kept from now on are held to this many bytes in all (a file).
    void LimitKept(qsizetype maxBytes);
    // The retry runs only while lines are kept.
    bool Retrying() const;

private:
    // One file and the lines it has not taken yet.
    struct Target {
        std::unique_ptr<QFile> file;
        QString path;
        PendingLines kept;
        // Bytes of whole lines in the file: where a cut-off line is taken back to.
        qint64 complete = 0;
        // A refused write has been told and its lines are not all written yet.
        bool failing = false;
    };

    void WriteKept(Target &target);
    // Lets go of the files of ended runs that keep nothing; the retry runs
    // while any file keeps lines.
    void LetGoOfWritten();
    // The file of the run, while one is open.
    Target *Run() const;
    void Tell(ReadingLogEvent event, const QString &path);
    void TellNotLogged(qint64 lines, const QString &path);

    EventHandler onEvent_;
    qsizetype maxKeptBytes_;
    // The run's file last while a run's log is open; before it, the files of
    // ended runs still keeping lines.
    std::vector<std::unique_ptr<Target>> targets_;
    bool open_ = false;
    QString path_;
    QByteArray line_;
    QTimer retry_;
};
