// SPDX-License-Identifier: GPL-3.0-or-later
// Commands that turn the reading log and the downloaded data into workbooks.
#include "export/SpreadsheetExport.h"

#include <optional>

#include <QFileInfo>

#include "export/ExportQuietly.h"
#include "export/SheetRows.h"
#include "export/TextFiles.h"
#include "export/WorkbookFile.h"
#include "platform/BusyPointer.h"
#include "platform/CommonDialog.h"
#include "platform/Globals.h"
#include "platform/MsgBox.h"

namespace SpreadsheetExport {

void PrepareWorkbookDialog(CommonDialog &dialog)
{
    dialog.PrepareSave(QStringLiteral("CREATE EXCEL FILE"), QStringLiteral("*.xls|*.xls|*.xlsx|*.xlsx"),
                       QStringLiteral("xls"));
}

void CreateExcelFileWithAcquiredPoints(CommonDialog &dialog, QWidget *busyWindow)
{
    PrepareWorkbookDialog(dialog);
    const QString chosen = dialog.ShowSave() ? dialog.FileName : QString();
    CreateExcelFile_New(chosen, busyWindow);
}

void CreateExcelFile_New(const QString &fileName, QWidget *busyWindow)
{
    if (fileName.isEmpty())
        return;
    ExportQuietly([&] {
        std::optional<Sheet> sheet;
        {
            BusyPointer busy(busyWindow);
            QString log;
            if (!TextFiles::ReadLatin1File(ProjectFile(QStringLiteral("LAST_OBTAINED_DATA_PTS.dat")), log))
                return;
            if (SheetRows::CountLines(log) == 0)
                return;
            sheet = SheetRows::FromReadingLog(log);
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
        {
            BusyPointer busy(busyWindow);
            const QString scratch = ProjectFile(QStringLiteral("tmp.dat"));
            // Exporting whatever an earlier export left in the scratch file
            // would save the wrong data, so a failed write ends it here.
            if (!TextFiles::CreateTextFile2(scratch, false, text))
                return;
            QString lines;
            if (!TextFiles::ReadLatin1File(scratch, lines))
                return;
            if (SheetRows::CountLines(lines) == 0)
                return;
            sheet = SheetRows::FromTextLines(lines);
        }
        SaveSheet(*sheet, fileName, busyWindow);
    });
}

bool SaveSheet(const Sheet &sheet, const QString &fileName, QWidget *busyWindow)
{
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
    BusyPointer busy(busyWindow);
    return WorkbookFile::Write(sheet, fileName);
}

} // namespace SpreadsheetExport
