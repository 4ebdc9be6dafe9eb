// SPDX-License-Identifier: GPL-3.0-or-later
// What the link and the live readout ask of the strip chart and the temperature bar.
#pragma once

#include <cstdint>

#include "chart/GraphingFunctions.h"

// The one place where the receiving side, the modes and STOP reach the chart
// engine and TempBar1, so that they read as their own steps.
namespace ChartAndBar {

// TempBar1 on the temperature bar window; called only while that window is open.
void SetBarTemperature(int16_t reading);
void ClearBarTemperature();
void SetBarUnits(bool fahrenheit);

// Appends a reading to the chart as the options say.
void PlotReading(int16_t reading, const GraphingFunctions::PlotOptions &options);
// The line breaks where readings are missing.
void PlotBreak();
// The start of real-time sensing: the chart emptied in one deferred-redraw
// bracket, no plot file held, the sensing option on.
void PrepareChartForSensing();
// Sensing has started: the chart parameters dialog's axis-range fields and
// reset button are locked while it runs.
void SensingStarted();
// The start of a download: a chart with readings is emptied.
void EmptyChartForDownload();
// STOP: the offer to save readings that no plot file holds yet, then the
// chart parameters dialog's fields unlocked again.
void OfferToSavePlot();
void SensingStopped();

} // namespace ChartAndBar
