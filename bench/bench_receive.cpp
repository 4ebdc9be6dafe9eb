// SPDX-License-Identifier: GPL-3.0-or-later
// Receive throughput: thermometer bytes through the serial port into IR_Comm_OnComm while sensing.
//
// Targets: at least 2,000,000 bytes per second (about 4,000 times the line's
// 480 bytes per second) for a stream of live readings, each logged to the
// reading log (one write per line), shown on the readout and placed on the
// chart; and a cost per byte that does not grow with the length of the record
// being assembled (a 1 MB record without BEL costs no more per byte than short
// records).
// The bytes travel the real way: a pseudo-terminal linked as COM1, the serial
// control on QSerialPort, one receive event per character. The chart's
// drawing is left out (bench_chart measures it): its redraw is held deferred
// and its X window lies far beyond the readings, so the chart engine places
// every reading but never moves the window, and so never draws.
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include "chart/ChartHost.h"
#include "platform/ChartComponent.h"
#include "platform/Globals.h"
#include "support/ScriptedFileDialog.h"
#include "support/ScriptedMessageBoxes.h"
#include "platform/SerialPort.h"
#include "settings/SettingsEntries.h"
#include "simulator/PseudoTerminal.h"
#include "simulator/ThermometerRecords.h"
#include "ui/MainReceiveLink.h"
#include "ui/frmMain.h"

namespace {

// Where the bench puts the chart's X window: beyond any reading it plots.
constexpr double FarX = 1e12;

// A sensing run on a pseudo-terminal, with the reading log in a scratch folder.
class SensingRun {
public:
    SensingRun()
    {
        Globals::ProjectPath = folder_.path();
        Settings::SetText(SettingsEntry::HighAlarm, QStringLiteral("100"));
        Settings::SetText(SettingsEntry::LowAlarm, QStringLiteral("50"));
        line_.LinkAs(QDir(folder_.path()).filePath(QStringLiteral("COM1")));
        window_ = &MainWindow();
        // The readout follows the readings only while a plotting mode is chosen.
        window_->findChild<QAction *>(QStringLiteral("mnuRealTimeGraphOn"))->setChecked(true);
        sensing_ = window_->findChild<QAction *>(QStringLiteral("mnuSenseTemperature"));
        sensing_->trigger();
        line_.WaitForListener(5000);
        simulator::ParameterSet parameters;
        parameters.intervalSeconds = 1;
        Feed(simulator::ParameterBlock(parameters));
        // Far beyond the readings: no reading reaches the right edge and the
        // window never holds any, so nothing ends the held redraw.
        QApplication::processEvents();
        ChartComponent &chart = GraphingFunctions::Chart();
        chart.SetChartRedrawDeferred(true);
        chart.SetAxisMin(ChartAxis::X, FarX - 1.0);
        chart.SetAxisMax(ChartAxis::X, FarX);
    }
    ~SensingRun()
    {
        GraphingFunctions::Chart().SetChartRedrawDeferred(false);
        window_->mnuStop_Click();
        MainWindow.Destroy();
    }

    // Writes the bytes as the line takes them and handles the receive events
    // until every byte has been through IR_Comm_OnComm.
    void Feed(const QByteArray &bytes)
    {
        const qint64 target = window_->Port().InputCount() + bytes.size();
        qsizetype sent = 0;
        while (window_->Port().InputCount() < target) {
            if (sent < bytes.size()) {
                const qsizetype n = line_.WriteSome(bytes.mid(sent, 16384));
                if (n > 0)
                    sent += n;
            }
            QCoreApplication::processEvents(sent < bytes.size() ? QEventLoop::AllEvents
                                                                : QEventLoop::WaitForMoreEvents);
            if (!sensing_->isChecked())
                break; // the run stopped: the benchmark's input is wrong
        }
    }

    frmMain &Window() { return *window_; }
    bool Running() const { return sensing_->isChecked(); }

private:
    QTemporaryDir folder_;
    simulator::PseudoTerminal line_;
    ScriptedMessageBoxes boxes_;
    ScriptedFileDialog dialogs_; // STOP's offer to save the plot is declined
    frmMain *window_ = nullptr;
    QAction *sensing_ = nullptr; // SEND DATA IN REALTIME
};

QByteArray ReadingStream(int records)
{
    QByteArray stream;
    for (int i = 0; i < records; ++i)
        stream += simulator::ReadingRecord(60.0 + (i % 500) / 10.0, simulator::Units::Fahrenheit);
    return stream;
}

void BM_LiveReadings(benchmark::State &state)
{
    SensingRun run;
    const QByteArray stream = ReadingStream(4096);
    for (auto _ : state)
        run.Feed(stream);
    if (!run.Running())
        state.SkipWithError("the run stopped");
    state.SetBytesProcessed(int64_t(state.iterations()) * stream.size());
    state.counters["records/s"] = benchmark::Counter(double(state.iterations()) * 4096, benchmark::Counter::kIsRate);
    state.counters["plotted"] = GraphingFunctions::Chart().PointCount(1) - 1;
}
BENCHMARK(BM_LiveReadings)->Unit(benchmark::kMillisecond)->UseRealTime();

// One record without BEL, of the size given, fed in pieces of at most 64 KB,
// then its BEL: the cost per byte while the record grows. A record of 1 MB
// must cost no more per byte than the short live readings above.
void BM_RecordWithoutBel(benchmark::State &state)
{
    SensingRun run;
    const qsizetype size = state.range(0);
    const QByteArray piece(qMin<qsizetype>(size, 64 * 1024), 'x');
    for (auto _ : state) {
        for (qsizetype fed = 0; fed < size; fed += piece.size())
            run.Feed(piece);
        run.Feed(QByteArray(1, '\a'));
    }
    if (!run.Running())
        state.SkipWithError("the run stopped");
    state.SetBytesProcessed(int64_t(state.iterations()) * (size + 1));
}
BENCHMARK(BM_RecordWithoutBel)
    ->RangeMultiplier(16)
    ->Range(4 * 1024, 1024 * 1024)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace
