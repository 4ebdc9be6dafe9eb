// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's file commands: a text file or the reading log in the viewer, and the reading-log workbook.
#include "ui/frmMain.h"

#include "export/SpreadsheetExport.h"
#include "export/TextFiles.h"
#include "export/TextViewer.h"
#include "ui/frmAcquiredPoints.h"

void frmMain::mnuLoadFile_Click()
{
    TextViewer::LoadFileInNotepad(CommDiag1, NotepadPath);
}

void frmMain::mnuNewAcquiredDataPoints_Click()
{
    TextViewer::ViewLastObtainedDataPoints(CommDiag1, NotepadPath);
}

void frmMain::mnuCreateExcelFile_Click()
{
    SpreadsheetExport::CreateExcelFileWithAcquiredPoints(CommDiag1, this);
}

void frmMain::CreateExcelFile_New(const QString &fileName)
{
    SpreadsheetExport::CreateExcelFile_New(fileName, this);
}

CommonDialog &frmMain::FileDialog()
{
    return CommDiag1;
}

bool frmMain::CreateTextFile2(const QString &fileName, bool append)
{
    return TextFiles::CreateTextFile2(fileName, append, AcquiredPointsWindow().DataPointsText());
}
