// SPDX-License-Identifier: GPL-3.0-or-later
// The two spreadsheet exports: the reading log and the downloaded data text.
#pragma once

#include <QString>

#include "export/Sheet.h"

class CommonDialog;
class QWidget;

namespace SpreadsheetExport {

// The save dialog both exports show: "*.xls" (the default, extension "xls")
// and "*.xlsx", titled "CREATE EXCEL FILE", starting in the working folder.
void PrepareWorkbookDialog(CommonDialog &dialog);

// CREATE EXCEL FILE WITH ACQUIRED POINTS: asks for the file, then exports the
// reading log with the busy pointer over busyWindow.
void CreateExcelFileWithAcquiredPoints(CommonDialog &dialog, QWidget *busyWindow);

// Exports the reading log LAST_OBTAINED_DATA_PTS.dat of the working folder to
// fileName. Does nothing for an empty name or an empty or missing log; a
// cancel in the progress dialog ends it without a message and without a
// workbook, a workbook that cannot be written is told (see SaveSheet).
void CreateExcelFile_New(const QString &fileName, QWidget *busyWindow = nullptr);

// SAVE TO EXCEL FILE: writes text (the downloaded data, CR LF between lines)
// to tmp.dat in the working folder and exports its lines. An empty text only
// brings the "NO DATA NOTIFICATION" message; a tmp.dat that cannot be written
// is told as a workbook not saved.
void SaveDataPointsToWorkbook(const QString &text, CommonDialog &dialog, QWidget *busyWindow);

// The last step of both: a sheet that does not fit the chosen format is
// refused with a message, an existing file is replaced only when the user
// agrees, and the workbook is written safely off the window's thread, its
// rows counted in a progress dialog over busyWindow. True when it was
// written; a cancelled write leaves any old file as it was, and a failed one
// too, told in the "FILE NOT SAVED" box with the file's name and the reason.
bool SaveSheet(const Sheet &sheet, const QString &fileName, QWidget *busyWindow);

} // namespace SpreadsheetExport
