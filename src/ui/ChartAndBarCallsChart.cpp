// SPDX-License-Identifier: GPL-3.0-or-later
// The strip chart's share of what the link and the live readout ask: the chart engine on TempChart.
#include "ui/ChartAndBarCalls.h"

#include "acquisition/ParameterSet.h"
#include "chart/ChartCommands.h"
#include "chart/GraphingFunctions.h"

namespace ChartAndBar {

// PlotInterval holds the interval in seconds here; the plotting converts it
// into the chart's time unit in place, and the readout sets it again.
void PlotReading(int16_t reading)
{
    GraphingFunctions::PlotReading(reading, PlotInterval);
}

void PrepareChartForSensing()
{
    ChartCommands::PrepareChartForSensing();
}

void SensingStarted()
{
    ChartCommands::SensingStarted();
}

void EmptyChartForDownload()
{
    ChartCommands::EmptyChartForDownload();
}

void OfferToSavePlot()
{
    ChartCommands::OfferToSavePlot();
}

void SensingStopped()
{
    ChartCommands::SensingStopped();
}

} // namespace ChartAndBar
