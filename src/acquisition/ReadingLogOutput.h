// SPDX-License-Identifier: GPL-3.0-or-later
// The reading log as one output of the run: created at the start, a line per log line, closed at the end.
#pragma once

#include "link/ReadingOutput.h"

class ReadingLog;
struct ReadingLogEvent;

// The incident the other outputs are told of a log event: "log write failed"
// when the log could not be made or written (once until it takes lines
// again), "readings not logged: N" for lines missing from it.
QString ReadingLogIncident(const ReadingLogEvent &event);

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
