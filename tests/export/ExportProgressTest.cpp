// SPDX-License-Identifier: GPL-3.0-or-later
// A long export runs off the window's thread under the real progress dialog: cancel, finish, full disk.

#include <QFileInfo>
#include <QProgressDialog>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include "ExportFixture.h"
#include "WorkbookReaders.h"
#include "export/SheetRows.h"
#include "export/SpreadsheetExport.h"
#include "export/WorkbookFile.h"
#include "platform/FileNotSaved.h"
#include "platform/MsgBox.h"
#include "support/WatchedProgress.h"
#include "support/FileSizeLimit.h"

namespace {

const QString LogName = QStringLiteral("LAST_OBTAINED_DATA_PTS.dat");
const QByteArray OldContent = "the workbook saved before";
// As many rows as an .xls holds: enough that writing them takes the worker a
// while, so that a cancel after the first step comes long before the end.
constexpr int LongLogRows = 65536;
// Few enough for the readers to read back quickly.
constexpr int ShortLogRows = 2000;

// A sensing run's log: the header with its empty line (which takes no row),
// then readings.
QByteArray ReadingLog(int rows)
{
    QByteArray log = "\tVARNOSK ENGINEERING Infrared Thermometer Data Logging\r\n"
                     "\tDate: (mm/dd/yy) 01/02/26  Time: 10:15:00\r\n\r\n";
    for (int i = 2; i < rows; ++i)
        log += QByteArray::number(60 + i % 50) + '.' + QByteArray::number(i % 10) +
               "\t 10:15:" + QByteArray::number(i % 60) + "\r\n";
    return log;
}

class ExportProgressTest : public ExportFixture, public ::testing::WithParamInterface<const char *> {
protected:
    void SetUp() override
    {
        window.show();
        WriteFile(LogName, ReadingLog(LongLogRows));
        target = Path(QStringLiteral("readings") + QString::fromLatin1(GetParam()));
        // The timer runs only while something runs the event loop.
        QObject::connect(&ticker, &QTimer::timeout, [this] { ++ticks; });
        ticker.start(1);
    }
    void TearDown() override { ticker.stop(); }

    // CREATE EXCEL FILE WITH ACQUIRED POINTS over the window, the overwrite
    // question answered Yes; the timer's ticks while it ran.
    int Export()
    {
        dialogs.Choose(target);
        messages.Answer(MsgAnswer::Yes);
        ticks = 0;
        SpreadsheetExport::CreateExcelFileWithAcquiredPoints(dialog, &window);
        return ticks;
    }
    void KeepOldFile() const { WriteFile(QFileInfo(target).fileName(), OldContent); }

    WatchedProgress progress;
    QWidget window;
    QTimer ticker;
    int ticks = 0;
    QString target;
};

TEST_P(ExportProgressTest, TheFinishedExportHoldsWhatTheDirectWriteHoldsAndShowedEveryRow)
{
    WriteFile(LogName, ReadingLog(ShortLogRows));
    const int ticksWhileExporting = Export();
    const QString direct = Path(QStringLiteral("direct") + QString::fromLatin1(GetParam()));
    ASSERT_TRUE(WorkbookFile::Write(SheetRows::FromReadingLog(QString::fromLatin1(ReadingLog(ShortLogRows))), direct));

    const ReadWorkbook exported = ReadBack(target);
    const ReadWorkbook written = ReadBack(direct);
    ASSERT_TRUE(exported.ok) << exported.error.toStdString();
    EXPECT_EQ(exported.rows, ShortLogRows);
    EXPECT_EQ(exported.sheetNames, written.sheetNames);
    EXPECT_EQ(exported.cells, written.cells);
    EXPECT_EQ(messages.Count(), 0);

    // Reading the log, then writing the rows, each counted to its end.
    ASSERT_EQ(progress.seen.size(), 2u);
    EXPECT_EQ(progress.seen[0].unit, QStringLiteral("LINES"));
    EXPECT_EQ(progress.seen[0].lastLabel, QStringLiteral("%1 OF %1 LINES").arg(ShortLogRows + 1));
    const SeenProgress &rows = progress.seen[1];
    EXPECT_EQ(rows.title, QStringLiteral("CREATE EXCEL FILE"));
    EXPECT_EQ(rows.owner, &window);
    EXPECT_EQ(rows.modality, Qt::WindowModal);
    EXPECT_EQ(rows.lastLabel, QStringLiteral("%1 OF %1 ROWS").arg(ShortLogRows));
    EXPECT_EQ(rows.lastValue, rows.maximum);
    EXPECT_GT(rows.shown, 1);
    EXPECT_GT(ticksWhileExporting, 0);
    EXPECT_TRUE(window.findChildren<QProgressDialog *>().isEmpty());
}

TEST_P(ExportProgressTest, CancelKeepsTheOldFileAndLeavesNoTemporaryFile)
{
    const struct {
        const char *unit;
        bool atOpen;
        int boxes; // the overwrite question comes only before the rows
    } cases[] = {{"LINES", true, 0}, {"ROWS", false, 1}};
    KeepOldFile();
    const QStringList entries = FolderEntries();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.unit);
        progress.cancelUnit = QString::fromLatin1(c.unit);
        progress.cancelAtOpen = c.atOpen;
        messages.Clear();
        Export();
        EXPECT_EQ(ReadFile(QFileInfo(target).fileName()), OldContent);
        EXPECT_EQ(FolderEntries(), entries);
        EXPECT_EQ(messages.Count(), c.boxes);
        EXPECT_EQ(progress.seen.back().unit, progress.cancelUnit);
    }
}

TEST_P(ExportProgressTest, AFileTooLargeInTheWorkerIsToldAndKeepsTheOldFile)
{
    KeepOldFile();
    const QStringList entries = FolderEntries();
    {
        const FileSizeLimit full(64 * 1024);
        Export();
    }
    EXPECT_EQ(ReadFile(QFileInfo(target).fileName()), OldContent);
    EXPECT_EQ(FolderEntries(), entries);
    EXPECT_EQ(messages.Count(), 2);
    EXPECT_EQ(messages.CountWithTitle(QStringLiteral("DUPLICATE FILE FOUND")), 1);
    // The reason the worker met is told on the window's thread, once the work has ended.
    ASSERT_EQ(messages.CountWithTitle(FileNotSaved::Title), 1);
    EXPECT_TRUE(messages.Last().text.startsWith(QStringLiteral("THE WORKBOOK COULD NOT BE SAVED TO ") + target))
        << messages.Last().text.toStdString();
    // The .xlsx library passes over the refused write and leaves an incomplete package, found only afterwards.
    const char *reason = QByteArray(GetParam()) == ".xls" ? "File too large" : "could not be written completely";
    EXPECT_TRUE(messages.Last().text.contains(QLatin1String(reason))) << messages.Last().text.toStdString();
}

INSTANTIATE_TEST_SUITE_P(BothFormats, ExportProgressTest, ::testing::Values(".xls", ".xlsx"),
                         [](const ::testing::TestParamInfo<const char *> &info) {
                             return std::string(info.param + 1);
                         });

} // namespace
