// SPDX-License-Identifier: GPL-3.0-or-later
// The STORED DATA POINTS window's save buttons: the downloaded data as a text file or a workbook.
#include "ui/frmAcquiredPoints.h"

#include "export/SpreadsheetExport.h"
#include "export/TextFiles.h"
#include "ui/frmMain.h"

void frmAcquiredPoints::cmdSaveToTxtFile_Click()
{
    TextFiles::SaveDataPointsAsText(DataPointsText(), MainWindow().CommDiag1);
}

void frmAcquiredPoints::cmdSaveToExcel_Click()
{
    SpreadsheetExport::SaveDataPointsToWorkbook(DataPointsText(), MainWindow().CommDiag1, this);
}
