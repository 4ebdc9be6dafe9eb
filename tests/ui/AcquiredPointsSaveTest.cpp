// SPDX-License-Identifier: GPL-3.0-or-later
// The STORED DATA POINTS window's save buttons and the main window's text file operation.
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include "MainWindowFixture.h"
#include "support/FileCommandScripts.h"
#include "support/NamedControls.h"
#include "ui/frmAcquiredPoints.h"

namespace {

// Puts downloaded text into the STORED DATA POINTS window, presses its save buttons and compares
// the files written with the text shown. File names and message answers are queued before the
// click that uses them, so no real dialog waits for a user. Each save adds one CR LF after the
// text, even when the text already ends with one. The last test leaves out the buttons and calls
// the main window's CreateTextFile2 directly.
const QString Downloaded = QStringLiteral("\r\n\t#\r\n\t12\r\n\t75 DEG F\r\n\r\nEMPTY LOCATION - NO DATA.\r\n");

// Opens the points window after the base set-up has run; the pointer only borrows the window that
// AcquiredPointsWindow() returns.
class AcquiredPointsSaveTest : public MainWindowTest, protected FileCommandScripts {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        points = &AcquiredPointsWindow();
        points->ShowWindow();
    }

    frmAcquiredPoints *points = nullptr;
};

TEST_F(AcquiredPointsSaveTest, SaveToTxtFileWritesTheWindowTextWithOneCrLf)
{
    points->AppendDataPoints(Downloaded);
    // The name is given without an extension, and the save adds .txt.
    dialogs.Choose(folder.File(QStringLiteral("download")));
    ControlOf<QPushButton>(points, "cmdSaveToTxtFile")->click();
    ASSERT_EQ(dialogs.Count(), 1);
    EXPECT_EQ(dialogs.Shown()[0].title, QStringLiteral("SAVE FILE"));
    EXPECT_EQ(folder.Read(QStringLiteral("download.txt")), Downloaded.toLatin1() + "\r\n");

    // Saving again to the same file and answering Yes appends.
    messages.Answer(MsgAnswer::Yes);
    // This name already ends in .txt, which must not be added a second time.
    dialogs.Choose(folder.File(QStringLiteral("download.txt")));
    ControlOf<QPushButton>(points, "cmdSaveToTxtFile")->click();
    EXPECT_EQ(messages.CountWithTitle(QStringLiteral("DUPLICATE FILE FOUND")), 1);
    // Appending writes the whole text again with its own closing CR LF, which makes two full
    // copies.
    EXPECT_EQ(folder.Read(QStringLiteral("download.txt")), (Downloaded.toLatin1() + "\r\n").repeated(2));
}

TEST_F(AcquiredPointsSaveTest, TheUsersCorrectionInTheTextBoxIsWhatIsSaved)
{
    points->AppendDataPoints(Downloaded);
    QPlainTextEdit *box = ControlOf<QPlainTextEdit>(points, "txtDataPointsDisplay");
    EXPECT_FALSE(box->isReadOnly());
    // Yellow on black, as the box is painted.
    EXPECT_EQ(box->palette().color(QPalette::Base), QColor(0, 0, 0));
    EXPECT_EQ(box->palette().color(QPalette::Text), QColor(255, 255, 0));
    box->setFocus();
    // Without this move the note would be typed wherever the cursor happened to be, not behind the
    // downloaded text.
    box->moveCursor(QTextCursor::End);
    QTest::keyClicks(box, QStringLiteral("NOTE"));
    QTest::keyClick(box, Qt::Key_Return);
    // The Return key has to come back as CR LF, like the line ends of the downloaded text.
    const QString corrected = Downloaded + QStringLiteral("NOTE\r\n");
    EXPECT_EQ(points->DataPointsText(), corrected);
    // A record that comes afterwards is added behind the correction.
    points->AppendDataPoints(QStringLiteral("\r\n\t#\r\n"));
    dialogs.Choose(folder.File(QStringLiteral("corrected")));
    ControlOf<QPushButton>(points, "cmdSaveToTxtFile")->click();
    EXPECT_EQ(folder.Read(QStringLiteral("corrected.txt")), (corrected + QStringLiteral("\r\n\t#\r\n\r\n")).toLatin1());
}

TEST_F(AcquiredPointsSaveTest, SaveToExcelFileWritesTmpDatAndTheWorkbook)
{
    points->AppendDataPoints(Downloaded);
    dialogs.Choose(folder.File(QStringLiteral("download")));
    ControlOf<QPushButton>(points, "cmdSaveToExcel")->click();
    ASSERT_EQ(dialogs.Count(), 1);
    EXPECT_EQ(dialogs.Shown()[0].title, QStringLiteral("CREATE EXCEL FILE"));
    // The Excel save leaves the same bytes in tmp.dat as the text save puts in its file.
    EXPECT_EQ(folder.Read(QStringLiteral("tmp.dat")), Downloaded.toLatin1() + "\r\n");
    // Only the first eight bytes of the workbook are compared; its cells are not read here.
    EXPECT_TRUE(folder.Read(QStringLiteral("download.xls")).startsWith("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1"));
    // The pointer must be an arrow again once the save is done.
    EXPECT_EQ(points->cursor().shape(), Qt::ArrowCursor);
    EXPECT_EQ(messages.Count(), 0);
}

TEST_F(AcquiredPointsSaveTest, AnEmptyWindowHasNoDataToSave)
{
    // No file name is queued, because both buttons must stop with a message before they open a
    // dialog. Each has its own title, so the order of the clicks decides which message comes
    // first.
    ControlOf<QPushButton>(points, "cmdSaveToTxtFile")->click();
    ControlOf<QPushButton>(points, "cmdSaveToExcel")->click();
    ASSERT_EQ(messages.Count(), 2);
    EXPECT_EQ(messages.Shown()[0].title, QStringLiteral("NO DATA TO SAVE"));
    EXPECT_EQ(messages.Shown()[1].title, QStringLiteral("NO DATA NOTIFICATION"));
    EXPECT_EQ(dialogs.Count(), 0);
}

TEST_F(AcquiredPointsSaveTest, CreateTextFile2WritesOrAppendsTheWindowText)
{
    points->AppendDataPoints(QStringLiteral("\r\n\t#\r\n\t12"));
    const QString file = folder.File(QStringLiteral("direct.txt"));
    EXPECT_TRUE(window->CreateTextFile2(file, false));
    // False writes the file and true appends to it. This text has no line end of its own, so the
    // CR LF added by the first call is what separates the two copies.
    EXPECT_TRUE(window->CreateTextFile2(file, true));
    EXPECT_EQ(folder.Read(QStringLiteral("direct.txt")), QByteArray("\r\n\t#\r\n\t12\r\n\r\n\t#\r\n\t12\r\n"));
}

} // namespace
