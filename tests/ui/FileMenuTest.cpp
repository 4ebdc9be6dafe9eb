// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's file commands from their menu items: viewer launch and the reading-log workbook.
#include <algorithm>

#include <QAction>
#include <QFile>

#include <gtest/gtest.h>

#include "MainWindowFixture.h"
#include "export/TextViewer.h"
#include "support/FileCommandScripts.h"
#include "support/NamedControls.h"

namespace {

// Runs the main window's file commands from their menu items, with the user's file choices
// scripted and program starts recorded. SetUp puts an executable script in the test folder to act
// as the text viewer. The tests then follow a chosen file to the viewer's start, or the reading
// log to a workbook on disk, and check which questions the user was asked on the way.
class FileMenuTest : public MainWindowTest, protected FileCommandScripts {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        folder.Write(QStringLiteral("viewer"), "#!/bin/sh\n");
        // The owner's execute permission lets the script count as a program when a test offers it
        // as the viewer.
        QFile::setPermissions(folder.File(QStringLiteral("viewer")),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
};

TEST_F(FileMenuTest, LoadFileStartsTheRememberedViewerWithTheChosenFile)
{
    window->NotepadPath = folder.File(QStringLiteral("viewer"));
    dialogs.Choose(folder.File(QStringLiteral("notes.txt")));
    ItemOf(window, "mnuLoadFile")->trigger();
    // The count is asserted first because the next line indexes the list.
    ASSERT_EQ(dialogs.Count(), 1);
    EXPECT_EQ(dialogs.Shown()[0].title, QStringLiteral("LOAD FILE"));
    ASSERT_EQ(desktop.ProgramsStarted().size(), 1u);
    EXPECT_EQ(desktop.ProgramsStarted()[0].first, folder.File(QStringLiteral("viewer")));
    EXPECT_EQ(desktop.ProgramsStarted()[0].second, folder.File(QStringLiteral("notes.txt")));
    EXPECT_EQ(messages.Count(), 0);
}

TEST_F(FileMenuTest, LastObtainedDataPointsRemembersTheViewerLocatedOnce)
{
    // No standard editor is accepted here when the remembered one is gone:
    // the user locates it once, and the window keeps it for the next time.
    window->NotepadPath = folder.File(QStringLiteral("gone"));
    dialogs.Choose(folder.File(QStringLiteral("viewer")));
    // A machine with a standard editor may never ask for one, so the question is checked only
    // where none exists. The two iterators come from separate calls, so StandardViewerPaths must
    // hand out the same lasting container each time.
    const bool standardEditorPresent =
        std::any_of(TextViewer::StandardViewerPaths().begin(), TextViewer::StandardViewerPaths().end(),
                    TextViewer::IsViewerProgram);
    // Chosen twice: both runs must start a viewer, yet one message and one dialog in total show
    // that the second run used the remembered path.
    ItemOf(window, "mnuNewAcquiredDataPoints")->trigger();
    ItemOf(window, "mnuNewAcquiredDataPoints")->trigger();
    ASSERT_EQ(desktop.ProgramsStarted().size(), 2u);
    for (const auto &started : desktop.ProgramsStarted())
        EXPECT_EQ(started.second, folder.File(QStringLiteral("LAST_OBTAINED_DATA_PTS.dat")));
    if (!standardEditorPresent) {
        EXPECT_EQ(messages.CountWithTitle(QStringLiteral("CANNOT FIND NOTEPAD.")), 1);
        EXPECT_EQ(dialogs.Count(), 1);
        EXPECT_EQ(window->NotepadPath, folder.File(QStringLiteral("viewer")));
    }
}

TEST_F(FileMenuTest, CreateExcelFileWritesTheWorkbookAndRestoresThePointer)
{
    folder.Write(QStringLiteral("LAST_OBTAINED_DATA_PTS.dat"), "72.6\t10:15:03\r\n");
    dialogs.Choose(folder.File(QStringLiteral("readings")));
    ItemOf(window, "mnuCreateExcelFile")->trigger();
    ASSERT_EQ(dialogs.Count(), 1);
    EXPECT_EQ(dialogs.Shown()[0].title, QStringLiteral("CREATE EXCEL FILE"));
    // The default extension makes it an Excel 97-2003 workbook.
    const QByteArray workbook = folder.Read(QStringLiteral("readings.xls"));
    // Only the opening bytes are compared, so this proves the file format and not the readings
    // inside.
    EXPECT_TRUE(workbook.startsWith("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1"));
    EXPECT_EQ(window->cursor().shape(), Qt::ArrowCursor);
    EXPECT_EQ(messages.Count(), 0);
}

TEST_F(FileMenuTest, CreateExcelFileNewWithoutANameDoesNothing)
{
    folder.Write(QStringLiteral("LAST_OBTAINED_DATA_PTS.dat"), "72.6\t10:15:03\r\n");
    // An empty name must end the call without asking for one; the next call shows that a given
    // path is used as it is, also without a dialog.
    window->CreateExcelFile_New(QString());
    window->CreateExcelFile_New(folder.File(QStringLiteral("direct.xlsx")));
    // An .xlsx workbook is a ZIP archive, and those begin with PK.
    EXPECT_TRUE(folder.Read(QStringLiteral("direct.xlsx")).startsWith("PK"));
    EXPECT_EQ(dialogs.Count(), 0);
}

} // namespace
