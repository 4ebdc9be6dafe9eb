// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's receiving side: its receive state, reading log and what a record drives.
#pragma once

#include <QObject>

#include "acquisition/ReadingLog.h"
#include "link/ReceiveStateMachine.h"

class frmMain;

// Lives as long as the main window (its child). Connects the receive state
// machine to the window's mode items, port, readout, parameter panel, reading
// log, temperature bar, chart and the download window.
class MainReceiveLink : public QObject, public ReceiveHost {
public:
    explicit MainReceiveLink(frmMain &window);

    ReceiveStateMachine Receiver;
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

    bool SensingMode() const override;
    bool DownloadMode() const override;
    bool PlottingModeChecked() const override;
    bool PortIsOpen() const override;
    void ClosePort() override;
    void RecordReception() override;
    bool StatusWindowOpen() const override;
    void CloseStatusWindow() override;
    void ShowHaltMessage(const QString &text, const QString &title) override;
    void Stop() override;
    void ShowOnTemperatureBar(bool valid, int16_t reading) override;
    void LogReading(const QString &text) override;
    void WriteLogLine(const QString &text) override;
    void ParametersChanged() override;
    void PlotReading(int16_t reading) override;
    void ShowLiveReading(int16_t reading) override;
    void CheckInterval() override;
    void ShowDownloadedRecord(const QString &text) override;
    ParameterLineArray &ParameterLines() override;

private:
    frmMain &window_;
    bool receptionUnstamped_ = false;
};
