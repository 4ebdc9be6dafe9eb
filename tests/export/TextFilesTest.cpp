// SPDX-License-Identifier: GPL-3.0-or-later
// Saving the downloaded data as a text file: content, append, replace, cancel.
#include <sys/stat.h>

#include <QFile>

#include <gtest/gtest.h>

#include "ExportFixture.h"
#include "export/TextFiles.h"

namespace {

// Covers writing text with one closing CR LF, reading it back as Latin-1, and the save command
// built on top of the writer. The lower tests call CreateTextFile2 and ReadLatin1File directly,
// while the others go through SaveDataPointsAsText with scripted answers. That command checks for
// data first, then shows the dialog, and asks about an existing file last; the message and dialog
// counts hold it to that order.
class TextFilesTest : public ExportFixture {};

const QString Data = QStringLiteral("\r\n\t#\r\n\t12\r\n\t75 DEG F\r\n\r\nEMPTY LOCATION - NO DATA.\r\n");

TEST_F(TextFilesTest, CreateTextFile2WritesTheTextAndOneCrLf)
{
    // The degree sign must be written as the single Latin-1 byte B0; UTF-8 would make two bytes of
    // it.
    ASSERT_TRUE(TextFiles::CreateTextFile2(Path(QStringLiteral("a.txt")), false, QString::fromLatin1("x\ty\xB0")));
    EXPECT_EQ(ReadFile(QStringLiteral("a.txt")), QByteArray("x\ty\xB0\r\n"));
    // With true the text goes after the existing content; with false, as in the next call, the
    // content is replaced.
    ASSERT_TRUE(TextFiles::CreateTextFile2(Path(QStringLiteral("a.txt")), true, QStringLiteral("z")));
    EXPECT_EQ(ReadFile(QStringLiteral("a.txt")), QByteArray("x\ty\xB0\r\nz\r\n"));
    ASSERT_TRUE(TextFiles::CreateTextFile2(Path(QStringLiteral("a.txt")), false, QStringLiteral("new")));
    EXPECT_EQ(ReadFile(QStringLiteral("a.txt")), QByteArray("new\r\n"));
    // A missing folder is not created, and both modes report the failure by returning false.
    EXPECT_FALSE(TextFiles::CreateTextFile2(Path(QStringLiteral("missing/a.txt")), false, QStringLiteral("x")));
    EXPECT_FALSE(TextFiles::CreateTextFile2(Path(QStringLiteral("missing/a.txt")), true, QStringLiteral("x")));
}

TEST_F(TextFilesTest, AFifoIsNeitherAppendedToNorReadAndNothingWaits)
{
    const QString fifo = Path(QStringLiteral("pipe.txt"));
    // Opening a FIFO normally waits until another process opens the other end. None does here, so
    // a plain open would hang the test.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    EXPECT_FALSE(TextFiles::CreateTextFile2(fifo, true, QStringLiteral("x")));
    // Filled beforehand to show that a failed read leaves the caller's string as it was.
    QString content = QStringLiteral("kept");
    EXPECT_FALSE(TextFiles::ReadLatin1File(fifo, content));
    EXPECT_EQ(content, QStringLiteral("kept"));
}

TEST_F(TextFilesTest, SavingANewFileAsksNothingAndPreparesTheDialog)
{
    // A name left from an earlier command must not be offered again, so the dialog has to open
    // with an empty one.
    dialog.FileName = QStringLiteral("left over from before");
    dialogs.Choose(Path(QStringLiteral("new.txt")));
    TextFiles::SaveDataPointsAsText(Data, dialog);

    ASSERT_EQ(dialogs.Shown().size(), 1u);
    const ShownFileDialog &shown = dialogs.Shown()[0];
    EXPECT_TRUE(dialogs.Shown()[0].save);
    EXPECT_EQ(shown.fileName, QString());
    EXPECT_EQ(shown.filter, QStringLiteral("*.txt"));
    EXPECT_EQ(shown.flags, 1);
    EXPECT_EQ(shown.defaultExt, QStringLiteral("txt"));
    EXPECT_EQ(shown.title, QStringLiteral("SAVE FILE"));
    EXPECT_EQ(shown.initDir, folder.Path());
    EXPECT_TRUE(messages.Shown().empty());
    // Data already ends in CR LF and gets another, so the saved file closes with an empty line.
    EXPECT_EQ(ReadFile(QStringLiteral("new.txt")), Data.toLatin1() + "\r\n");
}

TEST_F(TextFilesTest, AnExistingFileIsAppendedReplacedOrLeftAlone)
{
    struct Case {
        int answer;
        QByteArray expected;
    };
    const QByteArray old = "OLD\r\n";
    // Yes appends, No replaces the whole file, and Cancel keeps it.
    const Case cases[] = {
        {MsgAnswer::Yes, old + Data.toLatin1() + "\r\n"},
        {MsgAnswer::No, Data.toLatin1() + "\r\n"},
        {MsgAnswer::Cancel, old},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.answer);
        // Each case changes the file, so the old content is put back before the next one.
        WriteFile(QStringLiteral("old.txt"), old);
        // Without this the messages of earlier cases would add to the count of 1 expected below.
        messages.Clear();
        messages.Answer({c.answer});
        dialogs.Choose(Path(QStringLiteral("old.txt")));
        TextFiles::SaveDataPointsAsText(Data, dialog);
        ASSERT_EQ(messages.Shown().size(), 1u);
        EXPECT_EQ(messages.Shown()[0].title, QStringLiteral("DUPLICATE FILE FOUND"));
        EXPECT_EQ(messages.Shown()[0].text, QStringLiteral("THIS ALREADY EXISTS, DO YOU WISH TO APPEND THE DATA?"));
        EXPECT_EQ(messages.Shown()[0].style, 547);
        EXPECT_EQ(ReadFile(QStringLiteral("old.txt")), c.expected);
    }
}

TEST_F(TextFilesTest, NoDataBringsItsMessageAndNoDialog)
{
    TextFiles::SaveDataPointsAsText(QString(), dialog);
    ASSERT_EQ(messages.Shown().size(), 1u);
    EXPECT_EQ(messages.Shown()[0].title, QStringLiteral("NO DATA TO SAVE"));
    EXPECT_EQ(messages.Shown()[0].text, QStringLiteral("YOU HAVE NO DATA TO SAVE"));
    EXPECT_EQ(messages.Shown()[0].style, 0);
    EXPECT_TRUE(dialogs.Shown().empty());
}

TEST_F(TextFilesTest, ACancelledDialogWritesNothing)
{
    // No choice is queued, which acts as a cancel; the dialog is still shown once.
    TextFiles::SaveDataPointsAsText(Data, dialog);
    EXPECT_EQ(dialogs.Shown().size(), 1u);
    EXPECT_TRUE(messages.Shown().empty());
    EXPECT_TRUE(FolderEntries().isEmpty());
}

} // namespace
