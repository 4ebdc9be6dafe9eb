// SPDX-License-Identifier: GPL-3.0-or-later
// Desktop services: the shell's reasons a document cannot be opened, twips
// per pixel and the recording service.
#include "platform/Desktop.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QGuiApplication>
#include <QScreen>

#include <gtest/gtest.h>

#include "support/RecordingDesktop.h"
#include "support/QtPrinting.h"
#include "support/TempFolder.h"

namespace {

TEST(DocumentProblem, GivesTheShellsReasons)
{
    TempFolder folder;
    folder.Write("Index.html", "<html></html>");
    // An empty text means that nothing stands in the way.
    EXPECT_EQ(DocumentProblem(folder.File("Index.html")), QString());
    EXPECT_EQ(DocumentProblem(folder.File("Missing.html")), "File not found");
    // A missing folder is told apart from a missing file in a folder that exists.
    EXPECT_EQ(DocumentProblem(folder.File("Web Manual/Index.html")), "Path not found");
    EXPECT_EQ(DocumentProblem(QString()), "File not found");
    // Root may read a file whatever its mode, so the refusal cannot be brought about there.
    if (geteuid() != 0) {
        // Comes last, since the file cannot be read from here on.
        chmod(QFile::encodeName(folder.File("Index.html")).constData(), 0);
        EXPECT_EQ(DocumentProblem(folder.File("Index.html")), "Access denied");
    }
}

// A twip is 1/1440 of an inch, so a screen of 96 dots per inch gives 15 twips per pixel.
TEST(TwipsPerPixel, IsFourteenFortyOverTheScreensLogicalDpi)
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    ASSERT_NE(screen, nullptr);
    EXPECT_DOUBLE_EQ(TwipsPerPixelX(), 1440.0 / screen->logicalDotsPerInchX());
    EXPECT_DOUBLE_EQ(TwipsPerPixelY(), 1440.0 / screen->logicalDotsPerInchY());
}

TEST(RecordingDesktop, RecordsInsteadOfTouchingTheDesktop)
{
    TempFolder folder;
    folder.Write("Index.html", "<html></html>");
    // Taken before the recorder exists, to compare with at the end.
    DesktopService *real = &CurrentDesktop();
    {
        // Takes the place of the current service for as long as it lives, so the calls below go
        // through CurrentDesktop as the program's own do.
        RecordingDesktop desktop;
        CurrentDesktop().Beep();
        CurrentDesktop().Beep();
        EXPECT_TRUE(CurrentDesktop().StartProgram("/usr/bin/mousepad", "/data/readings.txt"));
        desktop.SetStartProgramResult(false);
        EXPECT_FALSE(CurrentDesktop().StartProgram("/usr/bin/gedit", "/data/readings.txt"));
        EXPECT_EQ(CurrentDesktop().OpenDocument(folder.File("Index.html")), QString());
        EXPECT_EQ(CurrentDesktop().OpenDocument(folder.File("Missing.html")), "File not found");
        // From here a document that does exist fails with this text, as if the shell had refused
        // it.
        desktop.SetOpenDocumentError("No association for file extension");
        EXPECT_EQ(CurrentDesktop().OpenDocument(folder.File("Index.html")), "No association for file extension");
        CurrentDesktop().CopyImageToClipboard(QImage(2, 2, QImage::Format_RGB32));

        EXPECT_EQ(desktop.Beeps(), 2);
        ASSERT_EQ(desktop.ProgramsStarted().size(), 2u);
        EXPECT_EQ(desktop.ProgramsStarted()[0].first, "/usr/bin/mousepad");
        EXPECT_EQ(desktop.ProgramsStarted()[0].second, "/data/readings.txt");
        // Of the three calls, the one for Missing.html is not counted, while the one refused with
        // the set error is: it had passed the check for the file.
        EXPECT_EQ(desktop.DocumentsOpened().size(), 2u) << "a missing document is never handed on";
        EXPECT_EQ(desktop.ClipboardImages().size(), 1u);
    }
    // The end of the block destroyed the recorder, which must put back the very service it
    // replaced.
    EXPECT_EQ(&CurrentDesktop(), real);
}

} // namespace
