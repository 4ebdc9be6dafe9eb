// SPDX-License-Identifier: GPL-3.0-or-later
// The about box's system-information lookup: the desktop-entry store read by
// GetKeyValue, and the search for a system-information program.
#include "ui/SystemInfoTool.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include "support/RecordingDesktop.h"
#include "support/ScriptedMessageBoxes.h"
#include "support/QtPrinting.h"
#include "support/TempFolder.h"
#include "ui/frmAbout.h"

namespace {

using SystemInfoTool::GetKeyValue;
using SystemInfoTool::MachineRoot;

// Sets an environment variable for one test and restores it afterwards.
class ScopedEnvironment {
public:
    // The initialisers run before the body, so the old state is saved before qputenv overwrites
    // it. had_ is kept apart from old_ because qgetenv gives an empty array for an unset variable
    // as well as for an empty one.
    ScopedEnvironment(const char *name, const QByteArray &value)
        : name_(name), had_(qEnvironmentVariableIsSet(name)), old_(qgetenv(name))
    {
        qputenv(name, value);
    }
    ~ScopedEnvironment()
    {
        if (had_)
            qputenv(name_, old_);
        else
            qunsetenv(name_);
    }

private:
    // Just the pointer is kept, so the name must outlive the object; the string literals used here
    // do.
    const char *name_;
    bool had_;
    QByteArray old_;
};

// A private tree of entry folders and programs. XDG_DATA_DIRS lists first before second, and PATH
// holds just the bin folder, so tools installed on the test machine cannot change a result.
class DesktopStore : public ::testing::Test {
protected:
    DesktopStore()
        : dataDirs("XDG_DATA_DIRS", (folder.File("first") + ':' + folder.File("second")).toLocal8Bit()),
          path("PATH", folder.File("bin").toLocal8Bit())
    {
        QDir(folder.Path()).mkpath("first/applications/kde");
        QDir(folder.Path()).mkpath("second/applications");
        QDir(folder.Path()).mkpath("bin");
        QDir(folder.Path()).mkpath("opt");
    }
    void Entry(const QString &name, const QByteArray &text, const QString &base = "first") const
    {
        folder.Write(base + "/applications/" + name, text);
    }
    // The file is written first because setPermissions needs an existing file; the owner's execute
    // bit makes it pass as an installed program.
    QString Program(const QString &relative) const
    {
        const QString file = folder.File(relative);
        folder.Write(relative, "#!/bin/sh\nexit 0\n");
        QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return file;
    }

    // Declaration order matters: the initialisers of dataDirs and path use folder, and destruction
    // in reverse order restores both variables before the folder goes.
    TempFolder folder;
    ScopedEnvironment dataDirs;
    ScopedEnvironment path;
};

TEST_F(DesktopStore, ReadsAStringValueOfTheMainGroupUnchanged)
{
    // The text mixes forms the reader must cope with: a comment line, blanks around the equals
    // sign, a carriage return before the line feed, and escapes. The doubled backslashes reach the
    // file as \t, \s and \\, which come back as a tab, a blank and one backslash.
    Entry("hardinfo.desktop", "# comment\n[Desktop Entry]\nName=System Information\nExec = hardinfo --mode x\r\n"
                              "Comment=Tabs\\there\\sand\\\\slash\n[Desktop Action New]\nTryExec=elsewhere\n");
    QString value = "stale";
    EXPECT_TRUE(GetKeyValue(MachineRoot, "hardinfo.desktop", "Exec", value));
    EXPECT_EQ(value, "hardinfo --mode x");
    EXPECT_TRUE(GetKeyValue(MachineRoot, "hardinfo", "Name", value)); // ".desktop" may be left off
    EXPECT_EQ(value, "System Information");
    EXPECT_TRUE(GetKeyValue(MachineRoot, "hardinfo", "Comment", value));
    EXPECT_EQ(value, "Tabs\there and\\slash");
    // A field of another group is not the entry's.
    EXPECT_FALSE(GetKeyValue(MachineRoot, "hardinfo", "TryExec", value));
    EXPECT_EQ(value, QString());
}

TEST_F(DesktopStore, AMissingKeyOrValueEmptiesTheValueAndFails)
{
    Entry("qps.desktop", "[Desktop Entry]\nExec=qps\n");
    // value is set to stale before each failing call, so that an empty string proves this call
    // cleared it and is not left over from the one before.
    QString value = "stale";
    EXPECT_FALSE(GetKeyValue(MachineRoot, "nothing-here.desktop", "Exec", value));
    EXPECT_EQ(value, QString());
    value = "stale";
    EXPECT_FALSE(GetKeyValue(MachineRoot, "qps.desktop", "TryExec", value));
    EXPECT_EQ(value, QString());
    value = "stale";
    EXPECT_FALSE(GetKeyValue(0x80000003u, "qps.desktop", "Exec", value)); // a root the store has not
    EXPECT_EQ(value, QString());
}

TEST_F(DesktopStore, KeysFollowTheRootsFoldersInOrderAndSubFolders)
{
    // The entry is first written to the second folder alone and found there; later the same name
    // in the first folder hides it.
    Entry("lxtask.desktop", "[Desktop Entry]\nExec=from-second\n", "second");
    Entry("kde/ksysguard.desktop", "[Desktop Entry]\nExec=from-sub-folder\n");
    QString value;
    EXPECT_TRUE(GetKeyValue(MachineRoot, "lxtask.desktop", "Exec", value));
    EXPECT_EQ(value, "from-second");
    Entry("lxtask.desktop", "[Desktop Entry]\nExec=from-first\n");
    EXPECT_TRUE(GetKeyValue(MachineRoot, "lxtask.desktop", "Exec", value));
    EXPECT_EQ(value, "from-first");
    // A backslash and a slash both lead into the sub-folder, and the suffix may be left off there
    // too.
    EXPECT_TRUE(GetKeyValue(MachineRoot, "kde\\ksysguard", "Exec", value));
    EXPECT_EQ(value, "from-sub-folder");
    EXPECT_TRUE(GetKeyValue(MachineRoot, "kde/ksysguard.desktop", "Exec", value));
}

TEST_F(DesktopStore, AValueMustFitTheBufferOfOneThousandTwentyFourCharacters)
{
    // The two lengths sit on either side of the limit: 1023 characters are returned whole, while
    // 1024 fail and empty the value instead of being cut short.
    Entry("long.desktop",
          "[Desktop Entry]\nFits=" + QByteArray(1023, 'a') + "\nTooLong=" + QByteArray(1024, 'b') + "\n");
    QString value;
    EXPECT_TRUE(GetKeyValue(MachineRoot, "long", "Fits", value));
    EXPECT_EQ(value.size(), 1023);
    EXPECT_FALSE(GetKeyValue(MachineRoot, "long", "TooLong", value));
    EXPECT_EQ(value, QString());
}

TEST_F(DesktopStore, TheUserRootIsTheUsersOwnApplicationsFolder)
{
    ScopedEnvironment dataHome("XDG_DATA_HOME", folder.File("home-data").toLocal8Bit());
    QDir(folder.Path()).mkpath("home-data/applications");
    folder.Write("home-data/applications/mine.desktop", "[Desktop Entry]\nExec=mine\n");
    QString value;
    EXPECT_TRUE(GetKeyValue(SystemInfoTool::UserRoot, "mine", "Exec", value));
    EXPECT_EQ(value, "mine");
    EXPECT_FALSE(GetKeyValue(MachineRoot, "mine", "Exec", value));
    // frmAbout's own GetKeyValue is the same store.
    EXPECT_TRUE(frmAbout::GetKeyValue(SystemInfoTool::UserRoot, "mine", "Exec", value));
}

TEST(CommandWord, TakesTheFirstWordOfAnExecLine)
{
    EXPECT_EQ(SystemInfoTool::CommandWord("hardinfo"), "hardinfo");
    EXPECT_EQ(SystemInfoTool::CommandWord("  gnome-system-monitor %U"), "gnome-system-monitor");
    // Quotes keep the blank inside the path, and the closing quote ends the word, so -x is
    // dropped.
    EXPECT_EQ(SystemInfoTool::CommandWord("\"/opt/my tools/qps\" -x"), "/opt/my tools/qps");
    EXPECT_EQ(SystemInfoTool::CommandWord("\"/opt/a\\\"b\" -x"), "/opt/a\"b");
    // Without a closing quote there is no usable word, so the result is empty and not the rest of
    // the line.
    EXPECT_EQ(SystemInfoTool::CommandWord("\"/opt/unterminated"), QString());
    EXPECT_EQ(SystemInfoTool::CommandWord(QString()), QString());
}

TEST_F(DesktopStore, FindsNothingWhenNoToolIsInstalled)
{
    EXPECT_EQ(SystemInfoTool::FindSystemInfoProgram(), QString());
}

TEST_F(DesktopStore, FindsAToolOnThePathByItsName)
{
    // lxtask is found while it is alone. It is still there when gnome-system-monitor is added, so
    // the changed result comes from preference.
    const QString lxtask = Program("bin/lxtask");
    EXPECT_EQ(SystemInfoTool::FindSystemInfoProgram(), lxtask);
    // The order of preference holds on the path too.
    const QString monitor = Program("bin/gnome-system-monitor");
    EXPECT_EQ(SystemInfoTool::FindSystemInfoProgram(), monitor);
}

TEST_F(DesktopStore, PrefersTheProgramADesktopEntryAnnounces)
{
    Program("bin/hardinfo");
    // opt is not on PATH, so this qps can be reached just through its entry: TryExec gives the
    // full path, while Exec has the bare name.
    const QString installed = Program("opt/qps");
    Entry("qps.desktop", ("[Desktop Entry]\nTryExec=" + installed + "\nExec=qps\n").toLocal8Bit());
    // qps comes after hardinfo in preference, but entries are looked at before the path.
    EXPECT_EQ(SystemInfoTool::FindSystemInfoProgram(), installed);
}

TEST_F(DesktopStore, IgnoresEntriesThatRunSomethingElse)
{
    // A sandboxed launch names another program; its first word is not the tool.
    Program("bin/flatpak");
    // flatpak is installed in bin, so the entry is refused for the name of its program and not
    // because that program is missing.
    Entry("org.gnome.SystemMonitor.desktop", "[Desktop Entry]\nExec=flatpak run org.gnome.SystemMonitor\n");
    // An entry announcing a program that is not installed.
    Entry("hardinfo.desktop", "[Desktop Entry]\nTryExec=/nowhere/hardinfo\nExec=/nowhere/hardinfo\n");
    EXPECT_EQ(SystemInfoTool::FindSystemInfoProgram(), QString());
    // Exec is enough without TryExec: its quoted first word names an installed tool. opt is off
    // the path, so the entry must have supplied the result.
    const QString viaExec = Program("opt/mate-system-monitor");
    Entry("mate-system-monitor.desktop",
          ("[Desktop Entry]\nExec=\"" + viaExec + "\" --show-processes\n").toLocal8Bit());
    EXPECT_EQ(SystemInfoTool::FindSystemInfoProgram(), viaExec);
}

TEST_F(DesktopStore, StartSysInfoStartsTheToolWithoutArguments)
{
    RecordingDesktop desktop;
    ScriptedMessageBoxes boxes;
    const QString tool = Program("bin/xfce4-taskmanager");
    SystemInfoTool::StartSysInfo();
    EXPECT_EQ(boxes.Count(), 0);
    // Stops the test before front() would be called on an empty list.
    ASSERT_EQ(desktop.ProgramsStarted().size(), 1u);
    EXPECT_EQ(desktop.ProgramsStarted().front().first, tool);
    EXPECT_EQ(desktop.ProgramsStarted().front().second, QString());
}

TEST_F(DesktopStore, StartSysInfoSaysSoWhenThereIsNoToolOrItWillNotStart)
{
    RecordingDesktop desktop;
    ScriptedMessageBoxes boxes;
    SystemInfoTool::StartSysInfo();
    ASSERT_EQ(boxes.Count(), 1);
    EXPECT_EQ(boxes.Last().text, "System Information Is Unavailable At This Time");
    EXPECT_EQ(boxes.Last().title, ProgramTitle);
    EXPECT_EQ(boxes.Last().style, MsgStyle::OKOnly);
    EXPECT_TRUE(desktop.ProgramsStarted().empty());

    // Now a tool is found but starting it fails, and the same message is expected. boxes was not
    // cleared, so the count runs on to 2.
    Program("bin/hardinfo");
    desktop.SetStartProgramResult(false);
    SystemInfoTool::StartSysInfo();
    EXPECT_EQ(boxes.Count(), 2);
    EXPECT_EQ(boxes.Last().text, "System Information Is Unavailable At This Time");
}

} // namespace
