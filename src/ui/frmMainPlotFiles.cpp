// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's plot file commands: SAVE PLOT TO FILE and LOAD PLOT FILE.
#include "ui/frmMain.h"

#include "chart/ChartCommands.h"

// A file that cannot be saved or loaded is told in a box and leaves the chart
// as it was; STOP makes its own offer to save through ChartCommands::OfferToSavePlot.
void frmMain::mnuSavePlotToFile_Click()
{
    ChartCommands::SavePlotToFile();
}

void frmMain::mnuLoadPlotFile_Click()
{
    ChartCommands::LoadPlotFile();
}
