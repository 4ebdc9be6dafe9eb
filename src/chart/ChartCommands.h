// SPDX-License-Identifier: GPL-3.0-or-later
// The chart commands of the main window: the CHART menu, RESET CHART and the save offer of STOP.
#pragma once

// Each command works on the installed chart host. Apart from the plot file
// commands, which tell a file that could not be saved or loaded in a box and
// change nothing else, a failing step ends the command with its Failure for
// the caller's trap.
namespace ChartCommands {

void RefreshChart();
void SavePlotToFile();
void LoadPlotFile();
void ToggleAutoScaleYAxis();
void ToggleDisplayLimitMarkers();
void ShowAllPoints();
void ClearChart();
void SelectStandardChart();
void SelectScopeChart();
void SelectPlainChart();
void CopyChartToClipboard();
void ResetChart();

// The chart's part in the modes and STOP.
// The start of real-time sensing: the chart emptied in one deferred-redraw
// bracket, no plot file held, the sensing option on.
void PrepareChartForSensing();
// Sensing is under way: no plot file held, and the chart parameters
// dialog's axis-limit fields and CLEAR CHART locked while it runs.
void SensingStarted();
// The start of a download: a chart with readings is emptied.
void EmptyChartForDownload();
// The offer to save the plot that STOP makes once the port and mode are
// stopped: only when the chart has readings that no plot file holds yet.
// A save that fails is told as SAVE PLOT TO FILE tells it, and STOP goes on;
// other failures pass to STOP's trap.
void OfferToSavePlot();
// STOP's last step: the dialog's locked fields usable again, the units list
// only while the chart holds no readings.
void SensingStopped();

} // namespace ChartCommands
