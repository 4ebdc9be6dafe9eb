// SPDX-License-Identifier: GPL-3.0-or-later
// Which handler each menu item, button, timer and serial event of the main window raises.
#include "ui/frmMain.h"

#include <QAction>
#include <QPushButton>

#include "ui/CommandBinding.h"

// One section per subsystem, each filled in by the file that defines those
// handlers. Hidden items and submenu titles are never connected.
void frmMain::ConnectCommands()
{
    // Port control, modes, STOP and watchdog (frmMainLink.cpp).

    // Receive state machine (frmMainReceive.cpp).

    // Live readout and alarm beep (frmMainReadout.cpp).

    // Text files and Notepad viewing (frmMainTextFiles.cpp).

    // Spreadsheet export (frmMainSpreadsheet.cpp).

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

    // Cursor and marker readout (frmMainCursor.cpp).

    // Chart parameters dialog (frmMainGraphSettings.cpp).

    // Temperature bar window (frmMainTempBar.cpp).
    ConnectCommand(mnuViewTempBar, this, &frmMain::mnuViewTempBar_Click);

    // Auxiliary windows (frmMainAuxiliary.cpp).

    // Leaving the program (frmMain.cpp).
    ConnectCommand(mnuExit, this, &frmMain::mnuExit_Click);
    ConnectCommand(cmdExit, this, &frmMain::cmdExit_Click);
}
