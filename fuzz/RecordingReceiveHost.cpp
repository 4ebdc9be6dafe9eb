// SPDX-License-Identifier: GPL-3.0-or-later
// A receive host without windows: it keeps the mode and writes down every call it gets.
#include "RecordingReceiveHost.h"

// Discarding the partial record keeps characters left from an earlier run out of the first record
// of this one. A host without a machine just changes its flags.
void RecordingReceiveHost::StartSensing()
{
    sensing = true;
    download = false;
    portOpen = true;
    if (machine)
        machine->DiscardPartialRecord();
}

void RecordingReceiveHost::StartReceivingDownload()
{
    sensing = false;
    download = true;
    portOpen = true;
    if (machine)
        machine->DiscardPartialRecord();
}

// The machine must be set. A halt partway does not end the loop: the remaining characters are
// still handed over.
void RecordingReceiveHost::Feed(const QString &text)
{
    for (const QChar c : text)
        machine->HandleEvent(c);
}

// Only the port flag changes; the mode stays until Stop() or a new start.
void RecordingReceiveHost::ClosePort()
{
    portOpen = false;
    calls << QStringLiteral("ClosePort");
}

void RecordingReceiveHost::CloseStatusWindow()
{
    statusWindowOpen = false;
    calls << QStringLiteral("CloseStatusWindow");
}

// Records the title but does not stop anything. Stop() counts separately, which lets a check
// compare the two.
void RecordingReceiveHost::ShowHaltMessage(const QString &text, const QString &title)
{
    Q_UNUSED(text);
    haltTitles << title;
    calls << QStringLiteral("Message:") + title;
}

void RecordingReceiveHost::ShowReceiveWarning(const QString &text, const QString &title)
{
    Q_UNUSED(text);
    warningTitles << title;
    calls << QStringLiteral("Warning:") + title;
}

// Clears both modes and the port, and resets the machine's blank counting. The partial record is
// left for the next start to discard, and the recorded titles stay.
void RecordingReceiveHost::Stop()
{
    ++stops;
    calls << QStringLiteral("Stop");
    sensing = false;
    download = false;
    portOpen = false;
    if (machine)
        machine->ResetBlankCounting();
}

// The reading is ignored when valid is false: 25 is recorded as "Bar:25", an invalid one as
// "BarClear".
void RecordingReceiveHost::ShowOnTemperatureBar(bool valid, int16_t reading)
{
    calls << (valid ? QStringLiteral("Bar:%1").arg(reading) : QStringLiteral("BarClear"));
}

// Shares logLines with WriteLogLine in call order; only the prefix in calls tells the two apart.
void RecordingReceiveHost::LogReading(const QString &text)
{
    logLines << text;
    calls << QStringLiteral("LogReading:") + text;
}

void RecordingReceiveHost::WriteLogLine(const QString &text)
{
    logLines << text;
    calls << QStringLiteral("LogLine:") + text;
}

void RecordingReceiveHost::ParametersChanged()
{
    ++parameterShows;
    calls << QStringLiteral("Parameters");
}

void RecordingReceiveHost::PlotReading(int16_t reading)
{
    calls << QStringLiteral("Plot:%1").arg(reading);
}

void RecordingReceiveHost::ShowLiveReading(int16_t reading)
{
    calls << QStringLiteral("Readout:%1").arg(reading);
}

void RecordingReceiveHost::CheckInterval()
{
    calls << QStringLiteral("CheckInterval");
}

// Texts are joined without a separator, so any line breaks must come with the text itself.
void RecordingReceiveHost::ShowDownloadedRecord(const QString &text)
{
    downloadText += text;
    calls << QStringLiteral("Download:") + text;
}
