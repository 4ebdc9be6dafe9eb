// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's receiving side: its receive state, reading log and what a record drives.
#include "ui/MainReceiveLink.h"

#include "acquisition/LiveReadout.h"
#include "acquisition/ParameterSet.h"
#include "chart/GraphingFunctions.h"
#include "link/TransmissionWatchdog.h"
#include "platform/Failure.h"
#include "platform/Globals.h"
#include "platform/MsgBox.h"
#include "platform/SerialPort.h"
#include "ui/ChartAndBarCalls.h"
#include "ui/frmAcquiredPoints.h"
#include "ui/frmSystStatus.h"

MainReceiveLink::MainReceiveLink(ReceiveWindow &window, QObject *parent)
    : QObject(parent), Receiver(*this), Log([this](const ReadingLogEvent &event) { ShowLogEvent(event); }),
      window_(window)
{
    setObjectName(QStringLiteral("receiveLink"));
}

void MainReceiveLink::ShowLogEvent(const ReadingLogEvent &event)
{
    // Shown once the record that failed has been handled, outside the
    // receive handler: readings go on arriving, showing and being kept
    // while the box waits for the user, who may take long to free space.
    QMetaObject::invokeMethod(
        this, [text = ReadingLogEventText(event)] { MsgBox(text, MsgStyle::Exclamation, ReadingLogFailedTitle); },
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
    receptionUnstamped_ = true;
}

void MainReceiveLink::StampReception()
{
    if (!receptionUnstamped_)
        return;
    receptionUnstamped_ = false;
    Globals::LastReceptionTime = TransmissionWatchdog::Now();
}

bool MainReceiveLink::StatusWindowOpen() const
{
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
        Log.Write(text);
}

void MainReceiveLink::WriteLogLine(const QString &text)
{
    Log.Write(text);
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

void MainReceiveLink::ShowLiveReading(int16_t reading)
{
    // Read once for the record, before either sibling runs.
    const AlarmLimits limits = ReadoutAlarmLimits();
    const GraphingFunctions::PlotOptions plot = PlotOptionsNow();
    window_.ShowReadout(reading, limits);
    ChartAndBar::PlotReading(reading, plot);
}

void MainReceiveLink::CheckInterval()
{
    const QString caption = window_.IntervalCaption();
    switch (CheckIntervalCaption(caption)) {
    case IntervalState::AlreadyAsked:
        break;
    case IntervalState::AskRestart:
        window_.SetIntervalCaption(NoIntervalCaption);
        MsgBox(IntervalUnknownText, MsgStyle::OKOnly, IntervalUnknownTitle);
        break;
    case IntervalState::Known:
        // The caption changes with a parameter block, not with a reading:
        // its number is read again only when its text is new.
        if (caption == intervalCaptionRead_)
            break;
        if (const auto seconds = IntervalOfCaption(caption))
            plotInterval_ = *seconds;
        intervalCaptionRead_ = caption;
        break;
    }
}

GraphingFunctions::PlotOptions MainReceiveLink::PlotOptionsNow() const
{
    GraphingFunctions::PlotOptions options;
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
}

ParameterLineArray &MainReceiveLink::ParameterLines()
{
    return ::ParameterLines;
}
