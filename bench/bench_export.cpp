// SPDX-License-Identifier: GPL-3.0-or-later
// Export speed: a 1,000,000-line reading log to .xlsx (target under 4 s) and
// 65,536 lines to .xls (target under 1 s), from reading the log to the
// finished, checked workbook. gui_max_gap_ms is the longest the window's
// event loop went without a turn meanwhile: how long the window froze.
#include <algorithm>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

#include "export/SpreadsheetExport.h"
#include "platform/Globals.h"
#include "platform/MsgBox.h"

namespace {

// No box is expected (each run writes a new file); should one come, it is answered.
class AnswerYes : public MessageBoxService {
public:
    int Show(const QString &, int, const QString &) override { return MsgAnswer::Yes; }
};

// A working folder whose reading log holds lines as a sensing run writes
// them: the header, then readings passed through the blank-to-tab rule.
bool WriteReadingLog(const QString &folder, int lines)
{
    QByteArray log = "\tVARNOSK ENGINEERING Infrared Thermometer Data Logging\r\n"
                     "\tDate: (mm/dd/yy) 01/02/26  Time: 10:15:00\r\n\r\n";
    log.reserve(lines * 20);
    for (int i = 3; i < lines; ++i) {
        log += "  ";
        log += QByteArray::number(60 + i % 50);
        log += '.';
        log += QByteArray::number(i % 10);
        log += "\t DEG\tF  \r\n";
    }
    QFile file(folder + QStringLiteral("/LAST_OBTAINED_DATA_PTS.dat"));
    return file.open(QIODevice::WriteOnly) && file.write(log) == log.size();
}

void ExportReadingLog(benchmark::State &state, int lines, const QString &extension)
{
    QTemporaryDir folder;
    Globals::ProjectPath = folder.path();
    if (!WriteReadingLog(folder.path(), lines)) {
        state.SkipWithError("cannot write the reading log");
        return;
    }
    AnswerYes answers;
    MessageBoxService &previous = CurrentMessageBoxService();
    SetMessageBoxService(&answers);
    const QString workbook = folder.filePath(QStringLiteral("export") + extension);
    // Ticks as often as the loop lets it; the gaps between its ticks are
    // the times the window could not have repainted.
    QTimer ticker;
    QElapsedTimer sinceTick;
    qint64 longestGap = 0;
    QObject::connect(&ticker, &QTimer::timeout, [&] { longestGap = std::max(longestGap, sinceTick.restart()); });
    ticker.start(1);
    for (auto _ : state) {
        state.PauseTiming();
        QFile::remove(workbook);
        state.ResumeTiming();
        sinceTick.start();
        SpreadsheetExport::CreateExcelFile_New(workbook);
        longestGap = std::max(longestGap, sinceTick.elapsed());
    }
    state.counters["gui_max_gap_ms"] = static_cast<double>(longestGap);
    if (!QFile::exists(workbook))
        state.SkipWithError("no workbook written");
    state.counters["rows"] = lines;
    state.counters["bytes"] = static_cast<double>(QFile(workbook).size());
    SetMessageBoxService(&previous);
}

void BM_ReadingLog1MillionLinesToXlsx(benchmark::State &state)
{
    ExportReadingLog(state, 1000000, QStringLiteral(".xlsx"));
}
BENCHMARK(BM_ReadingLog1MillionLinesToXlsx)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ReadingLog65536LinesToXls(benchmark::State &state)
{
    ExportReadingLog(state, 65536, QStringLiteral(".xls"));
}
BENCHMARK(BM_ReadingLog65536LinesToXls)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace
