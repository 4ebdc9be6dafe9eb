// SPDX-License-Identifier: GPL-3.0-or-later
// Strip chart costs on the real main window: a reading plus the redraw, a full view, plot files, memory.
//
// Targets: one reading through PlotReading plus the redraw of the strip view
// under 1 ms at 1,000,000 readings and no more than 1.5 times its cost at
// 1,000; a redraw with 1,000,000 readings in view under 20 ms; saving and
// loading a plot of 1,000,000 readings under 1.5 s together; under 64 bytes
// of process memory per stored reading.
#include <cstdio>
#include <fstream>
#include <optional>
#include <string>

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QLabel>
#include <QTemporaryDir>

#include <malloc.h>
#include <unistd.h>

#include <benchmark/benchmark.h>

#include "chart/ChartCommands.h"
#include "chart/GraphingFunctions.h"
#include "platform/widgets/ChartWidget.h"
#include "settings/SettingsEntries.h"
#include "support/SettingsScope.h"
#include "ui/frmMain.h"

namespace {

// Resident memory of the whole process, in bytes.
double ResidentBytes()
{
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE));
}

// The main window as a sensing run leaves it: strip chart mode, 1-second
// readings, a cleared chart.
frmMain &PreparedWindow()
{
    MainWindow.Destroy();
    static std::optional<SettingsScope> settings;
    settings.reset();
    settings.emplace(std::initializer_list<SettingsScope::EntryText>{{SettingsEntry::ChartYMax, "120"},
                                                                     {SettingsEntry::ChartXMax, "100"},
                                                                     {SettingsEntry::HighAlarm, "100"},
                                                                     {SettingsEntry::LowAlarm, "60"},
                                                                     {SettingsEntry::TimeUnits, "0"},
                                                                     {SettingsEntry::LimitMarkers, "1"}});
    GraphingFunctions::TimeUnitsIndex = 0;
    frmMain &window = MainWindow();
    window.show();
    window.findChild<QAction *>(QStringLiteral("mnuRealTimeGraphOn"))->setChecked(true);
    window.findChild<QLabel *>(QStringLiteral("lblSystParameters_1"))->setText(QStringLiteral("F"));
    window.findChild<QLabel *>(QStringLiteral("lblSystParameters_2"))->setText(QStringLiteral("1"));
    ChartCommands::ClearChart();
    QApplication::processEvents();
    return window;
}

// What the receiving side would hand the plotting in that window.
GraphingFunctions::PlotOptions StripChartOptions()
{
    GraphingFunctions::PlotOptions options;
    options.intervalSeconds = 1.0f;
    options.stripChart = true;
    return options;
}

void PlotOne(int i)
{
    static const GraphingFunctions::PlotOptions options = StripChartOptions();
    GraphingFunctions::PlotReading(static_cast<int16_t>(60 + (i * 7) % 50), options);
}

// Fills the chart with count readings as plotting does, then puts the strip
// view where the last 300 readings are.
void Fill(frmMain &window, int count)
{
    ChartWidget &chart = *window.findChild<::ChartWidget *>(QStringLiteral("TempChart"));
    chart.SetChartRedrawDeferred(true);
    chart.SetDataRedrawDeferred(true);
    for (int i = 0; i < count; ++i)
        PlotOne(i);
    chart.SetAxisMin(ChartAxis::X, count - 300.0);
    chart.SetAxisMax(ChartAxis::X, count);
    chart.SetChartRedrawDeferred(false);
    chart.SetDataRedrawDeferred(false);
}

// One reading after another on a chart of state.range(0) readings, each
// drawn by draw before the next comes.
void PlotReadings(benchmark::State &state, void (*draw)(ChartWidget &))
{
    frmMain &window = PreparedWindow();
    const int count = static_cast<int>(state.range(0));
    Fill(window, count);
    ChartWidget &chart = *window.findChild<::ChartWidget *>(QStringLiteral("TempChart"));
    int i = count;
    for (auto _ : state) {
        PlotOne(i++);
        draw(chart);
    }
    state.counters["readings"] = chart.PointCount(1) - 1;
    QApplication::processEvents();
}

// The whole chart redrawn and repainted after each reading.
void BM_PlotReadingWithRedraw(benchmark::State &state)
{
    PlotReadings(state, [](ChartWidget &chart) { chart.RedrawNow(); });
}
BENCHMARK(BM_PlotReadingWithRedraw)
    ->Arg(1000)
    ->Arg(100000)
    ->Arg(1000000)
    ->Iterations(3000)
    ->Unit(benchmark::kMicrosecond);

// A reading as sensing draws it: what its frame redraws (the readings'
// picture alone while the window stays), then the repaint of the widget.
void BM_PlotReadingWithFrameRedraw(benchmark::State &state)
{
    PlotReadings(state, [](ChartWidget &chart) {
        chart.FlushRedraw();
        QApplication::processEvents();
    });
}
BENCHMARK(BM_PlotReadingWithFrameRedraw)->Arg(1000)->Arg(1000000)->Iterations(3000)->Unit(benchmark::kMicrosecond);

// Plotting alone, the redraw deferred, on a chart of range(0) readings whose
// line has range(1) breaks, as a run that lost its thermometer that often
// leaves it: a break must not make every later reading walk all the readings
// before it.
void BM_PlotReadingAfterBreaks(benchmark::State &state)
{
    frmMain &window = PreparedWindow();
    const int count = static_cast<int>(state.range(0));
    const int every = state.range(1) > 0 ? count / static_cast<int>(state.range(1)) : 0;
    ChartWidget &chart = *window.findChild<::ChartWidget *>(QStringLiteral("TempChart"));
    chart.SetChartRedrawDeferred(true);
    chart.SetDataRedrawDeferred(true);
    for (int i = 0; i < count; ++i) {
        PlotOne(i);
        if (every > 0 && i % every == every - 1)
            GraphingFunctions::PlotBreak();
    }
    int i = count;
    for (auto _ : state)
        PlotOne(i++);
    state.counters["points"] = chart.PointCount(1) - 1;
    chart.SetChartRedrawDeferred(false);
    chart.SetDataRedrawDeferred(false);
    QApplication::processEvents();
}
BENCHMARK(BM_PlotReadingAfterBreaks)
    ->Args({1000000, 0})
    ->Args({1000000, 20})
    ->Iterations(3000)
    ->Unit(benchmark::kMicrosecond);

// For comparison: a bare plot of the same size and data, nothing of the
// program around it.
void BM_BareQCustomPlotRedraw(benchmark::State &state)
{
    frmMain &window = PreparedWindow();
    const QSize size = window.findChild<::ChartWidget *>(QStringLiteral("TempChart"))->size();
    QCustomPlot plot;
    plot.resize(size);
    plot.show();
    const int count = static_cast<int>(state.range(0));
    QVector<double> keys(count);
    QVector<double> values(count);
    for (int i = 0; i < count; ++i) {
        keys[i] = i;
        values[i] = 60 + (i * 7) % 50;
    }
    plot.addGraph()->setData(keys, values, true);
    plot.xAxis->setRange(count - 300.0, count);
    plot.yAxis->setRange(0, 120);
    for (auto _ : state)
        plot.replot();
    state.counters["width"] = size.width();
    state.counters["height"] = size.height();
}
BENCHMARK(BM_BareQCustomPlotRedraw)->Arg(1000000)->Iterations(3000)->Unit(benchmark::kMicrosecond);

void BM_RedrawAllReadingsInView(benchmark::State &state)
{
    frmMain &window = PreparedWindow();
    Fill(window, static_cast<int>(state.range(0)));
    ChartCommands::ShowAllPoints();
    ChartWidget &chart = *window.findChild<::ChartWidget *>(QStringLiteral("TempChart"));
    for (auto _ : state)
        chart.RedrawNow();
    QApplication::processEvents();
}
BENCHMARK(BM_RedrawAllReadingsInView)->Arg(1000000)->Iterations(50)->Unit(benchmark::kMillisecond);

void BM_SaveAndLoadPlotFile(benchmark::State &state)
{
    frmMain &window = PreparedWindow();
    Fill(window, static_cast<int>(state.range(0)));
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("bench.rec"));
    // Whatever the filling left to draw is drawn before the clock runs, and
    // the loaded plot is drawn inside it: the user waits for that picture.
    QApplication::processEvents();
    for (auto _ : state) {
        GraphingFunctions::SavePlotFile(file);
        GraphingFunctions::LoadPlotFile(file);
        QApplication::processEvents();
    }
    state.counters["points"] = window.findChild<::ChartWidget *>(QStringLiteral("TempChart"))->PointCount(1);
    state.counters["file_MB"] = static_cast<double>(QFileInfo(file).size()) / 1e6;
    QApplication::processEvents();
}
BENCHMARK(BM_SaveAndLoadPlotFile)->Arg(1000000)->Iterations(3)->Unit(benchmark::kMillisecond);

// Process memory per stored reading: the growth of the resident set while
// the readings are plotted, and the whole process's resident set per reading.
void BM_MemoryPerReading(benchmark::State &state)
{
    const int count = static_cast<int>(state.range(0));
    double grown = 0.0;
    double total = 0.0;
    for (auto _ : state) {
        frmMain &window = PreparedWindow();
        malloc_trim(0);
        const double before = ResidentBytes();
        Fill(window, count);
        window.findChild<::ChartWidget *>(QStringLiteral("TempChart"))->RedrawNow();
        QApplication::processEvents();
        const double after = ResidentBytes();
        grown = (after - before) / count;
        total = after / count;
    }
    state.counters["grown_bytes_per_reading"] = grown;
    state.counters["process_bytes_per_reading"] = total;
}
BENCHMARK(BM_MemoryPerReading)->Arg(1000000)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
