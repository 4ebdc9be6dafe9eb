// SPDX-License-Identifier: GPL-3.0-or-later
// The four ways out of the program: the close box, EXIT PROGRAM, E&XIT and
// the terminate event (SIGTERM, SIGINT, SIGHUP) each close an open port,
// write Settings.dat and end the program, once.
#include <csignal>
#include <functional>

#include <sys/stat.h>

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QPushButton>

#include <gtest/gtest.h>

#include "app/ShutDown.h"
#include "app/StartUp.h"
#include "app/TerminateSignals.h"
#include "support/FakeSystemInfo.h"
#include "platform/Globals.h"
#include "support/ScriptedMessageBoxes.h"
#include "support/SpecialFiles.h"
#include "platform/SerialPort.h"
#include "settings/SettingsEntries.h"
#include "simulator/PseudoTerminal.h"
#include "support/NamedControls.h"
#include "support/QtPrinting.h"
#include "support/TempFolder.h"
#include "support/WaitUntil.h"
#include "ui/frmMain.h"

namespace {

// Builds the file in the form the program stores it: 23 entries, each ended by CR LF, the last one
// too. Counted from 0, entry 4 is "keep four" and entry 5 "keep five", the two that the checks
// below look at by index.
QByteArray ShippedSettings()
{
    QByteArray bytes;
    const char *entries[] = {"120", "40", "120", "0",  "keep four", "keep five", "TEMPERATURE", "SECONDS", "0",
                             "0",   "1",  "120", "40", "100",       "60",        "1",           "0",       "0",
                             "0",   "1",  "300", "1",  "1"};
    for (const char *entry : entries)
        bytes += QByteArray(entry) + "\r\n";
    return bytes;
}

// Undoes ShippedSettings' layout. The CR LF after the last entry makes split give one empty string
// too many, so 23 entries come back as 24 pieces and the last is dropped. Only that one goes: an
// empty entry in the middle stays, so indexes keep matching entries.
QStringList FileLines(const QByteArray &bytes)
{
    QStringList lines = QString::fromLatin1(bytes).split("\r\n");
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// Each test starts with a loaded main window, an open port on a pseudo terminal and one unsaved
// setting, then leaves by one way and checks the result. The program's end is replaced by a
// counter, so the process lives on to be checked.
class WaysOut : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The file has to be in place before LoadMainWindow runs, for the test needs the settings
        // to count as loaded.
        folder.Write("Settings.dat", ShippedSettings());
        // The load takes the working folder from the current folder.
        previousFolder = QDir::currentPath();
        ASSERT_TRUE(QDir::setCurrent(folder.Path()));
        Globals::ProjectPath = StartUp::CurrentFolder(); // as the start procedure takes it
        // Counts the ends instead of ending the process; more than one shows as a number above 1.
        ShutDown::SetProgramEnd([this] { ++ends; });
        MainWindow.Destroy();
        StartUp::LoadMainWindow();
        ASSERT_TRUE(ShutDown::SettingsLoaded());
        window = &MainWindow();
        window->show();

        // The link must exist before Open: port number 1 is reached through the name COM1 in the
        // working folder, and the device name compared below proves that it led to this terminal.
        terminal.LinkAs(folder.File("COM1"));
        ControlOf<SerialPort>(window, "IR_Comm")->SetPortNumber(1);
        ControlOf<SerialPort>(window, "IR_Comm")->Open();
        ASSERT_EQ(ControlOf<SerialPort>(window, "IR_Comm")->DeviceName(), terminal.DeviceName());
        // Without a listener seen here, the later wait for no listener would pass even if the port
        // had never been opened.
        ASSERT_TRUE(terminal.WaitForListener(20000));
        // A change the shutdown must save: nothing else writes Unused5.
        Settings::SetText(SettingsEntry::Unused5, "changed before leaving");
    }
    // The hook set in SetUp holds this fixture's address, so it is replaced before the fixture
    // goes. The window is destroyed while the terminal still exists, and the current folder is put
    // back before the temporary one is destroyed with the members.
    void TearDown() override
    {
        TerminateSignals::Uninstall();
        ShutDown::SetProgramEnd([] {});
        ShutDown::SetSettingsLoaded(false);
        MainWindow.Destroy();
        QDir::setCurrent(previousFolder);
    }

    // Needs the port to have been open and Unused5 changed beforehand. A failed ASSERT in here
    // leaves only this helper, not the calling test.
    void ExpectPortClosedSettingsWrittenAndEndedOnce()
    {
        EXPECT_EQ(ends, 1);
        EXPECT_FALSE(ControlOf<SerialPort>(window, "IR_Comm")->IsOpen());
        EXPECT_TRUE(terminal.WaitForNoListener(20000));
        const QStringList lines = FileLines(folder.Read("Settings.dat"));
        // The size is asserted first because the indexes below would be out of range in a shorter
        // file.
        ASSERT_EQ(lines.size(), 23);
        EXPECT_EQ(lines[5], "changed before leaving");
        // The neighbouring entry must come through unchanged, which also shows that the entries
        // have not shifted by a line.
        EXPECT_EQ(lines[4], "keep four");
    }

    TempFolder folder;
    QString previousFolder;
    FakeSystemInfo machine{1ULL << 32, 1ULL << 31};
    ScriptedMessageBoxes boxes;
    simulator::PseudoTerminal terminal;
    frmMain *window = nullptr;
    int ends = 0;
};

TEST_F(WaysOut, TheCloseBox)
{
    window->close();
    ExpectPortClosedSettingsWrittenAndEndedOnce();
}

TEST_F(WaysOut, ExitProgram)
{
    ControlOf<QPushButton>(window, "cmdExit")->click();
    ExpectPortClosedSettingsWrittenAndEndedOnce();
}

TEST_F(WaysOut, ExitOnTheMenuBar)
{
    ItemOf(window, "mnuExit")->trigger();
    ExpectPortClosedSettingsWrittenAndEndedOnce();
}

// The first round uses the state SetUp left; the later two build it again, since the round before
// closed the port and used up the single shutdown.
TEST_F(WaysOut, TheTerminateEventOfEachSignal)
{
    for (int signalNumber : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(signalNumber);
        if (signalNumber != SIGTERM) {
            // A fresh run: port open again, shutdown armed again.
            ShutDown::SetProgramEnd([this] { ++ends; });
            ends = 0;
            ControlOf<SerialPort>(window, "IR_Comm")->Open();
            ASSERT_TRUE(terminal.WaitForListener(20000));
            Settings::SetText(SettingsEntry::Unused5, "changed before leaving");
            // Puts "keep five" back in the file, so that the changed text can only have come from
            // this round's shutdown.
            folder.Write("Settings.dat", ShippedSettings());
        }
        // Must come before raise: the default action of each of these signals ends the process,
        // and the test with it.
        StartUp::InstallTerminateEvent();
        ASSERT_EQ(::raise(signalNumber), 0);
        // The signal only wakes the event loop; the shutdown runs there.
        EXPECT_TRUE(WaitUntil([this] { return ends > 0; }, 20000));
        ExpectPortClosedSettingsWrittenAndEndedOnce();
    }
}

TEST_F(WaysOut, TheShutdownRunsOnceWhateverFollows)
{
    ItemOf(window, "mnuExit")->trigger();
    ASSERT_EQ(ends, 1);
    // A text different from the one already saved, so that a second write would show in the file.
    Settings::SetText(SettingsEntry::Unused5, "after the end");
    ShutDownProgram();
    window->show();
    window->close();
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(FileLines(folder.Read("Settings.dat"))[5], "changed before leaving");
}

// The program must still end, but the file has to stay byte for byte the same, although Unused5
// was changed in memory.
TEST_F(WaysOut, ASignalBeforeTheSettingsAreLoadedLeavesSettingsDatAlone)
{
    ShutDown::SetSettingsLoaded(false);
    const QByteArray before = folder.Read("Settings.dat");
    StartUp::InstallTerminateEvent();
    ASSERT_EQ(::raise(SIGTERM), 0);
    EXPECT_TRUE(WaitUntil([this] { return ends > 0; }, 20000));
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(folder.Read("Settings.dat"), before);
}

TEST_F(WaysOut, TheSessionsRequestToCommitDataSavesWithoutEnding)
{
    ShutDown::CommitData();
    EXPECT_EQ(ends, 0);
    EXPECT_TRUE(ControlOf<SerialPort>(window, "IR_Comm")->IsOpen());
    EXPECT_EQ(FileLines(folder.Read("Settings.dat"))[5], "changed before leaving");
    // The session's end that follows is an ordinary shutdown.
    ShutDownProgram();
    ExpectPortClosedSettingsWrittenAndEndedOnce();
}

TEST_F(WaysOut, ASettingsFileThatLeadsToAPipeIsLeftAsItIsAndTheRefusalTold)
{
    const struct {
        const char *way;
        std::function<void()> leave;
        int boxes; // a signal has nobody to answer a box: the refusal goes to standard error
    } cases[] = {
        {"close box", [this] { window->close(); }, 1},
        {"signal",
         [this] {
             StartUp::InstallTerminateEvent();
             ASSERT_EQ(::raise(SIGTERM), 0);
             ASSERT_TRUE(WaitUntil([this] { return ends > 0; }, 20000));
         },
         0},
    };
    const QString pipe = folder.File("pipe");
    // The window was loaded from the regular file; only now is that replaced by a link to the
    // pipe. The file is removed first because QFile::link does not overwrite an existing name.
    ASSERT_EQ(::mkfifo(qPrintable(pipe), 0600), 0);
    ASSERT_TRUE(QFile::remove(folder.File("Settings.dat")));
    ASSERT_TRUE(QFile::link(pipe, folder.File("Settings.dat")));
    const Standing before = StandingAt(pipe);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.way);
        ShutDown::SetProgramEnd([this] { ++ends; });
        ends = 0;
        // Boxes from the round before would otherwise be counted in this one: the close box shows
        // one, the signal none.
        boxes.Clear();
        c.leave();
        EXPECT_EQ(ends, 1);
        EXPECT_EQ(StandingAt(pipe), before);
        // Still a link, so the save has not put a regular file in its place.
        EXPECT_TRUE(QFileInfo(folder.File("Settings.dat")).isSymLink());
        ASSERT_EQ(boxes.CountWithTitle(ShutDown::SettingsNotSavedTitle), c.boxes);
        if (c.boxes > 0) {
            EXPECT_TRUE(boxes.Last().text.contains(pipe + ", a named pipe (FIFO), not a regular file"))
                << boxes.Last().text.toStdString();
        }
    }
}

} // namespace
