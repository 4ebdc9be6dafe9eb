// SPDX-License-Identifier: GPL-3.0-or-later
// The reading log as one output of the run: created at the start, a line per log line, closed at the end.
#include "acquisition/ReadingLogOutput.h"

#include "acquisition/ReadingLog.h"
#include "platform/Globals.h"

QString ReadingLogIncident(const ReadingLogEvent &event)
{
    if (event.kind == ReadingLogEvent::Kind::NotLogged)
        return QStringLiteral("readings not logged: %1").arg(event.lines);
    return QStringLiteral("log write failed");
}

void ReadingLogOutput::RunStarted(const QDateTime &time)
{
    log_.Create(ProjectFile(ReadingLogFileName), BuildFileHeader(time));
}

void ReadingLogOutput::LogLine(const QString &text)
{
    log_.Write(text);
}

void ReadingLogOutput::RunStopped(const QDateTime &time, RunEnd why)
{
    (void)time;
    (void)why;
    log_.Close();
}
