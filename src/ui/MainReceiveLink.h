// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's receiving side: its receive state, reading log and what a record drives.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include <QDateTime>
#include <QObject>
#include <QString>

#include "acquisition/LiveReadout.h"
#include "acquisition/ReadingLog.h"
#include "link/ReadingOutput.h"
#include "link/ReceiveStateMachine.h"

class RunOutputs;
class SerialPort;
namespace GraphingFunctions {
struct PlotOptions;
}

// What the receiving side reads and drives on the main window.
class ReceiveWindow {
public:
    virtual ~ReceiveWindow() = default;
    // The check marks of SEND DATA IN REALTIME and DOWNLOAD STORED DATA.
    virtual bool Sensing() const = 0;
    virtual bool Downloading() const = 0;
    // The check marks of the plotting modes REAL TIME STRIP CHART and AUTO
    // COMPRESSED REAL TIME, and of AUTO SCALE Y AXIS.
    virtual bool StripChartChecked() const = 0;
    virtual bool AutoCompressedChecked() const = 0;
    virtual bool AutoScaleYChecked() const = 0;
    // The thermometer's port (IR_Comm).
    virtual SerialPort &Port() = 0;
    // The STOP command.
    virtual void mnuStop_Click() = 0;
    // The INT (SECS) caption of the parameter panel.
    virtual QString IntervalCaption() const = 0;
    virtual void SetIntervalCaption(const QString &caption) = 0;
    // A new parameter block: its values converted and shown in the panel.
    virtual void ConvertParameterValues() = 0;
    virtual void ShowParameters() = 0;
    // A valid live reading on the readout: its figures, the alarm colours
    // against the limits and the beep timer.
    virtual void ShowReadout(int16_t temp, const AlarmLimits &limits) = 0;
    // The UNITS caption ("  DEG F"), and every caption of the parameter
    // panel with the text it shows, from top to bottom.
    virtual QString UnitsCaption() const = 0;
    virtual std::vector<std::pair<QString, QString>> ParameterPanel() const = 0;
};

// Lives as long as the main window (its child). Connects the receive state
// machine to the window's mode items, port, readout, parameter panel, reading
// log, temperature bar, chart and the download window. Each record's bar
// step, log line, readout and chart point are fed from here, side by side:
// what they depend on (the INT (SECS) caption, the plotting modes, the alarm
// limits) is read here and handed to each, none of them reads it for itself.
// The outputs beside the window (the reading log among them) are told
// through one fan-out: a live reading is made into one LiveReading here.
class MainReceiveLink : public QObject, public ReceiveHost {
public:
    MainReceiveLink(ReceiveWindow &window, QObject *parent);
    ~MainReceiveLink() override;

    ReceiveStateMachine Receiver;
    // Every output of a run subscribes here.
    ReadingFanOut Outputs;
    ReadingLog Log;
    // Set while the watchdog shows its timeout and stops the run, so the
    // same silence brings one message and nothing received meanwhile runs.
    bool WatchdogFiring = false;
    // A failure of the open port that waits until the receive handler is
    // out of its message box.
    QString PendingDeviceError;

    // Brings LastReceptionTime up to the last received character. Receiving
    // only notes that a character came; the clock is read here, once the
    // characters that came together have been handled and whenever the
    // watchdog looks, so a burst of characters costs one reading.
    void StampReception();

    // The run as the outputs are told it. A run started is ended once: by
    // STOP, or by a halt found first (the watchdog, the device gone with
    // nothing waiting for it), whose reason the end then carries.
    void StartRun();
    void HaltRun(RunEnd why);
    void EndRun();
    void TellDeviceLost();
    void TellDeviceBack();
    // The program's end: the log's last try at the lines it keeps. What is
    // still missing is an incident for the other outputs, and is returned
    // for the end to tell the user.
    std::vector<ReadingLogEvent> FinishLog();
    // A download starts receiving: its records count from 1.
    void StartDownload();
    // The outputs made and subscribed for the program's options.
    RunOutputs &OutputsByOption() { return *runOutputs_; }

    bool SensingMode() const override;
    bool DownloadMode() const override;
    bool PlottingModeChecked() const override;
    bool PortIsOpen() const override;
    void ClosePort() override;
    void RecordReception() override;
    bool StatusWindowOpen() const override;
    void CloseStatusWindow() override;
    void ShowHaltMessage(const QString &text, const QString &title) override;
    void ShowReceiveWarning(const QString &text, const QString &title) override;
    void Stop() override;
    void ShowOnTemperatureBar(bool valid, int16_t reading) override;
    void LogReading(const QString &text) override;
    void WriteLogLine(const QString &text) override;
    void ParametersChanged() override;
    void PlotReading(int16_t reading) override;
    void LiveReadingReceived(int16_t reading, const QString &record) override;
    void ParameterBlockReceived() override;
    void ShowLiveReading(int16_t reading) override;
    void CheckInterval() override;
    void ShowDownloadedRecord(const QString &text) override;
    ParameterLineArray &ParameterLines() override;

private:
    // A log that cannot be written or misses lines: an incident for the
    // other outputs, and its box.
    void TellLogEvent(const ReadingLogEvent &event);
    // What plotting a reading depends on, as the window and the last
    // interval check have it now.
    GraphingFunctions::PlotOptions PlotOptionsNow() const;

    ReceiveWindow &window_;
    bool receptionUnstamped_ = false;
    // The reading interval in seconds as the interval check last read it
    // from the INT (SECS) caption; kept when the caption holds no interval.
    float plotInterval_ = 0.0f;
    // The caption plotInterval_ was last read from.
    QString intervalCaptionRead_;
    // The UNITS caption as last read, and the unit the outputs are told: the
    // caption changes with a parameter block, not with a reading.
    QString unitsCaptionRead_;
    QString unit_;
    // The alarm limits read for the record being handled, shared by the
    // outputs and the readout.
    AlarmLimits recordLimits_;

    // The run the outputs were told of.
    bool runStarted_ = false;
    QDateTime runStartTime_;
    LocalStamp runStartStamp_;
    RunEnd runEnd_ = RunEnd::Stopped;
    int64_t readingSeq_ = 0;
    AlarmState lastAlarm_ = AlarmState::WithinLimits;
    int64_t storedSeq_ = 0;
    std::unique_ptr<RunOutputs> runOutputs_;
};
