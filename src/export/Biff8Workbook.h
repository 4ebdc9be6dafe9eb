// SPDX-License-Identifier: GPL-3.0-or-later
// Excel 97-2003 (BIFF8) workbooks of one worksheet with number and text cells.
#pragma once

#include <QByteArray>

#include "export/Sheet.h"

class WorkProgress;

namespace Biff8 {

constexpr qsizetype MaxRows = 65536;
constexpr int MaxColumns = 256;
constexpr qsizetype MaxTextLength = 32767;
constexpr qsizetype MaxSheetNameLength = 31;

// The "Workbook" stream: workbook globals (fonts, cell formats, the sheet
// directory, the shared string table) followed by the worksheet with its
// rows, cells and row index. A sheet beyond the limits above is a Failure.
// progress, when given, counts the rows and can stop the work
// (WorkCancelled).
QByteArray WorkbookStream(const Sheet &sheet, WorkProgress *progress = nullptr);

// The complete .xls file: the stream above in its compound file container.
QByteArray WorkbookFile(const Sheet &sheet, WorkProgress *progress = nullptr);

} // namespace Biff8
