// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's receiving side: its receive state, reading log and what a record drives.
#include "ui/MainReceiveLink.h"

#include "acquisition/ParameterSet.h"
#include "acquisition/ReadingLogOutput.h"
#include "chart/GraphingFunctions.h"
#include "link/TransmissionWatchdog.h"
#include "platform/Clock.h"
#include "platform/Failure.h"
#include "platform/Globals.h"
#include "platform/MsgBox.h"
#include "platform/SerialPort.h"
#include "ui/ChartAndBarCalls.h"
#include "ui/RunOutputs.h"
#include "ui/frmAcquiredPoints.h"
#include "ui/frmSystStatus.h"

MainReceiveLink::MainReceiveLink(ReceiveWindow &window, QObject *parent)
    : QObject(parent), Receiver(*this), Log([this](const ReadingLogEvent &event) { TellLogEvent(event); }),
      window_(window), runOutputs_(std::make_unique<RunOutputs>(Outputs, Log, this))
{
    setObjectName(QStringLiteral("receiveLink"));
}

MainReceiveLink::~MainReceiveLink() = default;

void MainReceiveLink::StartRun()
{
    runStarted_ = true;
    runStartTime_ = CurrentClock().Now();
    runStartStamp_ = StampOf(runStartTime_);
    runEnd_ = RunEnd::Stopped;
    readingSeq_ = 0;
    lastAlarm_ = AlarmState::WithinLimits;
    Outputs.RunStarted(runStartTime_);
}

void MainReceiveLink::HaltRun(RunEnd why)
{
    if (!runStarted_ || runEnd_ != RunEnd::Stopped)
        return;
    runEnd_ = why;
    Outputs.RunHalted(CurrentClock().Now(), why);
}

void MainReceiveLink::EndRun()
{
    if (!runStarted_)
        return;
    runStarted_ = false;
    Outputs.RunStopped(CurrentClock().Now(), std::exchange(runEnd_, RunEnd::Stopped));
}

void MainReceiveLink::TellDeviceLost()
{
    Outputs.DeviceLost(CurrentClock().Now());
}

void MainReceiveLink::TellDeviceBack()
{
    Outputs.DeviceBack(CurrentClock().Now());
}

std::vector<ReadingLogEvent> MainReceiveLink::FinishLog()
{
    std::vector<ReadingLogEvent> missing = Log.Finish();
    for (const ReadingLogEvent &event : missing)
        Outputs.Incident(CurrentClock().Now(), ReadingLogIncident(event));
    return missing;
}

void MainReceiveLink::StartDownload()
{
    storedSeq_ = 0;
}

void MainReceiveLink::TellLogEvent(const ReadingLogEvent &event)
{
    // The other outputs mark the gap at once, as it happens.
    Outputs.Incident(CurrentClock().Now(), ReadingLogIncident(event));
    // Shown once the record that failed has been handled, outside the
    // receive handler: readings go on arriving, showing and being kept
    // while the box waits for the user, who may take long to free space.
    QMetaObject::invokeMethod(
        this, [this, text = ReadingLogEventText(event)] { ShowReceiveWarning(text, ReadingLogFailedTitle); },
        Qt::QueuedConnection);
}

bool MainReceiveLink::SensingMode() const
{
    return window_.Sensing();
}

bool MainReceiveLink::DownloadMode() const
{
    return window_.Downloading();
}

bool MainReceiveLink::PlottingModeChecked() const
{
    return window_.StripChartChecked() || window_.AutoCompressedChecked();
}

bool MainReceiveLink::PortIsOpen() const
{
    return window_.Port().IsOpen();
}

void MainReceiveLink::ClosePort()
{
    window_.Port().Close();
}

void MainReceiveLink::RecordReception()
{
    // Only a mark: the clock is read in StampReception, so several receptions before it share one
    // stamp.
    receptionUnstamped_ = true;
}

void MainReceiveLink::StampReception()
{
    // With nothing received since the last stamp the old time stands, so repeated calls cannot
    // make a silent link look fresh.
    if (!receptionUnstamped_)
        return;
    receptionUnstamped_ = false;
    Globals::LastReceptionTime = TransmissionWatchdog::Now();
}

bool MainReceiveLink::StatusWindowOpen() const
{
    // Asks the holder itself, not the window that its call operator hands out.
    return SystStatusWindow.Loaded();
}

void MainReceiveLink::CloseStatusWindow()
{
    SystStatusWindow().CloseWindow();
}

void MainReceiveLink::ShowHaltMessage(const QString &text, const QString &title)
{
    MsgBox(text, MsgStyle::OKOnly, title);
}

void MainReceiveLink::ShowReceiveWarning(const QString &text, const QString &title)
{
    MsgBox(text, MsgStyle::Exclamation, title);
}

void MainReceiveLink::Stop()
{
    // Goes through the window's own menu handler, so a stop from the receiving side takes the same
    // steps as mnuStop.
    window_.mnuStop_Click();
}

void MainReceiveLink::ShowOnTemperatureBar(bool valid, int16_t reading)
{
    if (!Globals::TempBarWindowOpen)
        return;
    try {
        if (valid)
            ChartAndBar::SetBarTemperature(reading);
        else
            ChartAndBar::ClearBarTemperature();
    } catch (const Failure &) {
        // A bar whose range cannot show the reading costs the bar only, not
        // the log line, readout and plot of this record.
    }
}

void MainReceiveLink::LogReading(const QString &text)
{
    if (IntervalKnown(window_.IntervalCaption()))
        Outputs.LogLine(text);
}

void MainReceiveLink::WriteLogLine(const QString &text)
{
    Outputs.LogLine(text);
}

void MainReceiveLink::ParametersChanged()
{
    window_.ConvertParameterValues();
    window_.ShowParameters();
}

void MainReceiveLink::PlotReading(int16_t reading)
{
    ChartAndBar::PlotReading(reading, PlotOptionsNow());
}

void MainReceiveLink::LiveReadingReceived(int16_t reading, const QString &record)
{
    // Read once for the record, before any sibling runs.
    recordLimits_ = ReadoutAlarmLimits();
    LiveReading live;
    live.seq = ++readingSeq_;
    live.time = CurrentClock().Now();
    live.value = reading;
    if (const QString caption = window_.UnitsCaption(); caption != unitsCaptionRead_) {
        unit_ = caption.trimmed();
        unitsCaptionRead_ = caption;
    }
    live.unit = unit_;
    live.alarm = ClassifyReading(reading, recordLimits_);
    live.lowLimit = recordLimits_.low;
    live.highLimit = recordLimits_.high;
    live.runStarted = runStartTime_;
    live.record = record;
    // Every output writes these times; the zone is read for them here once.
    live.timeStamp = StampOf(live.time);
    live.runStamp = runStartStamp_;
    Outputs.Reading(live);
    if (live.alarm != lastAlarm_)
        Outputs.AlarmChanged(live, std::exchange(lastAlarm_, live.alarm));
}

void MainReceiveLink::ParameterBlockReceived()
{
    ParameterReport report;
    report.time = CurrentClock().Now();
    report.values = window_.ParameterPanel();
    Outputs.Parameters(report);
}

void MainReceiveLink::ShowLiveReading(int16_t reading)
{
    // The limits the outputs were told of this record.
    const GraphingFunctions::PlotOptions plot = PlotOptionsNow();
    window_.ShowReadout(reading, recordLimits_);
    ChartAndBar::PlotReading(reading, plot);
}

void MainReceiveLink::CheckInterval()
{
    const QString caption = window_.IntervalCaption();
    switch (CheckIntervalCaption(caption)) {
    case IntervalState::AlreadyAsked:
        break;
    case IntervalState::AskRestart:
        // Replaced before the box opens, so anything that reads the caption while the box is up
        // already finds the new text.
        window_.SetIntervalCaption(NoIntervalCaption);
        MsgBox(IntervalUnknownText, MsgStyle::OKOnly, IntervalUnknownTitle);
        break;
    case IntervalState::Known:
        // The caption changes with a parameter block, not with a reading:
        // its number is read again only when its text is new.
        if (caption == intervalCaptionRead_)
            break;
        // A caption that yields no number leaves the former interval in place, and it still counts
        // as read below, so it is not parsed again until its text changes.
        if (const auto seconds = IntervalOfCaption(caption))
            plotInterval_ = *seconds;
        intervalCaptionRead_ = caption;
        break;
    }
}

GraphingFunctions::PlotOptions MainReceiveLink::PlotOptionsNow() const
{
    GraphingFunctions::PlotOptions options;
    // While the interval is unknown the options keep their own default, even if plotInterval_
    // still holds a number from an earlier caption.
    if (IntervalKnown(window_.IntervalCaption()))
        options.intervalSeconds = plotInterval_;
    options.stripChart = window_.StripChartChecked();
    options.autoCompressed = window_.AutoCompressedChecked();
    options.autoScaleY = window_.AutoScaleYChecked();
    options.sensing = window_.Sensing();
    return options;
}

void MainReceiveLink::ShowDownloadedRecord(const QString &text)
{
    AcquiredPointsWindow().ShowReceivedRecord(text);
    // The outputs get the record's line without the blank lines around it.
    QStringView line(text);
    if (line.startsWith(u"\r\n"))
        line = line.mid(2);
    if (line.endsWith(u"\r\n"))
        line.chop(2);
    Outputs.StoredRecord(++storedSeq_, line.toString());
}

ParameterLineArray &MainReceiveLink::ParameterLines()
{
    // The leading :: picks the global array; the bare name would mean this method. Callers get a
    // reference, so their changes land in the shared array.
    return ::ParameterLines;
}
