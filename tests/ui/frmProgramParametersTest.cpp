// SPDX-License-Identifier: GPL-3.0-or-later
// PROGRAM PARAMETERS: the port choice, the device each choice means, the
// reconnect option, and the processor and memory labels.
#include "ui/frmProgramParameters.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>

#include <gtest/gtest.h>

#include "support/FakeSystemInfo.h"
#include "platform/Globals.h"
#include "support/ScriptedMessageBoxes.h"
#include "platform/SerialPort.h"
#include "settings/ProgramOptions.h"
#include "simulator/PseudoTerminal.h"
#include "support/NamedControls.h"
#include "support/QtPrinting.h"
#include "support/TempFolder.h"

namespace {

class ProgramParameters : public ::testing::Test {
protected:
    void SetUp() override
    {
        Globals::ProjectPath = folder.Path();
        Globals::CommPortNumber = 1;
        ProgramOptions::Load();
    }
    void TearDown() override { ProgramOptions::Load(); }
    void Open() { window.show(); }

    TempFolder folder;
    FakeSystemInfo machine{33554432, 512000, 586};
    ScriptedMessageBoxes boxes;
    QWidget owner;
    SerialPort port{&owner};
    frmProgramParameters window{&owner, &port};
};

TEST_F(ProgramParameters, ShowsItsGroupsCaptionsAndTheTwoPorts)
{
    EXPECT_EQ(window.windowTitle(), "PROGRAM PARAMETERS");
    EXPECT_EQ(window.windowModality(), Qt::WindowModal);
    EXPECT_EQ(window.parentWidget(), &owner);
    EXPECT_EQ(ControlOf<QGroupBox>(&window, "fraCommunications")->title(), "COMMUNICATIONS");
    EXPECT_EQ(ControlOf<QGroupBox>(&window, "fraPcParameters")->title(), "PC PARAMETERS");
    EXPECT_EQ(ControlOf<QLabel>(&window, "lblCommPort")->text(), "COMM PORT");
    EXPECT_EQ(ControlOf<QLabel>(&window, "lblProcessorCaption")->text(), "PROCESSOR");
    EXPECT_EQ(ControlOf<QLabel>(&window, "lblRamSizeCaption")->text(), "RAM SIZE");
    EXPECT_EQ(ControlOf<QLabel>(&window, "lblAvailiableRamCaption")->text(), "CURRENT AVAILIABLE RAM");
    ASSERT_EQ(ControlOf<QComboBox>(&window, "comCommPort")->count(), 2);
    EXPECT_EQ(ControlOf<QComboBox>(&window, "comCommPort")->itemText(0), "COM 1");
    EXPECT_EQ(ControlOf<QComboBox>(&window, "comCommPort")->itemText(1), "COM 2");
}

TEST_F(ProgramParameters, TheLoadShowsTheProcessorAndMemoryInMegabytesOfOneMillionTwentyFourThousand)
{
    Open();
    EXPECT_EQ(ControlOf<QLabel>(&window, "lblProcessor")->text(), "586");
    EXPECT_EQ(ControlOf<QLabel>(&window, "lblRamSize")->text(), "32.8 M-BYTES");
    EXPECT_EQ(ControlOf<QLabel>(&window, "lblAvailiableRam")->text(), ".5 M-BYTES");
}

TEST_F(ProgramParameters, APortAboveTwoShowsComOneAndSwitchesToIt)
{
    Globals::CommPortNumber = 3;
    port.SetPortNumber(3);
    Open();
    EXPECT_EQ(ControlOf<QComboBox>(&window, "comCommPort")->currentText(), "COM 1");
    EXPECT_EQ(Globals::CommPortNumber, 1);
    EXPECT_EQ(port.PortNumber(), 1);
    EXPECT_EQ(boxes.Count(), 0);
}

TEST_F(ProgramParameters, PortTwoShowsComTwoAndTheSameEntryStillCountsAsAChoice)
{
    Globals::CommPortNumber = 2;
    Open();
    EXPECT_EQ(ControlOf<QComboBox>(&window, "comCommPort")->currentText(), "COM 2");
    EXPECT_EQ(port.PortNumber(), 2);
    window.close();

    // Opened again with port 1 in use and the port set elsewhere in between.
    Globals::CommPortNumber = 1;
    port.SetPortNumber(7);
    Open();
    EXPECT_EQ(ControlOf<QComboBox>(&window, "comCommPort")->currentText(), "COM 1");
    EXPECT_EQ(port.PortNumber(), 1);
}

TEST_F(ProgramParameters, AChoiceSelectsThatPortAndClosesAnOpenOne)
{
    simulator::PseudoTerminal terminal;
    terminal.LinkAs(folder.File("COM2"));
    Globals::CommPortNumber = 2;
    Open();
    port.Open();
    ASSERT_TRUE(port.IsOpen());
    ControlOf<QComboBox>(&window, "comCommPort")->setCurrentIndex(0);
    EXPECT_EQ(Globals::CommPortNumber, 1);
    EXPECT_EQ(port.PortNumber(), 1);
    EXPECT_FALSE(port.IsOpen());
    ControlOf<QComboBox>(&window, "comCommPort")->setCurrentIndex(1);
    EXPECT_EQ(Globals::CommPortNumber, 2);
    EXPECT_EQ(port.DeviceName(), terminal.DeviceName());
}

TEST_F(ProgramParameters, BesideTheListEachChoiceShowsTheDeviceItMeans)
{
    simulator::PseudoTerminal terminal;
    terminal.LinkAs(folder.File("COM1"));
    Open();
    EXPECT_EQ(ControlOf<QLabel>(&window, "lblDeviceCom1")->text(), "COM 1 = " + terminal.DeviceName());
    EXPECT_TRUE(ControlOf<QLabel>(&window, "lblDeviceCom2")->text().startsWith("COM 2 = /dev/ttyS1"))
        << ControlOf<QLabel>(&window, "lblDeviceCom2")->text().toStdString();
    EXPECT_EQ(PortDeviceText(2, folder.Path()).endsWith(" (not present)"), !QFile::exists("/dev/ttyS1"));
    // A link that points nowhere is named as it is, and marked missing.
    QFile::link(folder.File("gone"), folder.File("COM2"));
    window.ShowPortDevices();
    EXPECT_EQ(ControlOf<QLabel>(&window, "lblDeviceCom2")->text(), "COM 2 = " + folder.File("gone") + " (not present)");
}

TEST_F(ProgramParameters, TheReconnectBoxShowsTheSavedOptionAndSavesEachChange)
{
    auto *box = ControlOf<QCheckBox>(&window, "chkReconnectAutomatically");
    EXPECT_EQ(box->text(), "RECONNECT AUTOMATICALLY");
    const QString file = folder.File(ProgramOptions::FileName);
    Open();
    EXPECT_FALSE(box->isChecked());
    // Shown as it is, nothing is written.
    EXPECT_FALSE(QFile::exists(file));

    box->click();
    EXPECT_EQ(folder.Read(ProgramOptions::FileName), "ReconnectAutomatically=1\n");
    EXPECT_TRUE(ProgramOptions::ReconnectAutomatically());
    window.close();
    // The next start reads it back, and the window shows it.
    ProgramOptions::SetReconnectAutomatically(false);
    folder.Write(ProgramOptions::FileName, "ReconnectAutomatically=1\n");
    ProgramOptions::Load();
    Open();
    EXPECT_TRUE(box->isChecked());
    box->click();
    EXPECT_EQ(folder.Read(ProgramOptions::FileName), "ReconnectAutomatically=0\n");
    EXPECT_FALSE(ProgramOptions::ReconnectAutomatically());
    EXPECT_FALSE(QFile::exists(folder.File("Settings.dat")));
    EXPECT_EQ(boxes.Count(), 0);
}

TEST_F(ProgramParameters, AnOptionThatCannotBeSavedIsReportedAndHoldsForTheRun)
{
    ASSERT_TRUE(QDir(folder.Path()).mkdir(ProgramOptions::FileName));
    Open();
    ControlOf<QCheckBox>(&window, "chkReconnectAutomatically")->click();
    ASSERT_EQ(boxes.Count(), 1);
    EXPECT_TRUE(boxes.Last().text.contains(folder.File(ProgramOptions::FileName))) << qPrintable(boxes.Last().text);
    EXPECT_TRUE(ProgramOptions::ReconnectAutomatically());
}

} // namespace
