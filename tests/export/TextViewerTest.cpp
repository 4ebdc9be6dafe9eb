// SPDX-License-Identifier: GPL-3.0-or-later
// Finding the text viewer, asking for it once, and starting it with the file.
#include <QFile>

#include <gtest/gtest.h>

#include "ExportFixture.h"
#include "export/TextViewer.h"

namespace {

// Checks how a text viewer is found, remembered and started with a file. Small files in the
// working folder stand for editors, and the scripted desktop records which program was started
// with which file. The viewer's path is held by the caller and passed to each command, which fills
// it in after a successful search, so later calls ask nothing. Candidate paths are passed in as
// well, which keeps the results independent of the editors installed on the machine.
class TextViewerTest : public ExportFixture {
protected:
    // An executable file in the working folder standing for an editor.
    QString MakeProgram(const QString &name, bool executable = true)
    {
        WriteFile(name, "#!/bin/sh\n");
        QFile::Permissions permissions = QFile::ReadOwner | QFile::WriteOwner;
        // The permissions are set outright, so without this flag the file is surely not
        // executable, whatever the umask.
        if (executable)
            permissions |= QFile::ExeOwner;
        QFile::setPermissions(Path(name), permissions);
        return Path(name);
    }
    // Names a file that is never made, so the search fails unless a viewer is already remembered.
    QStringList NoCandidates() const { return {Path(QStringLiteral("nothing-here"))}; }

    // Empty at the start of each test, which means that no viewer is known yet.
    QString notepadPath;
};

TEST_F(TextViewerTest, TheStandardEditorsAreSearchedInOrder)
{
    // The order matters, because the first executable candidate wins.
    const QStringList expected = {"/usr/bin/mousepad",   "/usr/bin/gedit",  "/usr/bin/gnome-text-editor",
                                  "/usr/bin/kate",       "/usr/bin/xed",    "/usr/bin/pluma",
                                  "/usr/bin/featherpad", "/usr/bin/leafpad"};
    EXPECT_EQ(TextViewer::StandardViewerPaths(), expected);
}

TEST_F(TextViewerTest, LocateNotepadAcceptsOnlyExecutableFiles)
{
    const QString plain = MakeProgram(QStringLiteral("plain"), false);
    const QString second = MakeProgram(QStringLiteral("second"));
    const QString third = MakeProgram(QStringLiteral("third"));
    // The first three must be passed over: a missing file, one without the executable flag, and a
    // folder, which may carry that flag but is no program.
    const QStringList candidates = {Path(QStringLiteral("absent")), plain, folder.Path(), second, third};

    // The candidates would give second, so getting third back shows that a usable remembered path
    // goes before the list.
    QString path = third; // remembered: accepted at once
    bool found = false;
    TextViewer::LocateNotepad(path, found, candidates);
    EXPECT_TRUE(found);
    EXPECT_EQ(path, third);

    path = plain; // not executable: the first executable candidate instead
    TextViewer::LocateNotepad(path, found, candidates);
    EXPECT_TRUE(found);
    EXPECT_EQ(path, second);

    // found is still true from the call before. A failed search must set it to false and also
    // clear the unusable path.
    path = QStringLiteral("/no/such/editor");
    TextViewer::LocateNotepad(path, found, {plain, folder.Path()});
    EXPECT_FALSE(found);
    EXPECT_EQ(path, QString());
}

TEST_F(TextViewerTest, ARememberedViewerIsStartedAtOnce)
{
    notepadPath = MakeProgram(QStringLiteral("editor"));
    // The blanks check that the file name reaches the viewer unchanged, without quotes or
    // splitting.
    TextViewer::ViewInNotepad(Path(QStringLiteral("file with blanks.txt")), dialog, notepadPath, NoCandidates());
    EXPECT_TRUE(messages.Shown().empty());
    EXPECT_TRUE(dialogs.Shown().empty());
    ASSERT_EQ(desktop.ProgramsStarted().size(), 1u);
    EXPECT_EQ(desktop.ProgramsStarted()[0].first, notepadPath);
    EXPECT_EQ(desktop.ProgramsStarted()[0].second, Path(QStringLiteral("file with blanks.txt")));
}

TEST_F(TextViewerTest, NoneFoundThenLocatedByTheDialogAndRemembered)
{
    const QString editor = MakeProgram(QStringLiteral("my-editor"));
    // Queued for the dialog that follows the message about the missing viewer.
    dialogs.Choose(editor);
    TextViewer::ViewInNotepad(Path(QStringLiteral("a.txt")), dialog, notepadPath, NoCandidates());

    ASSERT_EQ(messages.Shown().size(), 1u);
    EXPECT_EQ(messages.Shown()[0].title, QStringLiteral("CANNOT FIND NOTEPAD."));
    EXPECT_EQ(messages.Shown()[0].text, QStringLiteral("NOTEPAD CANNOT BE FOUND IN STANDARD LOCATION, \r\n"
                                                       "PLEASE LOCATE IT WITH THE NEXT DIALOG"));
    EXPECT_EQ(messages.Shown()[0].style, 0);
    ASSERT_EQ(dialogs.Shown().size(), 1u);
    EXPECT_FALSE(dialogs.Shown()[0].save);
    EXPECT_EQ(dialogs.Shown()[0].title, QStringLiteral("PLEASE LOCATE NOTEPAD.EXE"));
    // The choice is written back to the caller's variable, which is what spares the second viewing
    // its questions.
    EXPECT_EQ(notepadPath, editor);
    ASSERT_EQ(desktop.ProgramsStarted().size(), 1u);
    EXPECT_EQ(desktop.ProgramsStarted()[0].first, editor);
    EXPECT_EQ(desktop.ProgramsStarted()[0].second, Path(QStringLiteral("a.txt")));

    // The next viewing asks nothing.
    TextViewer::ViewInNotepad(Path(QStringLiteral("b.txt")), dialog, notepadPath, NoCandidates());
    // The records keep growing during a test, so counts still at 1 mean that nothing new was
    // shown.
    EXPECT_EQ(messages.Shown().size(), 1u);
    EXPECT_EQ(dialogs.Shown().size(), 1u);
    ASSERT_EQ(desktop.ProgramsStarted().size(), 2u);
    EXPECT_EQ(desktop.ProgramsStarted()[1].second, Path(QStringLiteral("b.txt")));
}

TEST_F(TextViewerTest, ACancelledSearchGivesInvalidFilename)
{
    // With nothing queued the dialog is cancelled. The first message says that no viewer was
    // found, the second that the name received is invalid.
    TextViewer::ViewInNotepad(Path(QStringLiteral("a.txt")), dialog, notepadPath, NoCandidates());
    ASSERT_EQ(messages.Shown().size(), 2u);
    EXPECT_EQ(messages.Shown()[1].title, QStringLiteral("INVALID FILENAME RECEIVED"));
    EXPECT_EQ(messages.Shown()[1].text, QStringLiteral("INVALID FILE NAME, PLEASE TRY AGAIN"));
    EXPECT_EQ(messages.Shown()[1].style, 0);
    EXPECT_TRUE(desktop.ProgramsStarted().empty());
    // The path stays empty, so a cancelled search is not remembered as a viewer.
    EXPECT_EQ(notepadPath, QString());
}

TEST_F(TextViewerTest, AViewerThatWillNotStartEndsQuietly)
{
    notepadPath = MakeProgram(QStringLiteral("editor"));
    // The attempt is still recorded when the start fails, hence one program below, and the user
    // gets no message.
    desktop.SetStartProgramResult(false);
    TextViewer::ViewInNotepad(Path(QStringLiteral("a.txt")), dialog, notepadPath, NoCandidates());
    EXPECT_EQ(desktop.ProgramsStarted().size(), 1u);
    EXPECT_TRUE(messages.Shown().empty());
}

TEST_F(TextViewerTest, LoadFileViewsTheChosenFileAndCancelEndsIt)
{
    notepadPath = MakeProgram(QStringLiteral("editor"));
    // If the old name survived the cancelled dialog, this file would be opened by mistake.
    dialog.FileName = Path(QStringLiteral("earlier.txt"));
    TextViewer::LoadFileInNotepad(dialog, notepadPath, NoCandidates());
    ASSERT_EQ(dialogs.Shown().size(), 1u);
    EXPECT_FALSE(dialogs.Shown()[0].save);
    EXPECT_EQ(dialogs.Shown()[0].title, QStringLiteral("LOAD FILE"));
    EXPECT_EQ(dialogs.Shown()[0].initDir, folder.Path());
    EXPECT_TRUE(desktop.ProgramsStarted().empty()); // not the name left from before

    dialogs.Choose(Path(QStringLiteral("chosen.txt")));
    TextViewer::LoadFileInNotepad(dialog, notepadPath, NoCandidates());
    // A total of one start also confirms that the cancelled call before started nothing.
    ASSERT_EQ(desktop.ProgramsStarted().size(), 1u);
    EXPECT_EQ(desktop.ProgramsStarted()[0].second, Path(QStringLiteral("chosen.txt")));
}

TEST_F(TextViewerTest, LastObtainedDataPointsViewsTheReadingLog)
{
    notepadPath = MakeProgram(QStringLiteral("editor"));
    // The path is built from the working folder without asking. No log has been written in this
    // test, so the viewer is started even when the file is missing.
    TextViewer::ViewLastObtainedDataPoints(dialog, notepadPath, NoCandidates());
    EXPECT_TRUE(dialogs.Shown().empty());
    ASSERT_EQ(desktop.ProgramsStarted().size(), 1u);
    EXPECT_EQ(desktop.ProgramsStarted()[0].second, folder.Path() + QStringLiteral("/LAST_OBTAINED_DATA_PTS.dat"));
}

} // namespace
