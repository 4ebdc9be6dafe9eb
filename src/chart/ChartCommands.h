// SPDX-License-Identifier: GPL-3.0-or-later
// The chart commands of the main window: the CHART menu, RESET CHART and the save offer of STOP.
#pragma once

// Each command works on the installed chart host. Apart from the two plot
// file commands, which end quietly on any failure, a failing step ends the
// command with its Failure for the caller's trap.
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

// The offer to save the plot that STOP makes once the port and mode are
// stopped: only when the chart has readings that no plot file holds yet.
void OfferToSavePlot();

} // namespace ChartCommands
