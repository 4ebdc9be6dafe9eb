// SPDX-License-Identifier: GPL-3.0-or-later
// Both workbook formats read back by independent readers: cells, sheet name, sizes.
#include <optional>

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <freexl.h>
#include <gtest/gtest.h>

#include "WorkbookReaders.h"
#include "export/Biff8Workbook.h"
#include "export/SheetRows.h"
#include "export/WorkbookFile.h"

namespace {

class WorkbookWriterTest : public ::testing::TestWithParam<const char *> {
protected:
    QString PathFor(const QString &base) const { return folder.filePath(base + QString::fromLatin1(GetParam())); }
    QTemporaryDir folder;
};

// Writes the sheet, reads it back, and compares every cell of the used range.
void ExpectRoundTrip(const Sheet &sheet, const QString &path, ReadWorkbook (*read)(const QString &) = ReadBack)
{
    // A failed ASSERT returns from this helper alone, not from the calling test, and requires the
    // helper to return void.
    ASSERT_TRUE(WorkbookFile::Write(sheet, path));
    const ReadWorkbook book = read(path);
    ASSERT_TRUE(book.ok) << book.error.toStdString();
    EXPECT_EQ(book.sheetNames, QStringList{sheet.Name()});
    EXPECT_EQ(book.rows, sheet.UsedRowCount());
    // The loop covers empty positions too, so a cell that appears where the sheet has none is
    // reported as well.
    for (qsizetype r = 0; r < sheet.UsedRowCount(); ++r) {
        for (int c = 0; c < sheet.ColumnCount(); ++c) {
            const SheetCell &cell = sheet.Cell(r, c);
            const ReadCell expected = cell.IsNumber() ? NumberCell(cell.NumberValue())
                                      : cell.IsText() ? TextCell(cell.TextValue())
                                                      : EmptyCell();
            EXPECT_EQ(book.At(r, c), expected) << "row " << r << " column " << c;
        }
    }
}

TEST_P(WorkbookWriterTest, NumbersTextsAndEmptyCellsComeBackAsWritten)
{
    Sheet sheet(SheetRows::WorksheetName, 2);
    // A row is appended even when both values are absent. A missing number or an empty text leaves
    // its cell unset instead of storing 0 or an empty string.
    const auto add = [&sheet](std::optional<double> number, const QString &text) {
        const qsizetype row = sheet.AppendRow();
        if (number)
            sheet.SetCell(row, 0, SheetCell::Number(*number));
        if (!text.isEmpty())
            sheet.SetCell(row, 1, SheetCell::Text(text));
    };
    add(73, QStringLiteral("10:15:03"));
    add(-12, QString());
    add(std::nullopt, QStringLiteral("=1+2")); // stays text, never a formula
    add(0, QStringLiteral("=SUM(A1:A2)"));
    add(std::nullopt, QString()); // an entirely empty row keeps its place
    // A single space is not an empty text, so it is stored and must not be trimmed away.
    add(1e6, QStringLiteral(" "));
    add(72.25, QStringLiteral("DEG\tF  tab kept"));
    // The literal is split because a hex escape takes as many hex digits as follow; in one piece
    // the F would become part of the escape.
    add(std::nullopt, QString::fromLatin1("\xB0"
                                          "F caf\xE9 \xFF"));
    add(98, QString(300, QLatin1Char('x')));
    add(std::nullopt, QStringLiteral("12345")); // a number-like text stays text
    add(99, QStringLiteral("10:15:03"));        // the same text twice
    ExpectRoundTrip(sheet, PathFor(QStringLiteral("cells")));
}

TEST_P(WorkbookWriterTest, AnEmptySheetIsAValidWorkbookWithItsName)
{
    const Sheet sheet(SheetRows::WorksheetName, 2);
    ExpectRoundTrip(sheet, PathFor(QStringLiteral("empty")));
}

TEST_P(WorkbookWriterTest, ManyTextsSurviveSplittingBetweenRecords)
{
    Sheet sheet(SheetRows::WorksheetName, 1);
    // Lengths vary so that record boundaries fall in string headers, between
    // characters and between strings; some texts need 16-bit characters.
    for (int i = 0; i < 3000; ++i) {
        QString text = QStringLiteral("line %1 ").arg(i) + QString(i % 37, QLatin1Char('a' + i % 26));
        // Twelve texts, at i = 7, 257 and so on to 2757, get characters outside Latin-1. The
        // longest has 3787 characters, or 7574 bytes at two bytes each. That is below the 8224
        // bytes a BIFF8 record holds, so it touches at most two records and FreeXL can still read
        // it.
        if (i % 250 == 7)
            text += QString(QChar(0x20AC)) + QString(1000 + i, QChar(0x03A9));
        sheet.SetCell(sheet.AppendRow(), 0, SheetCell::Text(text));
    }
    ExpectRoundTrip(sheet, PathFor(QStringLiteral("many")), ReadBack);
}

TEST_P(WorkbookWriterTest, TextsAsLongAsACellHoldsSurvive)
{
    // Each of these spans several continuation records of the string table.
    Sheet sheet(SheetRows::WorksheetName, 2);
    sheet.AppendRow();
    sheet.SetCell(0, 0, SheetCell::Text(QString(Biff8::MaxTextLength, QLatin1Char('z'))));
    sheet.SetCell(0, 1, SheetCell::Number(1));
    sheet.AppendRow();
    sheet.SetCell(1, 1, SheetCell::Text(QStringLiteral("x") + QString(20000, QChar(0x03A9))));
    const QString path = PathFor(QStringLiteral("long"));
    // The second text takes 20001 two-byte characters, about 40000 bytes, and so runs over more
    // than two records, where FreeXL stops. The .xls file therefore goes to xlrd. A path ending in
    // .xlsx does not match ".xls" here, because its last character is the x.
    ExpectRoundTrip(sheet, path, path.endsWith(QStringLiteral(".xls")) ? ReadXlsWithXlrd : ReadBack);
}

// The test name skips the leading dot, since GoogleTest allows only letters, digits and
// underscores in it.
INSTANTIATE_TEST_SUITE_P(BothFormats, WorkbookWriterTest, ::testing::Values(".xls", ".xlsx"),
                         [](const auto &info) { return std::string(info.param + 1); });

TEST(Biff8WorkbookTest, AFullSheetOfUniqueTextsNeedsTheExtendedAllocationTable)
{
    // 65,536 rows of 120 distinct characters make a stream of about 8 MB:
    // more than the 109 allocation sectors the container header can list.
    QTemporaryDir folder;
    Sheet sheet(SheetRows::WorksheetName, 2);
    sheet.Reserve(Biff8::MaxRows);
    for (qsizetype r = 0; r < Biff8::MaxRows; ++r) {
        sheet.AppendRow();
        sheet.SetCell(r, 0, SheetCell::Number(static_cast<double>(r)));
        // The row number is padded with zeros to 120 digits, so each text is unique and none can
        // be shared.
        sheet.SetCell(r, 1, SheetCell::Text(QStringLiteral("%1").arg(r, 120, 10, QLatin1Char('0'))));
    }
    const QString path = folder.filePath(QStringLiteral("full.xls"));
    ASSERT_TRUE(WorkbookFile::Write(sheet, path));
    // Each of the 109 allocation sectors lists 128 sectors of 512 bytes, together 7143424 bytes. A
    // smaller file would not reach the extended table, and the test would prove nothing about it.
    ASSERT_GT(QFileInfo(path).size(), 109 * 128 * 512);
    const ReadWorkbook book = ReadXlsWithFreeXL(path);
    ASSERT_TRUE(book.ok) << book.error.toStdString();
    EXPECT_EQ(book.rows, Biff8::MaxRows);
    // BIFF8 groups rows in blocks of 32, so rows 31 and 32 lie on either side of the first block
    // boundary.
    for (qsizetype r : {qsizetype{0}, qsizetype{31}, qsizetype{32}, qsizetype{40000}, Biff8::MaxRows - 1}) {
        EXPECT_EQ(book.At(r, 0), NumberCell(static_cast<double>(r)));
        EXPECT_EQ(book.At(r, 1), TextCell(QStringLiteral("%1").arg(r, 120, 10, QLatin1Char('0'))));
    }
}

TEST(Biff8WorkbookTest, RepeatedTextsAreStoredOnce)
{
    QTemporaryDir folder;
    Sheet sheet(SheetRows::WorksheetName, 2);
    for (int i = 0; i < 100; ++i) {
        const qsizetype row = sheet.AppendRow();
        // The 200 text cells hold two distinct texts: "odd" 150 times and "even" 50 times. The
        // string count read below must therefore be 2, not 200.
        sheet.SetCell(row, 0, SheetCell::Text(i % 2 ? QStringLiteral("odd") : QStringLiteral("even")));
        sheet.SetCell(row, 1, SheetCell::Text(QStringLiteral("odd")));
    }
    const QString path = folder.filePath(QStringLiteral("shared.xls"));
    ASSERT_TRUE(WorkbookFile::Write(sheet, path));
    const void *handle = nullptr;
    ASSERT_EQ(freexl_open(QFile::encodeName(path).constData(), &handle), FREEXL_OK);
    unsigned int strings = 0;
    freexl_get_info(handle, FREEXL_BIFF_STRING_COUNT, &strings);
    freexl_close(handle);
    EXPECT_EQ(strings, 2u);
}

} // namespace
