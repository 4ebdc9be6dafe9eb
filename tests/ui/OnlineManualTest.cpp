// SPDX-License-Identifier: GPL-3.0-or-later
// HELP > ONLINE MANUAL: the document opened and the reasons shown when it cannot be.
#include "ui/OnlineManual.h"

#include <QDir>

#include <gtest/gtest.h>

#include "platform/Globals.h"
#include "support/RecordingDesktop.h"
#include "support/ScriptedMessageBoxes.h"
#include "support/QtPrinting.h"
#include "support/TempFolder.h"

namespace {

// Checks the table that turns a failed open into words, and then the command that uses it.
// ShowOnlineManual runs against a recording desktop and scripted message boxes, with a temporary
// folder as the project path. Each test first decides how much of the manual exists there, then
// reads the outcome from the documents opened or the boxes shown.
TEST(OnlineManualErrors, EveryResultUpToThirtyTwoHasItsText)
{
    const struct {
        int result;
        const char *text;
    } cases[] = {
        {2, "File not found"},
        {3, "Path not found"},
        {5, "Access denied"},
        {8, "Out of memory"},
        {11, "Invalid EXE file or error in EXE image"},
        {26, "A sharing violation occurred"},
        {27, "Incomplete or invalid file association"},
        {28, "DDE Time out"},
        {29, "DDE transaction failed"},
        {30, "DDE busy"},
        {31, "No association for file extension"},
        {32, "DLL not found"},
    };
    // Checked in both directions, so two results must not share a text: the way back from the
    // words would be ambiguous.
    for (const auto &c : cases) {
        EXPECT_EQ(OnlineManual::ErrorText(c.result), QString::fromLatin1(c.text)) << c.result;
        EXPECT_EQ(OnlineManual::ResultOf(QString::fromLatin1(c.text)), c.result) << c.text;
    }
    // Gaps between the table's entries, its lower end and negative values all share one text.
    for (int other : {0, 1, 4, 6, 7, 9, 10, 12, 20, 25, -1, -32768})
        EXPECT_EQ(OnlineManual::ErrorText(other), "Unknown error") << other;
    // The first value past the table has no text, and an empty text leads back to Opened, so
    // success gives no words to show.
    EXPECT_EQ(OnlineManual::ErrorText(33), QString());
    EXPECT_EQ(OnlineManual::ResultOf(QString()), OnlineManual::Opened);
    // A reason outside the table still counts as a failure.
    EXPECT_EQ(OnlineManual::ErrorText(OnlineManual::ResultOf("The disk caught fire")), "Unknown error");
}

class OnlineManualCommand : public ::testing::Test {
protected:
    void SetUp() override { Globals::ProjectPath = folder.Path(); }
    // The folder is made first, so that the tests can also have it without the file.
    void PutManual() const
    {
        QDir(folder.Path()).mkpath("Web Manual");
        folder.Write("Web Manual/Index.html", "<html><body>manual</body></html>");
    }

    TempFolder folder;
    RecordingDesktop desktop;
    ScriptedMessageBoxes boxes;
};

TEST_F(OnlineManualCommand, OpensTheManualOfTheWorkingFolderSilently)
{
    PutManual();
    ShowOnlineManual();
    EXPECT_EQ(boxes.Count(), 0);
    ASSERT_EQ(desktop.DocumentsOpened().size(), 1u);
    EXPECT_EQ(desktop.DocumentsOpened().front(), folder.File("Web Manual/Index.html"));
}

TEST_F(OnlineManualCommand, AMissingManualFileSaysFileNotFound)
{
    // The folder alone, without Index.html, gives result 2's text; with no folder either, the next
    // test gets result 3's.
    QDir(folder.Path()).mkpath("Web Manual");
    ShowOnlineManual();
    ASSERT_EQ(boxes.Count(), 1);
    EXPECT_EQ(boxes.Last().text, "File not found");
    EXPECT_EQ(boxes.Last().title, ProgramTitle);
    EXPECT_EQ(boxes.Last().style, MsgStyle::OKOnly);
    EXPECT_TRUE(desktop.DocumentsOpened().empty());
}

TEST_F(OnlineManualCommand, AMissingManualFolderSaysPathNotFound)
{
    ShowOnlineManual();
    ASSERT_EQ(boxes.Count(), 1);
    EXPECT_EQ(boxes.Last().text, "Path not found");
}

TEST_F(OnlineManualCommand, TheDesktopsRefusalIsShownInTheTablesWords)
{
    PutManual();
    // The manual is in place, so the failure can only come from the desktop.
    desktop.SetOpenDocumentError("No association for file extension");
    ShowOnlineManual();
    // These words are not in the table, so the user sees the general text instead of them.
    desktop.SetOpenDocumentError("Some reason of the desktop's own");
    ShowOnlineManual();
    ASSERT_EQ(boxes.Count(), 2);
    EXPECT_EQ(boxes.Shown()[0].text, "No association for file extension");
    EXPECT_EQ(boxes.Shown()[1].text, "Unknown error");
}

} // namespace
