// SPDX-License-Identifier: GPL-3.0-or-later
// Choosing the workbook format by file name, checking that a sheet fits it, and writing it safely.
#pragma once

#include <optional>

#include <QString>

#include "export/Sheet.h"

class WorkProgress;

namespace WorkbookFile {

enum class Format {
    Xls,  // Excel 97-2003, the default
    Xlsx, // Office Open XML, for names ending in .xlsx
};

// .xlsx in any letter case gives Xlsx; every other name is an .xls workbook.
Format FormatForFileName(const QString &fileName);

qsizetype MaxRows(Format format);

// Why a sheet does not fit a format, in the words shown to the user.
struct LimitProblem {
    QString title;
    QString text;
};
// None when the sheet fits the format (rows, columns, text length).
std::optional<LimitProblem> CheckFits(const Sheet &sheet, Format format);

// Writes the sheet to fileName in the format its name asks for, through a
// temporary file renamed into place. Returns false when anything failed;
// then no partial workbook exists and an existing file is untouched. With
// progress, the rows are counted there, and a cancel ends the write the same
// way (with WorkCancelled) until the moment the new file takes the old one's
// place. On failure, error (when given) holds the reason.
bool Write(const Sheet &sheet, const QString &fileName, WorkProgress *progress = nullptr, QString *error = nullptr);

} // namespace WorkbookFile
