// SPDX-License-Identifier: GPL-3.0-or-later
// Format choice by name and the size limits that are checked before anything is written.
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "export/SheetRows.h"
#include "export/WorkbookFile.h"

namespace {

using WorkbookFile::Format;

// Checks how a file name's ending picks the workbook format and how CheckFits judges a sheet
// against that format's limits. SheetOfRows builds sheets of an exact used height, and CheckFits
// returns an empty optional when the sheet fits or a problem with a title and text when it does
// not. The last test goes through Write, which has to refuse the same oversized sheet before a
// file appears on disk.
TEST(WorkbookFormatTest, OnlyAnXlsxEndingChoosesTheXmlFormat)
{
    EXPECT_EQ(WorkbookFile::FormatForFileName(QStringLiteral("/a/b.xlsx")), Format::Xlsx);
    EXPECT_EQ(WorkbookFile::FormatForFileName(QStringLiteral("/a/B.XLSX")), Format::Xlsx);
    EXPECT_EQ(WorkbookFile::FormatForFileName(QStringLiteral("/a/b.xls")), Format::Xls);
    EXPECT_EQ(WorkbookFile::FormatForFileName(QStringLiteral("/a/b.xlsx.xls")), Format::Xls);
    EXPECT_EQ(WorkbookFile::FormatForFileName(QStringLiteral("/a/b")), Format::Xls);
}

// A sheet of the given row count whose last row holds a cell.
Sheet SheetOfRows(qsizetype rows)
{
    Sheet sheet(SheetRows::WorksheetName, 1);
    sheet.Reserve(rows);
    for (qsizetype r = 0; r < rows; ++r)
        sheet.AppendRow();
    // Used rows are counted up to the last one holding a cell, so without this cell the sheet
    // would count as empty however many rows it has.
    if (rows > 0)
        sheet.SetCell(rows - 1, 0, SheetCell::Number(1));
    return sheet;
}

TEST(WorkbookLimitsTest, RowLimitsOfBothFormats)
{
    struct Case {
        Format format;
        qsizetype rows;
        bool fits;
        bool suggestsXlsx;
    };
    // Each limit is tested at its last fitting count and one above: 65536 and 65537 for .xls,
    // 1048576 and 1048577 for .xlsx. At 65537 rows an .xls is refused with a hint to .xlsx; at
    // 1048577 the hint must be absent.
    const Case cases[] = {
        {Format::Xls, 65536, true, false},
        {Format::Xls, 65537, false, true},
        {Format::Xlsx, 65537, true, false},
        {Format::Xlsx, 1048576, true, false},
        {Format::Xlsx, 1048577, false, false},
        {Format::Xls, 1048577, false, false}, // too big for either: no false hope
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.rows);
        const auto problem = WorkbookFile::CheckFits(SheetOfRows(c.rows), c.format);
        // A mismatch ends the test here, because the checks below dereference the problem.
        ASSERT_EQ(problem.has_value(), !c.fits);
        if (!problem)
            continue;
        EXPECT_EQ(problem->title, QStringLiteral("TOO MANY ROWS"));
        EXPECT_TRUE(problem->text.contains(QString::number(c.rows)));
        EXPECT_TRUE(problem->text.contains(QStringLiteral("NOTHING HAS BEEN SAVED.")));
        EXPECT_EQ(problem->text.contains(QStringLiteral(".xlsx, WHICH HOLDS UP TO 1048576 ROWS")), c.suggestsXlsx);
    }
}

TEST(WorkbookLimitsTest, TrailingEmptyRowsDoNotCount)
{
    // The sheet ends up with 65546 rows, of which the last ten hold no cell, so the used count
    // stays at the .xls limit.
    Sheet sheet = SheetOfRows(65536);
    for (int i = 0; i < 10; ++i)
        sheet.AppendRow();
    EXPECT_EQ(sheet.UsedRowCount(), 65536);
    EXPECT_FALSE(WorkbookFile::CheckFits(sheet, Format::Xls));
}

TEST(WorkbookLimitsTest, ACellTextBeyondTheCellLimitIsRefused)
{
    for (Format format : {Format::Xls, Format::Xlsx}) {
        Sheet sheet(SheetRows::WorksheetName, 1);
        sheet.SetCell(sheet.AppendRow(), 0, SheetCell::Text(QString(32767, QLatin1Char('a'))));
        EXPECT_FALSE(WorkbookFile::CheckFits(sheet, format));
        // The first row's 32767 characters were accepted just above, so the refusal can come from
        // this one longer text alone.
        sheet.SetCell(sheet.AppendRow(), 0, SheetCell::Text(QString(32768, QLatin1Char('a'))));
        const auto problem = WorkbookFile::CheckFits(sheet, format);
        ASSERT_TRUE(problem);
        EXPECT_EQ(problem->title, QStringLiteral("TEXT TOO LONG"));
    }
}

TEST(WorkbookLimitsTest, WriteRefusesWhatDoesNotFitAndCreatesNothing)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("big.xls"));
    EXPECT_FALSE(WorkbookFile::Write(SheetOfRows(65537), path));
    EXPECT_FALSE(QFile::exists(path));
}

} // namespace
