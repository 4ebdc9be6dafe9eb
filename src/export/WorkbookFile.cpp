// SPDX-License-Identifier: GPL-3.0-or-later
// Format choice, limit messages and the safe write of a workbook file.
#include "export/WorkbookFile.h"

#include "export/Biff8Workbook.h"
#include "export/ExportQuietly.h"
#include "export/XlsxWorkbook.h"
#include "platform/AtomicFile.h"
#include "platform/BackgroundWork.h"

namespace WorkbookFile {
namespace {

const QString NothingSaved = QStringLiteral("NOTHING HAS BEEN SAVED.");

QString Count(qsizetype n)
{
    return QString::number(n);
}

} // namespace

Format FormatForFileName(const QString &fileName)
{
    // Only the ending counts: "LOG.XLSX" gives Xlsx, while "log.xlsx.bak" and a bare "log" give
    // Xls.
    return fileName.endsWith(QStringLiteral(".xlsx"), Qt::CaseInsensitive) ? Format::Xlsx : Format::Xls;
}

qsizetype MaxRows(Format format)
{
    return format == Format::Xlsx ? Xlsx::MaxRows : Biff8::MaxRows;
}

// Reports the first limit broken, in the order rows, columns, text length. The limits themselves
// are allowed: 1048576 rows fit an .xlsx workbook, 1048577 do not.
std::optional<LimitProblem> CheckFits(const Sheet &sheet, Format format)
{
    const bool xlsx = format == Format::Xlsx;
    const QString kind =
        xlsx ? QStringLiteral("AN EXCEL WORKBOOK (.xlsx)") : QStringLiteral("AN EXCEL 97-2003 WORKBOOK (.xls)");
    const qsizetype rows = sheet.UsedRowCount();
    if (rows > MaxRows(format)) {
        QString text = QStringLiteral("THE DATA NEEDS ") + Count(rows) + QStringLiteral(" ROWS, BUT ") + kind +
                       QStringLiteral(" HOLDS AT MOST ") + Count(MaxRows(format)) + QStringLiteral(" ROWS.") +
                       QStringLiteral("\r\n") + NothingSaved;
        // The other format is suggested only where it would help: of two sheets too long for .xls,
        // one of 1000000 rows gets the hint and one of 2000000 does not.
        if (!xlsx && rows <= Xlsx::MaxRows) {
            text += QStringLiteral("\r\nPLEASE SAVE IT AGAIN UNDER A NAME ENDING IN .xlsx, WHICH HOLDS UP TO ") +
                    Count(Xlsx::MaxRows) + QStringLiteral(" ROWS.");
        }
        return LimitProblem{QStringLiteral("TOO MANY ROWS"), text};
    }
    const int maxColumns = xlsx ? Xlsx::MaxColumns : Biff8::MaxColumns;
    if (sheet.ColumnCount() > maxColumns) {
        return LimitProblem{QStringLiteral("TOO MANY COLUMNS"),
                            QStringLiteral("THE DATA NEEDS ") + Count(sheet.ColumnCount()) +
                                QStringLiteral(" COLUMNS, BUT ") + kind + QStringLiteral(" HOLDS AT MOST ") +
                                Count(maxColumns) + QStringLiteral(" COLUMNS.\r\n") + NothingSaved};
    }
    const qsizetype maxText = xlsx ? Xlsx::MaxTextLength : Biff8::MaxTextLength;
    const qsizetype longest = sheet.LongestText();
    if (longest > maxText) {
        return LimitProblem{QStringLiteral("TEXT TOO LONG"),
                            QStringLiteral("A LINE OF THE DATA HOLDS ") + Count(longest) +
                                QStringLiteral(" CHARACTERS, BUT A WORKBOOK CELL HOLDS AT MOST ") + Count(maxText) +
                                QStringLiteral(".\r\n") + NothingSaved};
    }
    return std::nullopt;
}

bool Write(const Sheet &sheet, const QString &fileName, WorkProgress *progress, QString *error)
{
    if (const auto problem = CheckFits(sheet, FormatForFileName(fileName))) {
        // Only the short title is passed on, as the reason; the full text is for callers that use
        // CheckFits themselves.
        if (error)
            *error = problem->title;
        return false;
    }
    // Called when the content is complete but the target is still untouched, the last point where
    // a cancel can keep the old file.
    const auto lastLookAtCancel = [progress] {
        if (progress)
            progress->StopIfCancelled();
    };
    return ExportQuietly(
        [&] {
            if (FormatForFileName(fileName) == Format::Xlsx) {
                return ReplaceThroughTemporary(
                    fileName,
                    [&](const QString &tempPath) {
                        // Throws on failure, including an incomplete package, so returning true
                        // below is reached only with a whole file.
                        Xlsx::WriteWorkbook(sheet, tempPath, progress);
                        lastLookAtCancel();
                        return true;
                    },
                    error);
            }
            const QByteArray workbook = Biff8::WorkbookFile(sheet, progress);
            lastLookAtCancel();
            return WriteFileAtomically(fileName, workbook, error);
        },
        error);
}

} // namespace WorkbookFile
