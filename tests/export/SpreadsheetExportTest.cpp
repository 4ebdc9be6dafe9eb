// SPDX-License-Identifier: GPL-3.0-or-later
// The two exports end to end: files in a working folder, workbooks read back independently.
#include <gtest/gtest.h>

#include "ExportFixture.h"
#include "WorkbookReaders.h"
#include "export/SpreadsheetExport.h"

namespace {

// Runs both exports in a temporary working folder, with the file dialog and the message boxes
// answered from scripts. Answers have to be queued before an export is called, because it asks for
// them during the call. The parameterized tests run once per workbook format and compare the
// dialog's settings, the messages, the files left behind and the cells read back. A separate test
// takes a log one row too long for .xls and shows that .xlsx still holds it.
const QString LogName = QStringLiteral("LAST_OBTAINED_DATA_PTS.dat");

// A reading log as a sensing run leaves it: header, empty line, parameter
// lines, readings (one not a number), and empty lines between.
const QByteArray ReadingLog = "\tVARNOSK ENGINEERING Infrared Thermometer Data Logging\r\n"
                              "\tDate: (mm/dd/yy) 01/02/26  Time: 10:15:00\r\n"
                              "\r\n"
                              "\x0B  DEG F\r\t\r\n"
                              "72.6\t10:15:03\r\n"
                              "72.5\t10:15:04\r\n"
                              "\r\n"
                              "ERR\t10:15:05\r\n"
                              "TEXT\t\r\n"
                              "=1+2\t=A1+1\r\n"
                              "  98.6\t DEG\tF  \r\n";

// The parameter is the file extension with its dot. It is all that selects the format, since the
// exports get nothing but the file name.
class SpreadsheetExportTest : public ExportFixture, public ::testing::WithParamInterface<const char *> {
protected:
    QString Workbook() const { return Path(QStringLiteral("out") + QString::fromLatin1(GetParam())); }
    // Uses EXPECT because an ASSERT can only stand in a function returning void. A workbook that
    // can't be read is therefore reported, and the calling test goes on with what was returned.
    ReadWorkbook ReadOut() const
    {
        ReadWorkbook book = ReadBack(Workbook());
        EXPECT_TRUE(book.ok) << book.error.toStdString();
        return book;
    }
};

TEST_P(SpreadsheetExportTest, TheReadingLogBecomesValuesAndTexts)
{
    WriteFile(LogName, ReadingLog);
    // The queued path is the user's choice; with none queued the dialog counts as cancelled.
    dialogs.Choose(Workbook());
    SpreadsheetExport::CreateExcelFileWithAcquiredPoints(dialog, nullptr);

    // This has to be an ASSERT, since the next line takes the first entry.
    ASSERT_EQ(dialogs.Shown().size(), 1u);
    const ShownFileDialog &shown = dialogs.Shown()[0];
    EXPECT_TRUE(dialogs.Shown()[0].save);
    EXPECT_EQ(shown.fileName, QString());
    EXPECT_TRUE(shown.filter.startsWith(QStringLiteral("*.xls|")));
    EXPECT_TRUE(shown.filter.contains(QStringLiteral("*.xlsx")));
    EXPECT_EQ(shown.defaultExt, QStringLiteral("xls"));
    EXPECT_EQ(shown.title, QStringLiteral("CREATE EXCEL FILE"));
    EXPECT_EQ(shown.flags, 1);
    EXPECT_EQ(shown.initDir, folder.Path());
    EXPECT_TRUE(messages.Shown().empty());

    const ReadWorkbook book = ReadOut();
    EXPECT_EQ(book.sheetNames, QStringList{"IR DATA"});
    EXPECT_EQ(book.rows, 9); // 11 lines, 2 of them empty
    // The first column has rounded numbers: 72.6 gives 73, 72.5 gives 72 and 98.6 gives 99. A
    // first field that is no number, such as ERR, is dropped and not moved to the text column.
    // Texts that look like formulas must come back as plain text.
    const ReadCell expected[][2] = {
        {EmptyCell(), TextCell("VARNOSK ENGINEERING Infrared Thermometer Data Logging")},
        {EmptyCell(), TextCell("Date: (mm/dd/yy) 01/02/26  Time: 10:15:00")},
        {EmptyCell(), EmptyCell()}, // the parameter line: no value, nothing after its tab
        {NumberCell(73), TextCell("10:15:03")},
        {NumberCell(72), TextCell("10:15:04")},
        {EmptyCell(), TextCell("10:15:05")},
        {EmptyCell(), EmptyCell()},
        {EmptyCell(), TextCell("=A1+1")},
        {NumberCell(99), TextCell(" DEGF  ")},
    };
    for (int r = 0; r < 9; ++r) {
        EXPECT_EQ(book.At(r, 0), expected[r][0]) << "row " << r;
        EXPECT_EQ(book.At(r, 1), expected[r][1]) << "row " << r;
    }
}

TEST_P(SpreadsheetExportTest, AnEmptyOrMissingLogOrNoNameProducesNoFile)
{
    // CreateExcelFile_New takes the name directly and shows no dialog. No log exists yet in this
    // first call; then come an empty log, an empty name and a cancelled dialog.
    SpreadsheetExport::CreateExcelFile_New(Workbook());
    EXPECT_FALSE(QFile::exists(Workbook()));
    WriteFile(LogName, QByteArray());
    SpreadsheetExport::CreateExcelFile_New(Workbook());
    EXPECT_FALSE(QFile::exists(Workbook()));
    WriteFile(LogName, ReadingLog);
    SpreadsheetExport::CreateExcelFile_New(QString());
    SpreadsheetExport::CreateExcelFileWithAcquiredPoints(dialog, nullptr); // cancelled
    // The log being the sole entry also shows that no temporary file was left.
    EXPECT_EQ(FolderEntries(), QStringList{LogName});
    EXPECT_TRUE(messages.Shown().empty());
}

TEST_P(SpreadsheetExportTest, TheWindowTextBecomesOneTextRowPerLine)
{
    // Seven lines, the first and fifth empty, and the last without an end.
    const QString text = QStringLiteral("\r\n\t#\r\n\t12\r\n\t75 DEG F\r\n\r\nEMPTY LOCATION - NO DATA.\r\n=1+2");
    // An older tmp.dat must be replaced, not appended to; comparing the whole file below would
    // reveal any leftover.
    WriteFile(QStringLiteral("tmp.dat"), "stale data from an earlier export\r\n");
    dialogs.Choose(Workbook());
    SpreadsheetExport::SaveDataPointsToWorkbook(text, dialog, nullptr);

    EXPECT_EQ(dialogs.Shown().at(0).title, QStringLiteral("CREATE EXCEL FILE"));
    EXPECT_EQ(dialogs.Shown().at(0).defaultExt, QStringLiteral("xls"));
    // The intermediate file gets one CR LF after the text. It merely ends the last line, so the
    // workbook still has 7 rows.
    EXPECT_EQ(ReadFile(QStringLiteral("tmp.dat")), text.toLatin1() + "\r\n");
    const ReadWorkbook book = ReadOut();
    EXPECT_EQ(book.sheetNames, QStringList{"IR DATA"});
    // Tabs do not split the window text into columns; they stay inside the single cell.
    EXPECT_EQ(book.columns, 1);
    EXPECT_EQ(book.rows, 7);
    const ReadCell expected[] = {EmptyCell(),      TextCell("\t#"),
                                 TextCell("\t12"), TextCell("\t75 DEG F"),
                                 EmptyCell(),      TextCell("EMPTY LOCATION - NO DATA."),
                                 TextCell("=1+2")};
    for (int r = 0; r < 7; ++r)
        EXPECT_EQ(book.At(r, 0), expected[r]) << "row " << r;
}

TEST_P(SpreadsheetExportTest, NoWindowDataBringsItsMessage)
{
    // Empty text ends the export before the dialog opens and before tmp.dat is written, hence the
    // empty folder.
    SpreadsheetExport::SaveDataPointsToWorkbook(QString(), dialog, nullptr);
    ASSERT_EQ(messages.Shown().size(), 1u);
    EXPECT_EQ(messages.Shown()[0].title, QStringLiteral("NO DATA NOTIFICATION"));
    EXPECT_EQ(messages.Shown()[0].text, QStringLiteral("YOU HAVE NO DATA TO SAVE"));
    EXPECT_EQ(messages.Shown()[0].style, 0);
    EXPECT_TRUE(dialogs.Shown().empty());
    EXPECT_TRUE(FolderEntries().isEmpty());
}

TEST_P(SpreadsheetExportTest, AnExistingWorkbookIsReplacedOnlyWhenTheUserAgrees)
{
    // One reading is enough to recognise the new workbook: its first cell must be 73.
    WriteFile(LogName, "72.6\t10:15:03\r\n");
    WriteFile(QStringLiteral("out") + QString::fromLatin1(GetParam()), "not a workbook yet");

    // The answer No must leave the old bytes untouched.
    messages.Answer({MsgAnswer::No});
    SpreadsheetExport::CreateExcelFile_New(Workbook());
    ASSERT_EQ(messages.Shown().size(), 1u);
    EXPECT_EQ(messages.Shown()[0].title, QStringLiteral("DUPLICATE FILE FOUND"));
    EXPECT_EQ(messages.Shown()[0].text, QStringLiteral("THIS ALREADY EXISTS, DO YOU WISH TO OVERWRITE THE DATA?"));
    EXPECT_EQ(messages.Shown()[0].style, MsgStyle::YesNo);
    EXPECT_EQ(ReadFile(QStringLiteral("out") + QString::fromLatin1(GetParam())), "not a workbook yet");

    // The second run differs only in this answer, so the replacement can be due to nothing else.
    messages.Answer({MsgAnswer::Yes});
    SpreadsheetExport::CreateExcelFile_New(Workbook());
    EXPECT_EQ(ReadOut().At(0, 0), NumberCell(73));
    // The exact list, sorted by name, shows that replacing the workbook leaves no extra file
    // beside it.
    EXPECT_EQ(FolderEntries(), (QStringList{LogName, QStringLiteral("out") + QString::fromLatin1(GetParam())}));
}

// The test name skips the dot, as in "xls", because GoogleTest allows no dots in such names.
INSTANTIATE_TEST_SUITE_P(BothFormats, SpreadsheetExportTest, ::testing::Values(".xls", ".xlsx"),
                         [](const auto &info) { return std::string(info.param + 1); });

// Has no parameter, because its one test needs both formats on the same log.
class SpreadsheetRowLimitTest : public ExportFixture {};

TEST_F(SpreadsheetRowLimitTest, TooManyRowsForXlsAreRefusedWithAHintAndNothingIsWritten)
{
    QByteArray log;
    // An .xls sheet holds 65536 rows, so 65537 lines are the smallest log that must be refused.
    // None is empty, so each one takes a row.
    for (int i = 0; i < 65537; ++i)
        log += QByteArray::number(60 + i % 40) + "\t10:15:03\r\n";
    WriteFile(LogName, log);
    WriteFile(QStringLiteral("big.xls"), "previous workbook");

    SpreadsheetExport::CreateExcelFile_New(Path(QStringLiteral("big.xls")));
    // Being asked to overwrite a file that could not be written anyway would mislead the user.
    ASSERT_EQ(messages.Shown().size(), 1u); // refused before the overwrite question
    EXPECT_EQ(messages.Shown()[0].title, QStringLiteral("TOO MANY ROWS"));
    EXPECT_TRUE(messages.Shown()[0].text.contains(QStringLiteral("65537")));
    EXPECT_TRUE(messages.Shown()[0].text.contains(QStringLiteral("NOTHING HAS BEEN SAVED.")));
    EXPECT_TRUE(messages.Shown()[0].text.contains(QStringLiteral(".xlsx")));
    EXPECT_EQ(messages.Shown()[0].style, MsgStyle::OKOnly + MsgStyle::Exclamation);
    EXPECT_EQ(ReadFile(QStringLiteral("big.xls")), "previous workbook");

    // The same log fits an .xlsx workbook, every row included.
    messages.Clear();
    SpreadsheetExport::CreateExcelFile_New(Path(QStringLiteral("big.xlsx")));
    EXPECT_TRUE(messages.Shown().empty());
    const ReadWorkbook book = ReadXlsxWithOpenpyxl(Path(QStringLiteral("big.xlsx")));
    ASSERT_TRUE(book.ok) << book.error.toStdString();
    EXPECT_EQ(book.rows, 65537);
    // The last row has index 65536, and 65536 % 40 is 16, so its cell must be 76.
    EXPECT_EQ(book.At(65536, 0), NumberCell(60 + 65536 % 40));
}

} // namespace
