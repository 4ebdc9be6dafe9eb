// SPDX-License-Identifier: GPL-3.0-or-later
// FreeXL and openpyxl readers for the workbook tests.
#include "WorkbookReaders.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

#include <freexl.h>

// Turns a workbook on disk into a ReadWorkbook that tests can compare cell by cell. The FreeXL
// path walks the first sheet through the library's C interface; the two Python paths run a script
// in a child process and parse the JSON it prints. Both store cells sparsely under a zero-based
// row and column, and At fills the gaps with an empty cell. The ok flag is set as the last step,
// so an early return leaves it false with the reason in error.
ReadCell ReadWorkbook::At(qsizetype row, int column) const
{
    const auto found = cells.find({row, column});
    return found == cells.end() ? ReadCell{} : found->second;
}

ReadCell NumberCell(double value)
{
    return ReadCell{ReadCell::Kind::Number, value, {}};
}

ReadCell TextCell(const QString &text)
{
    // The number stays 0 because the defaulted comparison of ReadCell looks at kind, number and
    // text together; a stray value here would make equal texts differ.
    return ReadCell{ReadCell::Kind::Text, 0, text};
}

ReadCell EmptyCell()
{
    return ReadCell{};
}

// Once the handle is open, each way out has to close it, including the error returns inside the
// cell loop.
ReadWorkbook ReadXlsWithFreeXL(const QString &path)
{
    ReadWorkbook book;
    const void *handle = nullptr;
    const int opened = freexl_open(QFile::encodeName(path).constData(), &handle);
    if (opened != FREEXL_OK) {
        book.error = QStringLiteral("freexl_open failed: %1").arg(opened);
        return book;
    }
    unsigned int biff = 0, codepage = 0, sheets = 0;
    freexl_get_info(handle, FREEXL_BIFF_VERSION, &biff);
    freexl_get_info(handle, FREEXL_BIFF_CODEPAGE, &codepage);
    freexl_get_info(handle, FREEXL_BIFF_SHEET_COUNT, &sheets);
    if (biff != FREEXL_BIFF_VER_8 || codepage != FREEXL_BIFF_UTF16LE) {
        book.error = QStringLiteral("not a Unicode BIFF8 workbook: version %1, code page %2").arg(biff).arg(codepage);
        freexl_close(handle);
        return book;
    }
    // A sheet whose name cannot be read is skipped, so the list can be shorter than the sheet
    // count, and a comparison of names then fails.
    for (unsigned int i = 0; i < sheets; ++i) {
        const char *name = nullptr;
        if (freexl_get_worksheet_name(handle, static_cast<unsigned short>(i), &name) == FREEXL_OK)
            book.sheetNames << QString::fromUtf8(name);
    }
    unsigned int rows = 0;
    unsigned short columns = 0;
    // The order matters: the dimensions and cell values are those of the active worksheet, so one
    // must be selected first, and with no sheets there is none to select.
    if (sheets == 0 || freexl_select_active_worksheet(handle, 0) != FREEXL_OK ||
        freexl_worksheet_dimensions(handle, &rows, &columns) != FREEXL_OK) {
        book.error = QStringLiteral("no readable worksheet");
        freexl_close(handle);
        return book;
    }
    book.rows = rows;
    book.columns = columns;
    for (unsigned int r = 0; r < rows; ++r) {
        for (unsigned short c = 0; c < columns; ++c) {
            FreeXL_CellValue value;
            if (freexl_get_cell_value(handle, r, c, &value) != FREEXL_OK) {
                book.error = QStringLiteral("cell %1,%2 unreadable").arg(r).arg(c);
                freexl_close(handle);
                return book;
            }
            // FreeXL reports whole numbers and fractions as separate types, and texts as inline or
            // shared. Each pair is folded into one kind, so a test can expect NumberCell(73)
            // whichever way the number was stored.
            switch (value.type) {
            case FREEXL_CELL_INT:
                book.cells[{r, c}] = NumberCell(value.value.int_value);
                break;
            case FREEXL_CELL_DOUBLE:
                book.cells[{r, c}] = NumberCell(value.value.double_value);
                break;
            case FREEXL_CELL_TEXT:
            case FREEXL_CELL_SST_TEXT:
                // The text belongs to the open handle, so it is copied into a QString before
                // freexl_close releases it.
                book.cells[{r, c}] = TextCell(QString::fromUtf8(value.value.text_value));
                break;
            // Nothing is stored for an empty cell; At returns the empty ReadCell for its position.
            case FREEXL_CELL_NULL:
                break;
            // Other types, such as dates, fail the whole read, so a cell written with the wrong
            // type cannot pass as a number or text.
            default:
                book.error = QStringLiteral("cell %1,%2 of unexpected type %3").arg(r).arg(c).arg(value.type);
                freexl_close(handle);
                return book;
            }
        }
    }
    freexl_close(handle);
    book.ok = true;
    return book;
}

namespace {

// An interpreter that has the module: the system one first, since a private
// Python on PATH may lack the distribution's modules.
QString PythonWith(const QString &module)
{
    // Each candidate is tried by really importing the module. A missing interpreter makes
    // waitForFinished return false, and a missing module gives a nonzero exit code; both move on
    // to the next candidate.
    for (const QString &candidate : {QStringLiteral("/usr/bin/python3"), QStringLiteral("python3")}) {
        QProcess probe;
        probe.start(candidate, {QStringLiteral("-c"), QStringLiteral("import ") + module});
        if (probe.waitForFinished(60000) && probe.exitStatus() == QProcess::NormalExit && probe.exitCode() == 0)
            return candidate;
    }
    return QString();
}

// Both scripts print the first sheet as JSON: sheet names, used size, and
// the non-empty cells as [row, column, kind, value] with kind n, s or f.
const char *const OpenpyxlScript = R"(
import json, sys, openpyxl
wb = openpyxl.load_workbook(sys.argv[1])
ws = wb.worksheets[0]
cells = []
for row in ws.iter_rows():
    for cell in row:
        v = cell.value
        if v is None:
            continue
        if cell.data_type == 'f':
            kind = 'f'
        elif isinstance(v, (int, float)) and not isinstance(v, bool):
            kind = 'n'
        else:
            kind = 's'
        cells.append([cell.row - 1, cell.column - 1, kind, v if kind == 'n' else str(v)])
json.dump({'sheets': wb.sheetnames, 'rows': ws.max_row if cells else 0,
           'columns': ws.max_column if cells else 0, 'cells': cells}, sys.stdout)
)";

// xlrd delivers numbers as floats, so 73 arrives as 73.0 and still equals NumberCell(73). Cell
// types other than number, text, empty and blank, for example dates or booleans, get kind f and
// later show up as unexpected.
const char *const XlrdScript = R"(
import json, sys, xlrd
wb = xlrd.open_workbook(sys.argv[1])
ws = wb.sheet_by_index(0)
cells = []
for r in range(ws.nrows):
    for c in range(ws.ncols):
        cell = ws.cell(r, c)
        if cell.ctype == xlrd.XL_CELL_NUMBER:
            cells.append([r, c, 'n', cell.value])
        elif cell.ctype == xlrd.XL_CELL_TEXT:
            cells.append([r, c, 's', cell.value])
        elif cell.ctype not in (xlrd.XL_CELL_EMPTY, xlrd.XL_CELL_BLANK):
            cells.append([r, c, 'f', str(cell.value)])
json.dump({'sheets': wb.sheet_names(), 'rows': ws.nrows, 'columns': ws.ncols, 'cells': cells}, sys.stdout)
)";

// Runs the script with the workbook's path and converts its JSON. A missing module and a failed
// script both come back as a ReadWorkbook with ok false, so the caller can print the error.
ReadWorkbook ReadWithPython(const QString &module, const char *script, const QString &path)
{
    ReadWorkbook book;
    const QString python = PythonWith(module);
    if (python.isEmpty()) {
        // Both %1 markers are replaced by the single arg call, giving for example "no python3 with
        // xlrd (package python3-xlrd)".
        book.error = QStringLiteral("no python3 with %1 (package python3-%1)").arg(module);
        return book;
    }
    QProcess process;
    // With -c, Python puts the arguments that follow the script into sys.argv from index 1, which
    // is where both scripts look for the path.
    process.start(python, {QStringLiteral("-c"), QString::fromUtf8(script), path});
    // The exit code means something only after a normal exit, so the timeout and a crash are
    // tested first.
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        book.error = module + QStringLiteral(" failed: ") + QString::fromUtf8(process.readAllStandardError());
        return book;
    }
    const QJsonObject result = QJsonDocument::fromJson(process.readAllStandardOutput()).object();
    for (const auto &name : result.value(QStringLiteral("sheets")).toArray())
        book.sheetNames << name.toString();
    book.rows = result.value(QStringLiteral("rows")).toInteger();
    book.columns = result.value(QStringLiteral("columns")).toInt();
    for (const auto &entry : result.value(QStringLiteral("cells")).toArray()) {
        const QJsonArray cell = entry.toArray();
        const qsizetype row = cell.at(0).toInteger();
        const int column = cell.at(1).toInt();
        const QString kind = cell.at(2).toString();
        if (kind == QLatin1String("n"))
            book.cells[{row, column}] = NumberCell(cell.at(3).toDouble());
        else if (kind == QLatin1String("s"))
            book.cells[{row, column}] = TextCell(cell.at(3).toString());
        else // a formula or anything else the writers must never produce
            book.cells[{row, column}] = TextCell(QStringLiteral("UNEXPECTED:") + cell.at(3).toString());
    }
    book.ok = true;
    return book;
}

} // namespace

ReadWorkbook ReadXlsWithXlrd(const QString &path)
{
    return ReadWithPython(QStringLiteral("xlrd"), XlrdScript, path);
}

ReadWorkbook ReadXlsxWithOpenpyxl(const QString &path)
{
    return ReadWithPython(QStringLiteral("openpyxl"), OpenpyxlScript, path);
}

ReadWorkbook ReadBack(const QString &path)
{
    // Any ending other than .xlsx, in either letter case, goes to FreeXL.
    return path.endsWith(QStringLiteral(".xlsx"), Qt::CaseInsensitive) ? ReadXlsxWithOpenpyxl(path)
                                                                       : ReadXlsWithFreeXL(path);
}

// GoogleTest finds this overload through the argument's type and uses it when a comparison of two
// ReadCell values fails.
void PrintTo(const ReadCell &cell, std::ostream *out)
{
    switch (cell.kind) {
    case ReadCell::Kind::Empty:
        *out << "(empty)";
        break;
    case ReadCell::Kind::Number:
        *out << "number " << cell.number;
        break;
    case ReadCell::Kind::Text:
        *out << "text \"" << cell.text.toStdString() << "\"";
        break;
    }
}
