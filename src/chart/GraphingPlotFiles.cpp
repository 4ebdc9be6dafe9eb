// SPDX-License-Identifier: GPL-3.0-or-later
// Plot files: the chart data and its trailer, saved whole and loaded back.
#include "chart/GraphingFunctions.h"

#include <QFile>

#include "chart/ChartHost.h"
#include "chart/ChartNumbers.h"
#include "chart/DeferredRedraw.h"
#include "chart/PlotFileTrailer.h"
#include "platform/AtomicFile.h"
#include "platform/BackgroundWork.h"
#include "platform/BusyPointer.h"
#include "platform/ChartComponent.h"
#include "platform/ChartDataFile.h"
#include "platform/Failure.h"
#include "platform/RegularFile.h"

namespace GraphingFunctions {

namespace {

constexpr int UnitsCaption = 1;
constexpr int IntervalCaption = 2;

// A plot holds the readings series with at least its open slot and the two
// limit lines, and only values the chart's arithmetic can take.
bool SuitsAPlot(const ChartGroupValues &group)
{
    if (group.series.size() < 3 || group.series[0].x.empty() || !ChartNumbers::IsChartValue(group.hole))
        return false;
    for (const ChartSeriesValues &series : group.series) {
        for (const std::vector<double> *values : {&series.x, &series.y}) {
            for (const double value : *values) {
                if (!ChartNumbers::IsChartValue(value))
                    return false;
            }
        }
    }
    return true;
}

PlotFileTrailer::Lines ReadTrailer(QFile &file)
{
    if (file.size() == 0)
        return {};
    if (uchar *mapped = file.map(0, file.size())) {
        try {
            PlotFileTrailer::Lines trailer = PlotFileTrailer::ReadFromEnd(
                QByteArrayView(reinterpret_cast<const char *>(mapped), static_cast<qsizetype>(file.size())));
            file.unmap(mapped);
            return trailer;
        } catch (...) {
            file.unmap(mapped);
            throw;
        }
    }
    const QByteArray bytes = file.readAll();
    file.seek(0);
    return PlotFileTrailer::ReadFromEnd(bytes);
}

// A plot file read whole, before any of it reaches the chart.
struct ReadPlot {
    PlotFileTrailer::Lines trailer;
    ChartGroupValues group;
};

// Runs on the worker: reads nothing but the file.
ReadPlot ReadPlotFile(const QString &fileName, WorkProgress &progress)
{
    QFile file;
    QString error;
    if (!OpenRegularFile(file, fileName, QIODevice::ReadOnly, &error))
        throw PlotFileUnreadable(error);
    ReadPlot plot;
    // The trailer is found from the end of the file, whatever the data before
    // it; it is read first so that a damaged one leaves the chart untouched.
    plot.trailer = ReadTrailer(file);
    plot.group = ChartDataFile::Read(file, &progress);
    if (!SuitsAPlot(plot.group))
        throw Failure(QStringLiteral("The chart data does not suit this chart"));
    return plot;
}

// Long work on a plot file that the user cancels ends the command with
// WorkCancelled, which changes nothing and is no failure to report.
void RunPlotFileWork(const QString &title, const QString &unit, const std::function<void(WorkProgress &)> &work)
{
    if (RunWithProgress(Host().Window(), title, unit, work) == WorkEnd::Cancelled)
        throw WorkCancelled{};
}

} // namespace

void SavePlotFile(const QString &fileName)
{
    if (fileName.isEmpty())
        throw Failure(QStringLiteral("Bad file name"));
    ChartHost &host = Host();
    ChartComponent &chart = host.Chart();
    // Copied here: the worker writes the plot as it stands now.
    const ChartGroupValues values = chart.DataValues();
    const QByteArray trailer =
        PlotFileTrailer::Format(chart.AxisTitle(ChartAxis::Y), chart.AxisTitle(ChartAxis::X),
                                host.ParameterCaption(UnitsCaption), host.ParameterCaption(IntervalCaption));
    RunPlotFileWork(QStringLiteral("SAVE PLOT DATA TO FILE"), QStringLiteral("POINTS"), [&](WorkProgress &progress) {
        const QByteArray bytes = ChartDataFile::Format(values, &progress) + trailer;
        progress.StopIfCancelled();
        // The old file stays until the new one is complete on the disk.
        QString error;
        if (!WriteFileAtomically(fileName, bytes, &error))
            throw Failure(error);
    });
}

void LoadPlotFile(const QString &fileName)
{
    ChartHost &host = Host();
    ChartComponent &chart = host.Chart();
    DeferredRedraw bracket(chart);
    BusyPointer busy(host);

    ReadPlot plot;
    RunPlotFileWork(QStringLiteral("LOAD FILE"), QStringLiteral("BYTES"),
                    [&](WorkProgress &progress) { plot = ReadPlotFile(fileName, progress); });
    // Only a plot read whole replaces what the panel shows: the captions the
    // trailer does not bring stay empty until the thermometer sends new ones.
    host.ClearParameterLabels();
    chart.SetDataValues(plot.group);
    chart.SetDataLayout(ChartDataLayout::OwnXValues);
    RebuildChartView();
    if (plot.trailer.yTitle)
        chart.SetAxisTitle(ChartAxis::Y, *plot.trailer.yTitle);
    if (plot.trailer.xTitle) {
        chart.SetAxisTitle(ChartAxis::X, *plot.trailer.xTitle);
        host.SetParameterCaption(UnitsCaption, *plot.trailer.units);
        host.SetParameterCaption(IntervalCaption, *plot.trailer.interval);
    }
    DrawLimitLines();
}

} // namespace GraphingFunctions
