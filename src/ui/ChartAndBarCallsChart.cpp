// SPDX-License-Identifier: GPL-3.0-or-later
// The strip chart's share of what the link and the live readout ask: the chart engine on TempChart.
#include "ui/ChartAndBarCalls.h"

#include "chart/ChartCommands.h"

namespace ChartAndBar {

void PlotReading(int16_t reading, const GraphingFunctions::PlotOptions &options)
{
    GraphingFunctions::PlotReading(reading, options);
}

void PlotBreak()
{
    GraphingFunctions::PlotBreak();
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
