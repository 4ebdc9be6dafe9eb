// SPDX-License-Identifier: GPL-3.0-or-later
// The cursor readout on the real main window: one pointer move over a chart of many readings.
//
// Target: the readout follows the pointer smoothly with 1,000,000 readings on
// the chart, that is a pointer move costs well under a millisecond and about
// the same at 1,000 and at 1,000,000 readings (the search is logarithmic).
#include <optional>

#include <QAction>
#include <QApplication>
#include <QPushButton>

#include <benchmark/benchmark.h>

#include "chart/CursorReadout.h"
#include "chart/GraphingFunctions.h"
#include "platform/widgets/ChartWidget.h"
#include "platform/Desktop.h"
#include "settings/SettingsEntries.h"
#include "support/SettingsScope.h"
#include "ui/frmMain.h"

namespace {

// The main window with count readings one second apart, the last 300 in
// view, and the cursor switched on.
frmMain &PreparedWindow(int count)
{
    MainWindow.Destroy();
    static std::optional<SettingsScope> settings;
    settings.reset();
    settings.emplace(std::initializer_list<SettingsScope::EntryText>{{SettingsEntry::ChartYMax, "120"},
                                                                     {SettingsEntry::ChartXMax, "100"},
                                                                     {SettingsEntry::HighAlarm, "100"},
                                                                     {SettingsEntry::LowAlarm, "60"}});
    frmMain &window = MainWindow();
    window.resize(1000, 700);
    window.show();
    GraphingFunctions::InitializeChart();
    GraphingFunctions::ResetChartData();
    ChartWidget &chart = *window.findChild<::ChartWidget *>(QStringLiteral("TempChart"));
    chart.SetChartRedrawDeferred(true);
    chart.SetDataRedrawDeferred(true);
    chart.SetPointCount(1, count + 1);
    for (int i = 1; i <= count; ++i) {
        chart.SetX(1, i, i - 1.0);
        chart.SetY(1, i, 60 + (i * 7) % 50);
    }
    chart.SetAxisMin(ChartAxis::X, count - 300.0);
    chart.SetAxisMax(ChartAxis::X, count);
    chart.SetChartRedrawDeferred(false);
    chart.SetDataRedrawDeferred(false);
    window.cmdMarkers_Click();
    QApplication::processEvents();
    return window;
}

// A pointer move across the plotting region, as the chart reports it to the window.
void BM_PointerMoveReadout(benchmark::State &state)
{
    frmMain &window = PreparedWindow(static_cast<int>(state.range(0)));
    ChartWidget &chart = *window.findChild<::ChartWidget *>(QStringLiteral("TempChart"));
    const QRect area = chart.PlotAreaRect();
    const float y = static_cast<float>((area.top() + area.height() / 2) * TwipsPerPixelY());
    int step = 0;
    for (auto _ : state) {
        const int px = area.left() + (step++ * 7) % area.width();
        emit chart.MouseMove(0, 0, static_cast<float>(px * TwipsPerPixelX()), y);
    }
    QApplication::processEvents();
}
BENCHMARK(BM_PointerMoveReadout)
    ->Arg(1000)
    ->Arg(100000)
    ->Arg(1000000)
    ->Iterations(20000)
    ->Unit(benchmark::kMicrosecond);

// The readout alone, at times spread over the whole run.
void BM_CursorTemperature(benchmark::State &state)
{
    const int count = static_cast<int>(state.range(0));
    frmMain &window = PreparedWindow(count);
    window.findChild<::ChartWidget *>(QStringLiteral("TempChart"))->SetAxisMin(ChartAxis::X, 0);
    int step = 0;
    for (auto _ : state) {
        bool found = false;
        const double x = (step++ * 7919) % count + 0.5;
        benchmark::DoNotOptimize(GraphingFunctions::GetCursorTemperature(x, found));
    }
}
BENCHMARK(BM_CursorTemperature)->Arg(1000)->Arg(1000000)->Iterations(200000)->Unit(benchmark::kMicrosecond);

} // namespace
