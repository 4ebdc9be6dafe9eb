// SPDX-License-Identifier: GPL-3.0-or-later
// Commands that turn the reading log and the downloaded data into workbooks.
#include "export/SpreadsheetExport.h"

#include <optional>

#include <QFileInfo>

#include "export/ExportQuietly.h"
#include "export/SheetRows.h"
#include "export/TextFiles.h"
#include "export/WorkbookFile.h"
#include "platform/BackgroundWork.h"
#include "platform/BusyPointer.h"
#include "platform/CommonDialog.h"
#include "platform/FileNotSaved.h"
#include "platform/Globals.h"
#include "platform/MsgBox.h"

namespace SpreadsheetExport {

namespace {

// Carries the reading log or the downloaded text through the same stages: read the lines, build a
// Sheet in memory, then hand it to SaveSheet, where both exports end. SaveSheet checks the size,
// asks before replacing a file and runs the write under a progress dialog. A cancelled dialog or
// cancelled run ends the export without a message, while a failed write ends in TellNotSaved.
const QString Title = QStringLiteral("CREATE EXCEL FILE");

void TellNotSaved(const QString &fileName, const QString &reason)
{
    FileNotSaved::Tell(QStringLiteral("WORKBOOK"), fileName, reason);
}

} // namespace

void PrepareWorkbookDialog(CommonDialog &dialog)
{
    dialog.PrepareSave(Title, QStringLiteral("*.xls|*.xls|*.xlsx|*.xlsx"), QStringLiteral("xls"));
}

void CreateExcelFileWithAcquiredPoints(CommonDialog &dialog, QWidget *busyWindow)
{
    PrepareWorkbookDialog(dialog);
    // A cancelled dialog becomes an empty name, which CreateExcelFile_New takes as nothing to do.
    const QString chosen = dialog.ShowSave() ? dialog.FileName : QString();
    CreateExcelFile_New(chosen, busyWindow);
}

void CreateExcelFile_New(const QString &fileName, QWidget *busyWindow)
{
    if (fileName.isEmpty())
        return;
    ExportQuietly([&] {
        // Filled by the work below. The early returns all leave before SaveSheet dereferences it,
        // so it must hold a sheet by then.
        std::optional<Sheet> sheet;
        {
            // Lives only for this block, so this busy pointer is gone before SaveSheet opens its
            // boxes and sets up one of its own.
            BusyPointer busy(busyWindow);
            // Read here, all at once: a sensing run may be adding lines to
            // the log meanwhile, and the rows are what it held at this moment.
            QString log;
            if (!TextFiles::ReadLatin1File(ProjectFile(ReadingLogFileName), log))
                return;
            // Empty lines count too, because FromReadingLog advances the progress for them as
            // well: a log with a reading, an empty line and another reading counts 3 lines but
            // gives 2 rows.
            const qsizetype lines = SheetRows::CountLines(log);
            if (lines == 0)
                return;
            const WorkEnd end = RunWithProgress(busyWindow, Title, QStringLiteral("LINES"),
                                                [&log, &sheet, lines](WorkProgress &progress) {
                                                    progress.Start(lines);
                                                    sheet = SheetRows::FromReadingLog(log, &progress);
                                                });
            if (end == WorkEnd::Cancelled)
                return;
        }
        SaveSheet(*sheet, fileName, busyWindow);
    });
}

void SaveDataPointsToWorkbook(const QString &text, CommonDialog &dialog, QWidget *busyWindow)
{
    if (text.isEmpty()) {
        MsgBox(QStringLiteral("YOU HAVE NO DATA TO SAVE"), MsgStyle::OKOnly, QStringLiteral("NO DATA NOTIFICATION"));
        return;
    }
    PrepareWorkbookDialog(dialog);
    if (!dialog.ShowSave())
        return;
    const QString fileName = dialog.FileName;
    ExportQuietly([&] {
        std::optional<Sheet> sheet;
        QString reason;
        {
            BusyPointer busy(busyWindow);
            const QString scratch = ProjectFile(QStringLiteral("tmp.dat"));
            // Exporting whatever an earlier export left in the scratch file
            // would save the wrong data, so a failed write ends it here.
            QString lines;
            // The CR LF that CreateTextFile2 adds only ends the last line and makes no extra row:
            // "1", CR LF, "2" is read back as 2 lines. The read runs only after a successful
            // write, and reason is filled only by the write.
            if (TextFiles::CreateTextFile2(scratch, false, text, &reason) &&
                TextFiles::ReadLatin1File(scratch, lines) && SheetRows::CountLines(lines) > 0)
                sheet = SheetRows::FromTextLines(lines);
        }
        if (sheet)
            SaveSheet(*sheet, fileName, busyWindow);
        else if (!reason.isEmpty())
            TellNotSaved(fileName, reason);
    });
}

bool SaveSheet(const Sheet &sheet, const QString &fileName, QWidget *busyWindow)
{
    // Checked before the overwrite question, so the user is not asked to give up a file for a
    // sheet that would be refused anyway.
    if (const auto problem = WorkbookFile::CheckFits(sheet, WorkbookFile::FormatForFileName(fileName))) {
        MsgBox(problem->text, MsgStyle::OKOnly + MsgStyle::Exclamation, problem->title);
        return false;
    }
    if (QFileInfo::exists(fileName)) {
        const int answer = MsgBox(QStringLiteral("THIS ALREADY EXISTS, DO YOU WISH TO OVERWRITE THE DATA?"),
                                  MsgStyle::YesNo, QStringLiteral("DUPLICATE FILE FOUND"));
        if (answer != MsgAnswer::Yes)
            return false;
    }
    bool written = false;
    // Set by the work and read here once it has ended: the box is the window's thread's.
    QString reason;
    {
        BusyPointer busy(busyWindow);
        const WorkEnd end = RunWithProgress(busyWindow, Title, QStringLiteral("ROWS"), [&](WorkProgress &progress) {
            written = WorkbookFile::Write(sheet, fileName, &progress, &reason);
        });
        // A cancel also leaves written false, so it has to return here or it would be told as a
        // failed save.
        if (end == WorkEnd::Cancelled)
            return false;
    }
    if (!written)
        TellNotSaved(fileName, reason);
    return written;
}

} // namespace SpreadsheetExport
