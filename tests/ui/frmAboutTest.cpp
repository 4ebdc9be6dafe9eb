// SPDX-License-Identifier: GPL-3.0-or-later
// The about box: its fixed contents and its two buttons.
#include "ui/frmAbout.h"

#include <QDir>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

#include "support/RecordingDesktop.h"
#include "support/ScriptedMessageBoxes.h"
#include "support/NamedControls.h"
#include "support/QtPrinting.h"
#include "support/TempFolder.h"

namespace {

// Checks the about box through its named child controls, both as a local object and as the shared
// AboutWindow instance. Buttons are clicked in code, and the effects are read from the window's
// visibility or from test doubles that record message boxes and started programs.
TEST(frmAbout, ShowsItsFixedContents)
{
    frmAbout about;
    EXPECT_EQ(about.windowTitle(), "ABOUT KORVANEX");
    EXPECT_EQ(ControlOf<QLabel>(&about, "lblTitle")->text(), "VARNOSK ENGINEERING INC.");
    EXPECT_EQ(ControlOf<QLabel>(&about, "Label1")->text(), "VARNOSK INFRARED PYROMETER SERIES");
    EXPECT_EQ(ControlOf<QLabel>(&about, "Label2")->text(), "INFRARED TEMPERATURE MEASUREMENT AND DATA LOGGING PROGRAM");
    EXPECT_EQ(ControlOf<QLabel>(&about, "lblVersion")->text(), "V1.1  122000ZQ");
    EXPECT_EQ(ControlOf<QPushButton>(&about, "cmdOK")->text(), "OK");
    EXPECT_EQ(ControlOf<QPushButton>(&about, "cmdSysInfo")->text(), "&System Info...");
    EXPECT_FALSE(ControlOf<AboutLogo>(&about, "Picture1")->accessibleName().isEmpty());
    EXPECT_EQ(about.parentWidget(), nullptr); // no owner
}

TEST(frmAbout, OkClosesTheBox)
{
    frmAbout &about = AboutWindow();
    about.show();
    ControlOf<QPushButton>(&about, "cmdOK")->click();
    EXPECT_FALSE(about.isVisible());
    EXPECT_EQ(&AboutWindow(), &about); // the same single instance
    // The shared instance outlives the test unless it is destroyed here, as closing only hid it.
    AboutWindow.Destroy();
}

TEST(frmAbout, SystemInfoWithoutAToolSaysItIsUnavailable)
{
    TempFolder empty;
    const QByteArray oldPath = qgetenv("PATH");
    const QByteArray oldDirs = qgetenv("XDG_DATA_DIRS");
    // Both search paths lead to an empty folder, so no installed tool can be found, whatever the
    // machine has.
    qputenv("PATH", empty.Path().toLocal8Bit());
    qputenv("XDG_DATA_DIRS", empty.Path().toLocal8Bit());
    {
        // The recorders are declared before the box and so outlive it, and the block ends before
        // the environment is restored.
        RecordingDesktop desktop;
        ScriptedMessageBoxes boxes;
        frmAbout about;
        ControlOf<QPushButton>(&about, "cmdSysInfo")->click();
        ASSERT_EQ(boxes.Count(), 1);
        EXPECT_EQ(boxes.Last().text, "System Information Is Unavailable At This Time");
        EXPECT_TRUE(desktop.ProgramsStarted().empty());
    }
    qputenv("PATH", oldPath);
    qputenv("XDG_DATA_DIRS", oldDirs);
}

} // namespace
