// SPDX-License-Identifier: GPL-3.0-or-later
// How reading-log lines and downloaded-data lines become rows and cells.
#include <optional>

#include <QStringList>

#include <gtest/gtest.h>

#include "export/SheetRows.h"

namespace {

// Checks on strings in memory how content is cut into lines, how one log line yields a value and a
// text, and how the two sheet builders turn whole contents into cells. Lines gathers what
// ForEachLine hands out, so a splitting mistake shows here before it disturbs the row counts of
// the sheet tests further down. The last test repeats the log conversion at a size where cells
// could get mixed up between rows.
QStringList Lines(const QString &content)
{
    QStringList lines;
    SheetRows::ForEachLine(content, [&lines](QStringView line) { lines << line.toString(); });
    return lines;
}

TEST(SheetRowsTest, LinesEndAtCrLfOrLfAndTheLastNeedsNoEnd)
{
    // Content without characters has no line, yet a lone CR LF has one empty line. An end after
    // the last line opens no further line, so "a\r\nb\r\n" gives two.
    EXPECT_EQ(Lines(QString()), QStringList());
    EXPECT_EQ(Lines(QStringLiteral("a\r\nb\r\n")), (QStringList{"a", "b"}));
    EXPECT_EQ(Lines(QStringLiteral("a\r\n\r\nb")), (QStringList{"a", "", "b"}));
    EXPECT_EQ(Lines(QStringLiteral("a\nb\r\n\r\n")), (QStringList{"a", "b", ""}));
    EXPECT_EQ(Lines(QStringLiteral("\r\n")), (QStringList{""}));
    // A CR that does not end a line stays in it.
    EXPECT_EQ(Lines(QStringLiteral("p\r\t\r\n")), (QStringList{"p\r\t"}));
    // The empty middle line counts too: x, nothing, y make 3.
    EXPECT_EQ(SheetRows::CountLines(QStringLiteral("x\r\n\r\ny\r\n")), 3);
}

TEST(SheetRowsTest, LogEntryValueAndText)
{
    // A missing value is nullopt and not 0, so that the sheet leaves the cell empty instead of
    // showing a false reading.
    struct Case {
        QString line;
        std::optional<double> value;
        QString text;
    };
    // The first tab divides number from text. 72.5 and 73.5 together tell rounding to even from
    // rounding up, as they give 72 and 74; blanks in the text survive.
    const Case cases[] = {
        {QStringLiteral("72.6\t10:15:03"), 73, QStringLiteral("10:15:03")},
        {QStringLiteral("72.5\t10:15:03"), 72, QStringLiteral("10:15:03")}, // half to even
        {QStringLiteral("73.5\tx"), 74, QStringLiteral("x")},
        {QStringLiteral("-12.5\tx"), -12, QStringLiteral("x")},
        {QStringLiteral("  98.6\t DEG\tF  "), 99, QStringLiteral(" DEGF  ")}, // further tabs removed
        {QStringLiteral("72\t "), 72, QStringLiteral(" ")},
        {QStringLiteral("ERR\t10:15:03"), std::nullopt, QStringLiteral("10:15:03")},
        {QStringLiteral("\t10:15:03\tA"), std::nullopt, QStringLiteral("10:15:03A")}, // empty first field
        {QStringLiteral("\tVARNOSK"), std::nullopt, QStringLiteral("VARNOSK")},
        {QStringLiteral("\t"), std::nullopt, QString()},
        {QStringLiteral("TEXT\t"), std::nullopt, QString()},
        {QStringLiteral("72"), 72, QString()},                        // no tab: no text
        {QStringLiteral("\x0B  DEG F\r\t"), std::nullopt, QString()}, // a parameter line
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.line.toStdString());
        const SheetRows::LogEntry entry = SheetRows::DeriveLogEntry(c.line);
        EXPECT_EQ(entry.value, c.value);
        EXPECT_EQ(entry.text, c.text);
    }
}

TEST(SheetRowsTest, ReadingLogSkipsEmptyLinesAndKeepsEmptyRows)
{
    // Eight lines, three of them empty, leave five rows. The last line has no end and still gets
    // its row.
    const Sheet sheet = SheetRows::FromReadingLog(QStringLiteral("\tHEADER\r\n"
                                                                 "\r\n"
                                                                 "72.6\t10:15:03\r\n"
                                                                 "\r\n"
                                                                 "\r\n"
                                                                 "TEXT\t\r\n"
                                                                 "=1+2\t=A1\r\n"
                                                                 "72.5\t10:15:04"));
    EXPECT_EQ(sheet.Name(), QStringLiteral("IR DATA"));
    ASSERT_EQ(sheet.RowCount(), 5);
    EXPECT_TRUE(sheet.Cell(0, 0).IsEmpty());
    EXPECT_EQ(sheet.Cell(0, 1).TextValue(), QStringLiteral("HEADER"));
    EXPECT_EQ(sheet.Cell(1, 0).NumberValue(), 73);
    EXPECT_EQ(sheet.Cell(1, 1).TextValue(), QStringLiteral("10:15:03"));
    EXPECT_TRUE(sheet.Cell(2, 0).IsEmpty()); // no value, nothing after the tab:
    EXPECT_TRUE(sheet.Cell(2, 1).IsEmpty()); // an empty row that keeps its place
    EXPECT_TRUE(sheet.Cell(3, 0).IsEmpty());
    // "=1+2" is not a number, so its value cell is empty, and "=A1" stays text.
    EXPECT_EQ(sheet.Cell(3, 1).TextValue(), QStringLiteral("=A1"));
    EXPECT_EQ(sheet.Cell(4, 0).NumberValue(), 72);
    EXPECT_EQ(sheet.Cell(4, 1).TextValue(), QStringLiteral("10:15:04"));
}

TEST(SheetRowsTest, TextLinesKeepTabsAndEmptyLines)
{
    // Unlike in a reading log, empty lines take rows here: two of the five rows are empty, and the
    // final CR LF adds none.
    const Sheet sheet = SheetRows::FromTextLines(QStringLiteral("\r\n\t#\r\n\t12\r\n\r\n\t75 DEG F\r\n"));
    EXPECT_EQ(sheet.ColumnCount(), 1);
    ASSERT_EQ(sheet.RowCount(), 5);
    EXPECT_TRUE(sheet.Cell(0, 0).IsEmpty());
    EXPECT_EQ(sheet.Cell(1, 0).TextValue(), QStringLiteral("\t#"));
    EXPECT_EQ(sheet.Cell(2, 0).TextValue(), QStringLiteral("\t12"));
    EXPECT_TRUE(sheet.Cell(3, 0).IsEmpty());
    EXPECT_EQ(sheet.Cell(4, 0).TextValue(), QStringLiteral("\t75 DEG F"));
}

} // namespace

namespace {

TEST(SheetRowsTest, ManyDistinctAndRepeatedLinesAllKeepTheirOwnCells)
{
    // More distinct lines than are remembered at once, each seen twice, far apart.
    QString log;
    // The second round repeats the first, so rows r and r + 70000 must hold equal cells.
    for (int round = 0; round < 2; ++round) {
        for (int i = 0; i < 70000; ++i)
            log += QStringLiteral("%1.5\tT%2\r\n").arg(i).arg(i);
    }
    const Sheet sheet = SheetRows::FromReadingLog(log);
    ASSERT_EQ(sheet.RowCount(), 140000);
    // The rows probed lie on both sides of 65536 and of the second round's start at 70000.
    for (qsizetype row : {qsizetype{0}, qsizetype{1}, qsizetype{65535}, qsizetype{65536}, qsizetype{69999},
                          qsizetype{70000}, qsizetype{70003}, qsizetype{139999}}) {
        const int i = static_cast<int>(row % 70000);
        // Row 139999 gives i = 69999, which is odd, so 69999.5 becomes 70000; row 70000 gives i =
        // 0 and 0.5 becomes 0.
        EXPECT_EQ(sheet.Cell(row, 0).NumberValue(), i % 2 ? i + 1 : i) << row; // i.5 to the even neighbour
        EXPECT_EQ(sheet.Cell(row, 1).TextValue(), QStringLiteral("T%1").arg(i)) << row;
    }
}

} // namespace
