// SPDX-License-Identifier: GPL-3.0-or-later
// The reading log of a sensing run, LAST_OBTAINED_DATA_PTS.dat, and its header.
#pragma once

#include <functional>
#include <memory>

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include "platform/Globals.h"

class QFile;

// The report of a log that cannot be created or written.
inline const QString ReadingLogFailedTitle = QStringLiteral("READING LOG ERROR");
QString ReadingLogFailedText(const QString &path, const QString &reason);

// The two header lines, each ending in CR LF: the program's banner and the
// date and time of the run as mm/dd/yy and hh:mm:ss (24-hour clock).
QString BuildFileHeader(const QDateTime &now);

// The log file: 8-bit text, every write one text followed by CR LF and
// handed to the system at once, so a crash loses at most the line being
// written. A log that cannot be created or written is reported once per run
// through the reporter; the run goes on without it.
class ReadingLog {
public:
    using Reporter = std::function<void(const QString &path, const QString &reason)>;

    explicit ReadingLog(Reporter reporter);
    ~ReadingLog();
    ReadingLog(const ReadingLog &) = delete;
    ReadingLog &operator=(const ReadingLog &) = delete;

    // Creates the file (replacing what it held) and writes the header text
    // as one write. Returns false when the file could not be created.
    bool Create(const QString &path, const QString &header);
    // One write: the text and CR LF. Nothing happens while no log is open.
    void Write(const QString &text);
    // Closing a log that is not open does nothing.
    void Close();
    bool IsOpen() const;
    QString Path() const;

private:
    void Report(const QString &reason);

    Reporter reporter_;
    std::unique_ptr<QFile> file_;
    QString path_;
    QByteArray line_;
    // Bytes of whole lines in the file: where a cut-off line is taken back to.
    qint64 complete_ = 0;
    bool reported_ = false;
};
