// SPDX-License-Identifier: GPL-3.0-or-later
// Memory while the line carries noise: endless records and a flood behind an open message box.
//
// Targets: the resident memory of a sensing run stays flat (within a few MB
// of where it started) however long the line carries bytes that never end a
// record, as a wrong baud rate or a faulty adapter gives for hours; and while
// a message box is open, what waits for it stays bounded. Each case runs for
// KORVANEX_NOISE_SECONDS (60 unless set) at the full speed of the
// pseudo-terminal, and reports the resident memory at its start, its peak and
// its end in MB.
#include <algorithm>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>

#include <benchmark/benchmark.h>

#include <unistd.h>

#include "link/LinkMessages.h"
#include "support/SensingRun.h"
#include "ui/MainReceiveLink.h"
#include "ui/frmMain.h"

namespace {

double ResidentMegabytes()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0.0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    const double pages = fields.size() > 1 ? fields[1].toDouble() : 0.0;
    return pages * static_cast<double>(::sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

qint64 NoiseMilliseconds()
{
    const int seconds = qEnvironmentVariableIntValue("KORVANEX_NOISE_SECONDS");
    return 1000LL * (seconds > 0 ? seconds : 60);
}

// Writes chunk after chunk as fast as the line takes them, the program
// reading in between, until the time is up; the peak memory seen on the way.
double Flood(SensingRun &run, const QByteArray &chunk, qint64 milliseconds, qint64 &sent)
{
    QElapsedTimer clock;
    clock.start();
    double peak = ResidentMegabytes();
    while (clock.elapsed() < milliseconds) {
        const qsizetype n = run.Line().WriteSome(chunk);
        if (n > 0)
            sent += n;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        peak = std::max(peak, ResidentMegabytes());
    }
    return peak;
}

QByteArray NoiseWithoutBel()
{
    QByteArray noise;
    for (int i = 0; noise.size() < 16384; ++i)
        noise += static_cast<char>(0x80 + i % 96);
    return noise;
}

void BM_NoiseWithoutBel(benchmark::State &state)
{
    for (auto _ : state) {
        SensingRun run;
        const double start = ResidentMegabytes();
        qint64 sent = 0;
        const double peak = Flood(run, NoiseWithoutBel(), NoiseMilliseconds(), sent);
        state.counters["rss_start_MB"] = start;
        state.counters["rss_peak_MB"] = peak;
        state.counters["rss_end_MB"] = ResidentMegabytes();
        state.counters["MB_sent"] = static_cast<double>(sent) / (1024.0 * 1024.0);
        state.counters["records_dropped"] = static_cast<double>(run.Window().ReceiveLink().Receiver.OverlongRecords());
        if (!run.Running())
            state.SkipWithError("the run stopped");
    }
}
BENCHMARK(BM_NoiseWithoutBel)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

// The warning about unrecognised data stays open for the whole time while the
// line carries nothing but BELs, which wait for the box to close.
void BM_BelStormBehindAnOpenBox(benchmark::State &state)
{
    for (auto _ : state) {
        SensingRun run;
        const double start = ResidentMegabytes();
        qint64 sent = 0;
        double peak = start;
        run.Boxes().WhileShown([&](const ShownMessageBox &box) {
            if (box.title == LinkMessages::UnrecognisedDataTitle)
                peak = Flood(run, QByteArray(16384, '\a'), NoiseMilliseconds(), sent);
        });
        run.Feed(QByteArray(64 * 1024 + 1, 'x'));
        state.counters["rss_start_MB"] = start;
        state.counters["rss_peak_MB"] = peak;
        state.counters["rss_end_MB"] = ResidentMegabytes();
        state.counters["MB_sent"] = static_cast<double>(sent) / (1024.0 * 1024.0);
        state.counters["chars_dropped"] =
            static_cast<double>(run.Window().ReceiveLink().Receiver.DroppedWaitingCharacters());
    }
}
BENCHMARK(BM_BelStormBehindAnOpenBox)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

} // namespace
