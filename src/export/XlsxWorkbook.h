// SPDX-License-Identifier: GPL-3.0-or-later
// Office Open XML (.xlsx) workbooks of one worksheet, written through libxlsxwriter.
#pragma once

#include <QString>

#include "export/Sheet.h"

class WorkProgress;

namespace Xlsx {

constexpr qsizetype MaxRows = 1048576;
constexpr int MaxColumns = 16384;
constexpr qsizetype MaxTextLength = 32767;
constexpr qsizetype MaxSheetNameLength = 31;

// Writes the sheet to the file at path, rows in order, numbers as numbers and
// texts as texts. Any refusal of the library is a Failure. progress, when
// given, counts the rows and can stop the writing (WorkCancelled).
void WriteWorkbook(const Sheet &sheet, const QString &path, WorkProgress *progress = nullptr);

} // namespace Xlsx
