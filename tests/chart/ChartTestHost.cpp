// SPDX-License-Identifier: GPL-3.0-or-later
// A main window stand-in for chart tests: the real chart widget offscreen, menu marks and labels.
#include "ChartTestHost.h"

#include "chart/GraphingFunctions.h"
#include "platform/Globals.h"

// The settings are filled in first, as the chart's start-up below reads them. The chart widget is
// a child of window_, which deletes it, so widget_ is never deleted here.
ChartTestHost::ChartTestHost()
    : settings_{{SettingsEntry::ChartYMax, "120"}, {SettingsEntry::ChartYMin, "40"},  {SettingsEntry::ChartXMax, "100"},
                {SettingsEntry::ChartXMin, "0"},   {SettingsEntry::HighAlarm, "100"}, {SettingsEntry::LowAlarm, "60"},
                {SettingsEntry::TimeUnits, "0"},   {SettingsEntry::LimitMarkers, "1"}},
      window_(std::make_unique<QWidget>())
{
    widget_ = new ChartWidget(window_.get());
    window_->resize(640, 480);
    widget_->setGeometry(0, 0, 640, 480);
    window_->show();

    // These are globals that outlive a test, so values left by an earlier one are reset before the
    // chart starts.
    GraphingFunctions::TimeUnitsIndex = 0;
    GraphingFunctions::ChartHoldsPlot = false;
    Globals::GraphSettingsWindowOpen = false;
    captions_[1] = QStringLiteral("F");
    captions_[2] = QStringLiteral("1");

    // The host is installed first because the two calls after it work on the chart through it.
    GraphingFunctions::SetChartHost(this);
    GraphingFunctions::InitializeChart();
    GraphingFunctions::ResetChartData();
}

ChartTestHost::~ChartTestHost()
{
    // Runs while the members still exist, so no pointer to a dead host stays behind.
    GraphingFunctions::WithdrawChartHost(this);
}

bool ChartTestHost::IsMenuChecked(ChartMenuItem item) const
{
    // An item that was never set counts as unmarked; looking it up adds no entry.
    const auto it = checks_.find(item);
    return it != checks_.end() && it->second;
}

void ChartTestHost::ClearParameterLabels()
{
    // Labels are numbered 1 to 9; slot 0 is left alone.
    for (int i = 1; i <= 9; ++i)
        captions_[static_cast<size_t>(i)].clear();
}

void ChartTestHost::SetBusyPointer(bool busy)
{
    busy_ = busy;
    // Counts only the switches to busy, so a test can tell that the pointer changed even after it
    // is back to normal.
    if (busy)
        ++busyCount_;
}

std::vector<std::pair<double, double>> ChartTestHost::Readings() const
{
    std::vector<std::pair<double, double>> out;
    // The count includes the open slot at the end: with three readings it is 4 and the loop takes
    // 1 to 3. An empty chart gives an empty list.
    const int n = widget_->PointCount(1);
    for (int i = 1; i < n; ++i)
        out.emplace_back(widget_->X(1, i), widget_->Y(1, i));
    return out;
}

GraphingFunctions::PlotOptions ChartTestHost::PlotOptionsFor(float intervalSeconds) const
{
    GraphingFunctions::PlotOptions options;
    options.intervalSeconds = intervalSeconds;
    options.stripChart = IsMenuChecked(ChartMenuItem::RealTimeGraphOn);
    options.autoCompressed = IsMenuChecked(ChartMenuItem::AutoCompressed);
    options.autoScaleY = IsMenuChecked(ChartMenuItem::AutoScaleYAxis);
    options.sensing = IsMenuChecked(ChartMenuItem::SenseTemperature);
    return options;
}

void ChartTestHost::Plot(std::initializer_list<int> readings, float intervalSeconds)
{
    // The options are read anew for each reading, unlike in PlotMany, which reads the marks once
    // for the whole run.
    for (const int reading : readings)
        GraphingFunctions::PlotReading(static_cast<int16_t>(reading), PlotOptionsFor(intervalSeconds));
}

void ChartTestHost::PlotMany(int count, int reading, float intervalSeconds)
{
    const GraphingFunctions::PlotOptions options = PlotOptionsFor(intervalSeconds);
    for (int i = 0; i < count; ++i)
        GraphingFunctions::PlotReading(static_cast<int16_t>(reading), options);
}
