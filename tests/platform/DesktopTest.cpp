// SPDX-License-Identifier: GPL-3.0-or-later
// Desktop services: documents, programs without a shell, the busy pointer,
// twips per pixel and the recording service.
#include "platform/Desktop.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <gtest/gtest.h>

#include "platform/RecordingDesktop.h"
#include "support/QtPrinting.h"
#include "support/TempFolder.h"
#include "support/WaitUntil.h"

namespace {

TEST(DocumentProblem, GivesTheShellsReasons)
{
    TempFolder folder;
    folder.Write("Index.html", "<html></html>");
    EXPECT_EQ(DocumentProblem(folder.File("Index.html")), QString());
    EXPECT_EQ(DocumentProblem(folder.File("Missing.html")), "File not found");
    EXPECT_EQ(DocumentProblem(folder.File("Web Manual/Index.html")), "Path not found");
    EXPECT_EQ(DocumentProblem(QString()), "File not found");
    if (geteuid() != 0) {
        chmod(QFile::encodeName(folder.File("Index.html")).constData(), 0);
        EXPECT_EQ(DocumentProblem(folder.File("Index.html")), "Access denied");
    }
}

TEST(QtDesktop, AMissingDocumentIsReportedAndNotOpened)
{
    SetDesktopService(nullptr);
    TempFolder folder;
    EXPECT_EQ(CurrentDesktop().OpenDocument(folder.File("Web Manual/Index.html")), "Path not found");
    folder.Write("placeholder", "");
    EXPECT_EQ(CurrentDesktop().OpenDocument(folder.File("Index.html")), "File not found");
}

TEST(QtDesktop, StartsAProgramWithExactlyOneArgumentAndNoShell)
{
    SetDesktopService(nullptr);
    TempFolder folder;
    // Through a shell this name would run a second command and split the name.
    const QString name = folder.File("a b; touch injected $(touch expanded)");
    ASSERT_TRUE(CurrentDesktop().StartProgram("/usr/bin/touch", name));
    EXPECT_TRUE(WaitUntil([&] { return QFile::exists(name); }, 20000));
    EXPECT_FALSE(QFile::exists(folder.File("a")));
    EXPECT_FALSE(QFile::exists(QDir::current().filePath("injected")));
    EXPECT_FALSE(QFile::exists(QDir::current().filePath("expanded")));
    EXPECT_FALSE(CurrentDesktop().StartProgram(folder.File("no-such-program"), "x"));
    EXPECT_FALSE(CurrentDesktop().StartProgram(QString(), "x"));
}

TEST(QtDesktop, CopiesAnImageToTheClipboard)
{
    SetDesktopService(nullptr);
    QImage image(8, 4, QImage::Format_RGB32);
    image.fill(Qt::red);
    CurrentDesktop().CopyImageToClipboard(image);
    const QImage copied = QGuiApplication::clipboard()->image();
    EXPECT_EQ(copied.size(), image.size());
    EXPECT_EQ(copied.pixelColor(1, 1), QColor(Qt::red));
}

TEST(BusyPointer, ShowsTheHourglassOnTheWindowAndTheArrowAgain)
{
    QWidget window;
    SetBusyPointer(&window, true);
    EXPECT_EQ(window.cursor().shape(), Qt::WaitCursor);
    SetBusyPointer(&window, false);
    EXPECT_EQ(window.cursor().shape(), Qt::ArrowCursor);

    SetBusyPointer(nullptr, true);
    SetBusyPointer(nullptr, true); // one level, however often asked
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    SetBusyPointer(nullptr, false);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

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
    DesktopService *real = &CurrentDesktop();
    {
        RecordingDesktop desktop;
        CurrentDesktop().Beep();
        CurrentDesktop().Beep();
        EXPECT_TRUE(CurrentDesktop().StartProgram("/usr/bin/mousepad", "/data/readings.txt"));
        desktop.SetStartProgramResult(false);
        EXPECT_FALSE(CurrentDesktop().StartProgram("/usr/bin/gedit", "/data/readings.txt"));
        EXPECT_EQ(CurrentDesktop().OpenDocument(folder.File("Index.html")), QString());
        EXPECT_EQ(CurrentDesktop().OpenDocument(folder.File("Missing.html")), "File not found");
        desktop.SetOpenDocumentError("No association for file extension");
        EXPECT_EQ(CurrentDesktop().OpenDocument(folder.File("Index.html")), "No association for file extension");
        CurrentDesktop().CopyImageToClipboard(QImage(2, 2, QImage::Format_RGB32));

        EXPECT_EQ(desktop.Beeps(), 2);
        ASSERT_EQ(desktop.ProgramsStarted().size(), 2u);
        EXPECT_EQ(desktop.ProgramsStarted()[0].first, "/usr/bin/mousepad");
        EXPECT_EQ(desktop.ProgramsStarted()[0].second, "/data/readings.txt");
        EXPECT_EQ(desktop.DocumentsOpened().size(), 2u) << "a missing document is never handed on";
        EXPECT_EQ(desktop.ClipboardImages().size(), 1u);
    }
    EXPECT_EQ(&CurrentDesktop(), real);
}

} // namespace
