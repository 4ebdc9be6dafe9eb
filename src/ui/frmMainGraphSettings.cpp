// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's PARA&METERS command: the chart parameters dialog.
#include "ui/frmMain.h"

#include "ui/frmGraphSettings.h"

void frmMain::mnuChartParameters_Click()
{
    // Modeless and owned by this window, in front of it; an open dialog comes to the front.
    GraphSettingsWindow().ShowWindow();
}
