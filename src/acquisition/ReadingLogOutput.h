// SPDX-License-Identifier: GPL-3.0-or-later
// The reading log as one output of the run: created at the start, a line per log line, closed at the end.
#pragma once

#include "link/ReadingOutput.h"

class ReadingLog;

// The incident the other outputs are told when the log could not be written.
inline const QString LogWriteFailedIncident = QStringLiteral("log write failed");

// Keeps the log's file format and behaviour as they are; it only takes its
// orders from the run's fan-out instead of from the window.
class ReadingLogOutput : public ReadingOutput {
public:
    explicit ReadingLogOutput(ReadingLog &log) : log_(log) {}

    // LAST_OBTAINED_DATA_PTS.dat in the working folder, with its header for time.
    void RunStarted(const QDateTime &time) override;
    void LogLine(const QString &text) override;
    void RunStopped(const QDateTime &time, RunEnd why) override;

private:
    ReadingLog &log_;
};
