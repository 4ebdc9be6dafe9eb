// SPDX-License-Identifier: GPL-3.0-or-later
// A receive host without windows: it keeps the mode and writes down every call it gets.
#pragma once

#include <QString>
#include <QStringList>

#include "link/ReceiveStateMachine.h"

// Stands in for the main window around the receiving side. The mode and the
// port are plain flags; STOP does what the real command does to them.
class RecordingReceiveHost : public ReceiveHost {
public:
    bool sensing = false;
    bool download = false;
    bool plotting = true;
    bool portOpen = false;
    bool statusWindowOpen = false;
    ReceiveStateMachine *machine = nullptr;
    ParameterLineArray lines;

    // Every call, in order, as "Name" or "Name:argument".
    QStringList calls;
    QStringList haltTitles;
    QStringList warningTitles;
    QStringList logLines;
    QString downloadText;
    int stops = 0;
    int parameterShows = 0;
    int receptions = 0;

    // Sensing with the port open, as SEND DATA IN REALTIME leaves it.
    void StartSensing();
    // A download that is receiving, as START RECEIVING leaves it.
    void StartReceivingDownload();
    // Hands every character of text to the machine, one event each.
    void Feed(const QString &text);

    bool SensingMode() const override { return sensing; }
    bool DownloadMode() const override { return download; }
    bool PlottingModeChecked() const override { return plotting; }
    bool PortIsOpen() const override { return portOpen; }
    void ClosePort() override;
    void RecordReception() override { ++receptions; }
    bool StatusWindowOpen() const override { return statusWindowOpen; }
    void CloseStatusWindow() override;
    void ShowHaltMessage(const QString &text, const QString &title) override;
    void ShowReceiveWarning(const QString &text, const QString &title) override;
    void Stop() override;
    void ShowOnTemperatureBar(bool valid, int16_t reading) override;
    void LogReading(const QString &text) override;
    void WriteLogLine(const QString &text) override;
    void ParametersChanged() override;
    void PlotReading(int16_t reading) override;
    void ShowLiveReading(int16_t reading) override;
    void CheckInterval() override;
    void ShowDownloadedRecord(const QString &text) override;
    ParameterLineArray &ParameterLines() override { return lines; }
};
