// SPDX-License-Identifier: GPL-3.0-or-later
// Streams a sheet row by row into libxlsxwriter's constant-memory writer.
#include "export/XlsxWorkbook.h"

#include <cerrno>
#include <cstring>

#include <QFile>
#include <QFileInfo>

#include <xlsxwriter.h>

#include "export/XlsxPackageCheck.h"
#include "platform/BackgroundWork.h"
#include "platform/Failure.h"

namespace Xlsx {
namespace {

// Closes (and thereby writes) the workbook exactly once, also when a cell
// write fails half way; the caller then discards the file.
struct WorkbookCloser {
    lxw_workbook *workbook = nullptr;
    ~WorkbookCloser()
    {
        if (workbook != nullptr)
            workbook_close(workbook);
    }
    lxw_error Close()
    {
        lxw_error result = workbook_close(workbook);
        workbook = nullptr;
        return result;
    }
};

// The library's words for a failure; where the system refused a file
// operation meanwhile (a full disk, a refused write), its reason too, which
// is the one the user can act on.
[[noreturn]] void Fail(const QString &words, int systemError)
{
    QString reason = words;
    if (systemError != 0)
        reason += QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(systemError));
    throw Failure(reason);
}

void Check(lxw_error result, int systemError = 0)
{
    if (result != LXW_NO_ERROR)
        Fail(QString::fromLatin1(lxw_strerror(result)), systemError);
}

} // namespace

void WriteWorkbook(const Sheet &sheet, const QString &path, WorkProgress *progress)
{
    if (sheet.UsedRowCount() > MaxRows || sheet.ColumnCount() > MaxColumns)
        throw Failure(QStringLiteral("Sheet too large for an .xlsx workbook"));
    if (sheet.Name().isEmpty() || sheet.Name().size() > MaxSheetNameLength)
        throw Failure(QStringLiteral("Invalid worksheet name"));

    const QByteArray fileName = QFile::encodeName(path);
    // Constant memory: each row goes to disk as soon as the next one starts,
    // so a million rows need no more memory than one. Those rows wait in a
    // scratch file beside the workbook rather than in the system's temporary
    // folder, which may be a small memory disk: where the workbook fits, its
    // rows fit too, and a full disk shows as one failure of the one disk.
    QByteArray scratchFolder = QFile::encodeName(QFileInfo(path).absolutePath());
    lxw_workbook_options options{};
    options.constant_memory = LXW_TRUE;
    options.tmpdir = scratchFolder.data();
    options.use_zip64 = LXW_FALSE;

    WorkbookCloser closer;
    closer.workbook = workbook_new_opt(fileName.constData(), &options);
    if (closer.workbook == nullptr)
        throw Failure(QStringLiteral("Cannot create the workbook"));
    const QByteArray sheetName = sheet.Name().toUtf8();
    lxw_worksheet *worksheet = workbook_add_worksheet(closer.workbook, sheetName.constData());
    if (worksheet == nullptr)
        throw Failure(QStringLiteral("Cannot add the worksheet"));

    const qsizetype rows = sheet.UsedRowCount();
    if (progress)
        progress->Start(rows);
    // A reading log repeats one text in every row, and its cells share one
    // copy of it: that copy is converted once.
    QString converted;
    QByteArray utf8;
    for (qsizetype r = 0; r < rows; ++r) {
        for (int c = 0; c < sheet.ColumnCount(); ++c) {
            const SheetCell &cell = sheet.Cell(r, c);
            const auto row = static_cast<lxw_row_t>(r);
            const auto col = static_cast<lxw_col_t>(c);
            if (cell.IsNumber()) {
                Check(worksheet_write_number(worksheet, row, col, cell.NumberValue(), nullptr));
            } else if (cell.IsText()) {
                if (cell.TextValue().size() > MaxTextLength)
                    throw Failure(QStringLiteral("Text too long for a workbook cell"));
                if (!cell.TextValue().isSharedWith(converted)) {
                    converted = cell.TextValue();
                    utf8 = converted.toUtf8();
                    // The library takes C strings and escapes the other
                    // control characters itself; a zero would end the text
                    // early, so it gets the same escape here.
                    if (utf8.contains('\0'))
                        utf8.replace(QByteArrayView("\0", 1), QByteArrayView("_x0000_"));
                }
                Check(worksheet_write_string(worksheet, row, col, utf8.constData(), nullptr));
            }
        }
        if (progress) {
            progress->StopIfCancelled();
            progress->Advance(r + 1);
        }
    }
    // The library may pass over a refused write of the package itself: what
    // the system said then is kept for the check of the package that follows.
    errno = 0;
    const lxw_error closed = closer.Close();
    const int systemError = errno;
    Check(closed, systemError);
    if (!PackageIsComplete(path))
        Fail(QStringLiteral("The workbook could not be written completely"), systemError);
}

} // namespace Xlsx
