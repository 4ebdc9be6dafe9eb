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
#include <benchmark/benchmark.h>

#include "chart/ChartHost.h"
#include "platform/ChartComponent.h"
#include "simulator/ThermometerRecords.h"
#include "support/SensingRun.h"

namespace {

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
