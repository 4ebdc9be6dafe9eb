// SPDX-License-Identifier: GPL-3.0-or-later
// Every file command whose file cannot be written says which file and why, and leaves what was there.
#include <functional>
#include <iostream>
#include <memory>

#include <sys/stat.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QPushButton>

#include <gtest/gtest.h>

#include "MainWindowFixture.h"
#include "platform/FileNotSaved.h"
#include "platform/MsgBox.h"
#include "support/FileCommandScripts.h"
#include "support/NamedControls.h"
#include "support/OrdinaryUser.h"
#include "support/SmallDisk.h"
#include "support/SpecialFiles.h"
#include "ui/frmAcquiredPoints.h"

namespace {

// Gives the commands something to save: one location with a reading and one that is empty.
const QString Downloaded = QStringLiteral("\r\n\t#\r\n\t12\r\n\t75 DEG F\r\n\r\nEMPTY LOCATION - NO DATA.\r\n");
// A whole page of the small disk, so that appending needs a new one.
const QByteArray OldContent(4096, 'o');

// An ASSERT in a helper returns only from the helper, not from the test. Callers therefore have to
// check for themselves that the file was written.
void WriteOld(const QString &path)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    ASSERT_EQ(file.write(OldContent), OldContent.size());
}

// Sets up the main window with a reading log and a filled data window, so that each of the
// commands has data and can fail only at the writing.
class FileNotSavedTest : public MainWindowTest, protected FileCommandScripts {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        // The commands read the reading log and write tmp.dat here also as
        // the ordinary user a case runs as.
        ASSERT_EQ(::chmod(QFile::encodeName(folder.Path()).constData(), 0777), 0);
        folder.Write(QStringLiteral("LAST_OBTAINED_DATA_PTS.dat"), "72.6\t10:15:03\r\n73.1\t10:15:04\r\n");
        points = &AcquiredPointsWindow();
        points->ShowWindow();
        points->AppendDataPoints(Downloaded);
    }

    // Points to the window that AcquiredPointsWindow() hands out; the test does not own it.
    frmAcquiredPoints *points = nullptr;
};

// One way for the user to save. For the text file the answer decides between appending, with Yes,
// and replacing, with No, and both must leave the old file whole when they fail.
struct Command {
    const char *what;
    const char *extension;
    QString told; // the thing the box says was not saved
    int answer;   // to the question about the file already there
    std::function<void(frmMain *, frmAcquiredPoints *)> run;
};

// One reason why writing fails. prepare runs first, with the test's own rights. The object from
// hold then keeps the trouble in force, and its destruction ends it.
struct Trouble {
    const char *what;
    QString folder; // where the file is saved
    const char *reason;
    // Makes what stands at the name beforehand; false where the system does not permit it.
    std::function<bool(const QString &path)> prepare;
    std::function<std::shared_ptr<void>()> hold; // while the command runs
};

TEST_F(FileNotSavedTest, AFailedSaveNamesTheFileAndTheReasonAndLeavesWhatWasThere)
{
    // Builds a command that presses the named button on the data window; the main window it is
    // also handed goes unused.
    const auto click = [](const char *button) {
        return [button](frmMain *, frmAcquiredPoints *window) { ControlOf<QPushButton>(window, button)->click(); };
    };
    const auto menu = [](frmMain *main, frmAcquiredPoints *) { ItemOf(main, "mnuCreateExcelFile")->trigger(); };
    const QString data = QStringLiteral("DATA");
    const QString workbook = QStringLiteral("WORKBOOK");
    const Command commands[] = {
        {"SAVE TO TXT FILE, appending", "txt", data, MsgAnswer::Yes, click("cmdSaveToTxtFile")},
        {"SAVE TO TXT FILE, replacing", "txt", data, MsgAnswer::No, click("cmdSaveToTxtFile")},
        {"SAVE TO EXCEL FILE, .xls", "xls", workbook, MsgAnswer::Yes, click("cmdSaveToExcel")},
        {"SAVE TO EXCEL FILE, .xlsx", "xlsx", workbook, MsgAnswer::Yes, click("cmdSaveToExcel")},
        {"CREATE EXCEL FILE WITH ACQUIRED POINTS, .xls", "xls", workbook, MsgAnswer::Yes, menu},
        {"CREATE EXCEL FILE WITH ACQUIRED POINTS, .xlsx", "xlsx", workbook, MsgAnswer::Yes, menu},
    };

    SmallDisk disk(folder.Path());
    const QString locked = folder.File(QStringLiteral("locked"));
    ASSERT_TRUE(QDir().mkdir(locked));
    // Compares the size because WriteOld() cannot report failure through a return value.
    const auto writeOld = [](const QString &path) {
        WriteOld(path);
        return QFile(path).size() == OldContent.size();
    };
    const auto nothingHeld = [] { return std::shared_ptr<void>(); };
    const Trouble troubles[] = {
        {"full disk", disk.Path(), "No space left on device", writeOld,
         [&disk] {
             // The disk is filled only now, since the old file had to fit on it first. The shared
             // pointer holds null but still runs its deleter when released, and that makes room
             // again for the next command.
             disk.Fill();
             return std::shared_ptr<void>(nullptr, [&disk](void *) { disk.MakeRoom(); });
         }},
        {"unwritable folder", locked, "Permission denied",
         [&](const QString &path) {
             ::chmod(QFile::encodeName(locked).constData(), 0755);
             // The folder is opened for the old file and then closed to writing with 0555. It has
             // to be opened anew each time, because the previous command left it closed.
             const bool written = writeOld(path);
             return ::chmod(QFile::encodeName(locked).constData(), 0555) == 0 && written;
         },
         [] { return std::make_shared<OrdinaryUser>(); }},
        {"named pipe", folder.Path(), "a named pipe (FIFO), not a regular file", SpecialKinds()[0].make, nothingHeld},
    };

    // Counts on across all troubles, so no two cases share a name: old1.txt, old2.txt, old3.xls
    // and so on.
    int n = 0;
    for (const Trouble &t : troubles) {
        // If the small disk could not be mounted, only its cases are left out, with the reason
        // printed; the other troubles still run.
        if (t.folder == disk.Path() && !disk.Mounted()) {
            std::cout << t.what << " skipped: " << disk.Refusal().toStdString() << "\n";
            continue;
        }
        for (const Command &c : commands) {
            const std::string what = std::string(c.what) + ", " + t.what;
            const QString name = QStringLiteral("old%1.%2").arg(++n).arg(QLatin1String(c.extension));
            const QString path = t.folder + QLatin1Char('/') + name;
            ASSERT_TRUE(t.prepare(path)) << what;
            // Recorded after prepare and before the command, so any difference found later is the
            // command's doing.
            const Standing before = StandingAt(path);
            messages.Clear();
            // The answer and the file name are queued beforehand, because the command asks for
            // them while it runs.
            messages.Answer(c.answer);
            dialogs.Choose(path);
            {
                // The inner block ends the trouble before the checks, so they run with the test's
                // own rights again and with room on the disk.
                const std::shared_ptr<void> held = t.hold();
                c.run(window, points);
            }
            // Exactly one failure box, and the title check on the last box then shows that nothing
            // else was reported after it.
            ASSERT_EQ(messages.CountWithTitle(FileNotSaved::Title), 1) << what;
            const ShownMessageBox &told = messages.Last();
            EXPECT_EQ(told.title, FileNotSaved::Title) << what;
            // The two-argument arg() fills both places in one pass, so a percent sign in the path
            // is not taken for a placeholder.
            EXPECT_TRUE(told.text.startsWith(QStringLiteral("THE %1 COULD NOT BE SAVED TO %2:").arg(c.told, path)))
                << what << ": " << told.text.toStdString();
            EXPECT_TRUE(told.text.contains(QLatin1String(t.reason))) << what << ": " << told.text.toStdString();
            EXPECT_EQ(told.style, MsgStyle::Exclamation) << what;
            EXPECT_TRUE(StandingAt(path) == before) << what << ": what stood at the name is changed";
            // Only a regular file is read back. Opening a named pipe for reading would block until
            // something opened it for writing.
            if (S_ISREG(before.mode)) {
                QFile old(path);
                ASSERT_TRUE(old.open(QIODevice::ReadOnly)) << what;
                EXPECT_EQ(old.readAll(), OldContent) << what;
            }
            // A failed command must not leave a busy pointer on the main window.
            EXPECT_EQ(window->cursor().shape(), Qt::ArrowCursor) << what;
        }
    }
}

} // namespace
