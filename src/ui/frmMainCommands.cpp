// SPDX-License-Identifier: GPL-3.0-or-later
// Which handler each menu item, button, timer and serial event of the main window raises.
#include "ui/frmMain.h"

#include <QAction>
#include <QPushButton>

#include "link/ReconnectWait.h"
#include "link/WatchdogTimer.h"
#include "platform/SerialPort.h"
#include "ui/CommandBinding.h"

// One section per subsystem, each filled in by the file that defines those
// handlers. Hidden items and submenu titles are never connected.
void frmMain::ConnectCommands()
{
    // Port control, modes, STOP and watchdog (frmMainLink.cpp).
    ConnectCommand(mnuStop, this, &frmMain::mnuStop_Click);
    ConnectCommand(mnuSenseTemperature, this, &frmMain::mnuSenseTemperature_Click);
    ConnectCommand(mnuDownloadData, this, &frmMain::mnuDownloadData_Click);
    connect(tmrCheckTransmission, &WatchdogTimer::Look, this,
            [this] { RunCommand(this, [this] { tmrCheckTransmission_Timer(); }); });

    // Receive state machine (frmMainReceive.cpp).
    connect(IR_Comm, &SerialPort::OnComm, this, [this] { RunCommand(this, [this] { IR_Comm_OnComm(); }); });
    connect(IR_Comm, &SerialPort::DeviceError, this, [this](const QString &, const QString &reason) {
        RunCommand(this, [this, reason] { IR_Comm_DeviceError(reason); });
    });
    connect(deviceWait_, &ReconnectWait::Reconnected, this,
            [this] { RunCommand(this, [this] { IR_Comm_Reconnected(); }); });

    // Live readout and alarm beep (frmMainReadout.cpp).
    ConnectCommand(tmrBeep, this, &frmMain::tmrBeep_Timer);

    // Text files, Notepad viewing and spreadsheet export (frmMainFiles.cpp).
    ConnectCommand(mnuLoadFile, this, &frmMain::mnuLoadFile_Click);
    ConnectCommand(mnuNewAcquiredDataPoints, this, &frmMain::mnuNewAcquiredDataPoints_Click);
    ConnectCommand(mnuCreateExcelFile, this, &frmMain::mnuCreateExcelFile_Click);

    // Chart views and commands (frmMainChart.cpp).
    ConnectCommand(mnuRefreshChart, this, &frmMain::mnuRefreshChart_Click);
    ConnectCommand(mnuAutoScaleYAxis, this, &frmMain::mnuAutoScaleYAxis_Click);
    ConnectCommand(mnuDispLimits, this, &frmMain::mnuDispLimits_Click);
    ConnectCommand(mnuShowAllPts, this, &frmMain::mnuShowAllPts_Click);
    ConnectCommand(mnuClearChart, this, &frmMain::mnuClearChart_Click);
    ConnectCommand(mnuStandardChart, this, &frmMain::mnuStandardChart_Click);
    ConnectCommand(mnuScopeChart, this, &frmMain::mnuScopeChart_Click);
    ConnectCommand(mnuPlainChart, this, &frmMain::mnuPlainChart_Click);
    ConnectCommand(mnuCopyChart, this, &frmMain::mnuCopyChart_Click);
    ConnectCommand(cmdResetChart, this, &frmMain::cmdResetChart_Click);

    // Plot files (frmMainPlotFiles.cpp).
    ConnectCommand(mnuSavePlotToFile, this, &frmMain::mnuSavePlotToFile_Click);
    ConnectCommand(mnuLoadPlotFile, this, &frmMain::mnuLoadPlotFile_Click);

    // Cursor and marker readout, and the chart's mouse handling (frmMainCursor.cpp).
    ConnectCommand(cmdMarkers, this, &frmMain::cmdMarkers_Click);
    ConnectTempChartEvents();

    // Chart parameters dialog (frmMainGraphSettings.cpp).
    ConnectCommand(mnuChartParameters, this, &frmMain::mnuChartParameters_Click);

    // Temperature bar window (frmMainTempBar.cpp).
    ConnectCommand(mnuViewTempBar, this, &frmMain::mnuViewTempBar_Click);

    // Auxiliary windows (frmMainAuxiliary.cpp).
    ConnectCommand(mnuSystemSetup, this, &frmMain::mnuSystemSetup_Click);
    ConnectCommand(mnuOnlineManual, this, &frmMain::mnuOnlineManual_Click);
    ConnectCommand(mnuAbout, this, &frmMain::mnuAbout_Click);

    // Leaving the program (frmMain.cpp).
    ConnectCommand(mnuExit, this, &frmMain::mnuExit_Click);
    ConnectCommand(cmdExit, this, &frmMain::cmdExit_Click);
}
