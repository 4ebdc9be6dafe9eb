// SPDX-License-Identifier: GPL-3.0-or-later
// Plot files: the chart data and its trailer, saved whole and loaded back.
#include "chart/GraphingFunctions.h"

#include <QBuffer>
#include <QFile>

#include "chart/ChartHost.h"
#include "chart/DeferredRedraw.h"
#include "chart/PlotFileTrailer.h"
#include "platform/AtomicFile.h"
#include "platform/BusyPointer.h"
#include "platform/ChartComponent.h"
#include "platform/ChartDataFile.h"
#include "platform/Failure.h"

namespace GraphingFunctions {

namespace {

constexpr int UnitsCaption = 1;
constexpr int IntervalCaption = 2;

// A plot holds the readings series with at least its open slot and the two limit lines.
bool SuitsAPlot(const ChartGroupValues &group)
{
    return group.series.size() >= 3 && !group.series[0].x.empty();
}

} // namespace

void SavePlotFile(const QString &fileName)
{
    if (fileName.isEmpty())
        throw Failure(QStringLiteral("Bad file name"));
    ChartHost &host = Host();
    ChartComponent &chart = host.Chart();
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    chart.WriteData(buffer);
    buffer.write(PlotFileTrailer::Format(chart.AxisTitle(ChartAxis::Y), chart.AxisTitle(ChartAxis::X),
                                         host.ParameterCaption(UnitsCaption), host.ParameterCaption(IntervalCaption)));
    // The old file stays until the new one is complete on the disk.
    QString error;
    if (!WriteFileAtomically(fileName, buffer.data(), &error))
        throw Failure(error);
}

void LoadPlotFile(const QString &fileName)
{
    ChartHost &host = Host();
    ChartComponent &chart = host.Chart();
    DeferredRedraw bracket(chart);
    BusyPointer busy(host);

    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw Failure(QStringLiteral("Cannot open %1: %2").arg(fileName, file.errorString()));
    chart.ReadData(file, SuitsAPlot);
    chart.SetDataLayout(ChartDataLayout::OwnXValues);
    RebuildChartView();

    // The trailer is found from the end of the file, whatever the data before it.
    PlotFileTrailer::Lines trailer;
    if (uchar *mapped = file.size() > 0 ? file.map(0, file.size()) : nullptr) {
        trailer = PlotFileTrailer::ReadFromEnd(
            QByteArrayView(reinterpret_cast<const char *>(mapped), static_cast<qsizetype>(file.size())));
        file.unmap(mapped);
    } else {
        file.seek(0);
        trailer = PlotFileTrailer::ReadFromEnd(file.readAll());
    }
    file.close();
    if (trailer.yTitle)
        chart.SetAxisTitle(ChartAxis::Y, *trailer.yTitle);
    if (trailer.xTitle) {
        chart.SetAxisTitle(ChartAxis::X, *trailer.xTitle);
        host.SetParameterCaption(UnitsCaption, *trailer.units);
        host.SetParameterCaption(IntervalCaption, *trailer.interval);
    }
    DrawLimitLines();
}

} // namespace GraphingFunctions
