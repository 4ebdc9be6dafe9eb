// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop on Qt: documents, programs without a shell, the clipboard and the busy pointer.
#include "platform/widgets/QtDesktop.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QWidget>

#include <gtest/gtest.h>

#include "support/QtPrinting.h"
#include "support/TempFolder.h"
#include "support/WaitUntil.h"

namespace {

// Checks QtDesktop by its effects outside the object: returned messages, files that a started
// program leaves behind, the clipboard image and cursor shapes. Each test builds its own desktop,
// but the clipboard and the override cursor belong to the whole application, so the pointer test
// ends by taking back the cursor it set.
TEST(QtDesktop, AMissingDocumentIsReportedAndNotOpened)
{
    QtDesktop desktop;
    TempFolder folder;
    EXPECT_EQ(desktop.OpenDocument(folder.File("Web Manual/Index.html")), "Path not found");
    folder.Write("placeholder", "");
    // The folder itself exists here and only the file is absent, which calls for the other
    // message.
    EXPECT_EQ(desktop.OpenDocument(folder.File("Index.html")), "File not found");
}

TEST(QtDesktop, StartsAProgramWithExactlyOneArgumentAndNoShell)
{
    QtDesktop desktop;
    TempFolder folder;
    // Through a shell this name would run a second command and split the name.
    const QString name = folder.File("a b; touch injected $(touch expanded)");
    ASSERT_TRUE(desktop.StartProgram("/usr/bin/touch", name));
    // touch runs in a process of its own and may create the file after StartProgram has returned,
    // so the test waits for it.
    EXPECT_TRUE(WaitUntil([&] { return QFile::exists(name); }, 20000));
    // Split at the first blank, the name would make touch create "a" in the temporary folder; the
    // two inner commands would leave their files in the current directory.
    EXPECT_FALSE(QFile::exists(folder.File("a")));
    EXPECT_FALSE(QFile::exists(QDir::current().filePath("injected")));
    EXPECT_FALSE(QFile::exists(QDir::current().filePath("expanded")));
    EXPECT_FALSE(desktop.StartProgram(folder.File("no-such-program"), "x"));
    EXPECT_FALSE(desktop.StartProgram(QString(), "x"));
}

TEST(QtDesktop, CopiesAnImageToTheClipboard)
{
    QtDesktop desktop;
    QImage image(8, 4, QImage::Format_RGB32);
    image.fill(Qt::red);
    desktop.CopyImageToClipboard(image);
    const QImage copied = QGuiApplication::clipboard()->image();
    EXPECT_EQ(copied.size(), image.size());
    EXPECT_EQ(copied.pixelColor(1, 1), QColor(Qt::red));
}

TEST(BusyPointer, ShowsTheHourglassOnTheWindowAndTheArrowAgain)
{
    QtDesktop desktop;
    QWidget window;
    desktop.SetBusyPointer(&window, true);
    EXPECT_EQ(window.cursor().shape(), Qt::WaitCursor);
    desktop.SetBusyPointer(&window, false);
    EXPECT_EQ(window.cursor().shape(), Qt::ArrowCursor);

    desktop.SetBusyPointer(nullptr, true);
    desktop.SetBusyPointer(nullptr, true); // one level, however often asked
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    // Qt stacks override cursors. Had the two calls above pushed two, this single release would
    // leave one behind and the check for null would fail.
    desktop.SetBusyPointer(nullptr, false);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

} // namespace
