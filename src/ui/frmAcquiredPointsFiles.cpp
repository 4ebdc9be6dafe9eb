// SPDX-License-Identifier: GPL-3.0-or-later
// The STORED DATA POINTS window's save buttons: the downloaded data as a text file or a workbook.
#include "ui/frmAcquiredPoints.h"

#include "export/SpreadsheetExport.h"
#include "export/TextFiles.h"

void frmAcquiredPoints::cmdSaveToTxtFile_Click()
{
    TextFiles::SaveDataPointsAsText(DataPointsText(), main_.FileDialog());
}

void frmAcquiredPoints::cmdSaveToExcel_Click()
{
    SpreadsheetExport::SaveDataPointsToWorkbook(DataPointsText(), main_.FileDialog(), this);
}
