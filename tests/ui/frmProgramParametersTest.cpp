// SPDX-License-Identifier: GPL-3.0-or-later
// PROGRAM PARAMETERS: the port choice, the device each choice means, the
// reconnect option, and the processor and memory labels.
#include "ui/frmProgramParameters.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include "ProgramParametersFixture.h"
#include "platform/Globals.h"
#include "platform/SerialPort.h"
#include "settings/ProgramOptions.h"
#include "simulator/PseudoTerminal.h"
#include "support/NamedControls.h"
#include "support/QtPrinting.h"
#include "ui/SerialDevicesPanel.h"

namespace {

// Open() is not called here, so the captions and both port entries have to be in place before the
// window is loaded.
TEST_F(ProgramParameters, ShowsItsGroupsCaptionsAndTheTwoPorts)
{
    EXPECT_EQ(window.windowTitle(), "PROGRAM PARAMETERS");
    // A window-modal dialog blocks input to its parent window, so the modality and the owner
    // checked on the next line belong together.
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

// The divisor is 1,024,000, neither a million nor 1,048,576. As an example, 33,554,432 bytes come
// to 32.768 and show as 32.8, where 1,048,576 would give 32.0.
TEST_F(ProgramParameters, TheLoadShowsTheProcessorAndMemoryInMegabytesOfOneMillionTwentyFourThousand)
{
    Open();
    EXPECT_EQ(ControlOf<QLabel>(&window, "lblProcessor")->text(), "586");
    EXPECT_EQ(ControlOf<QLabel>(&window, "lblRamSize")->text(), "32.8 M-BYTES");
    // A value below one is expected without a zero before the point.
    EXPECT_EQ(ControlOf<QLabel>(&window, "lblAvailiableRam")->text(), ".5 M-BYTES");
}

TEST_F(ProgramParameters, APortAboveTwoShowsComOneAndSwitchesToIt)
{
    // The saved number and the port object are both put at 3, which has no entry in the list, so
    // the checks below show that the load brings each of them back to 1.
    Globals::CommPortNumber = 3;
    port.SetPortNumber(3);
    Open();
    EXPECT_EQ(ControlOf<QComboBox>(&window, "comCommPort")->currentText(), "COM 1");
    EXPECT_EQ(Globals::CommPortNumber, 1);
    EXPECT_EQ(port.PortNumber(), 1);
    // Falling back to COM 1 is silent: no message box tells the user.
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
    // The port object goes to 7 while the global says 1, so the 1 read at the end has to have been
    // set by the second Open().
    port.SetPortNumber(7);
    Open();
    EXPECT_EQ(ControlOf<QComboBox>(&window, "comCommPort")->currentText(), "COM 1");
    EXPECT_EQ(port.PortNumber(), 1);
}

TEST_F(ProgramParameters, AChoiceSelectsThatPortAndClosesAnOpenOne)
{
    simulator::PseudoTerminal terminal;
    // The COM2 link in the test folder leads to a pseudo terminal, which gives port 2 a device
    // that can really be opened.
    terminal.LinkAs(folder.File("COM2"));
    Globals::CommPortNumber = 2;
    Open();
    port.Open();
    ASSERT_TRUE(port.IsOpen());
    // Setting the index from code emits currentIndexChanged but not activated. A handler moved to
    // activated would no longer run in this test.
    ControlOf<QComboBox>(&window, "comCommPort")->setCurrentIndex(0);
    EXPECT_EQ(Globals::CommPortNumber, 1);
    EXPECT_EQ(port.PortNumber(), 1);
    EXPECT_FALSE(port.IsOpen());
    ControlOf<QComboBox>(&window, "comCommPort")->setCurrentIndex(1);
    EXPECT_EQ(Globals::CommPortNumber, 2);
    // Back on COM 2, the port names the terminal at the end of the link, not the path of the link
    // itself.
    EXPECT_EQ(port.DeviceName(), terminal.DeviceName());
}

TEST_F(ProgramParameters, BesideTheListEachChoiceShowsTheDeviceItMeans)
{
    simulator::PseudoTerminal terminal;
    terminal.LinkAs(folder.File("COM1"));
    Open();
    EXPECT_EQ(ControlOf<QLabel>(&window, "lblDeviceCom1")->text(), "COM 1 = " + terminal.DeviceName());
    // COM2 has no link yet, so port 2 falls back to /dev/ttyS1, numbered one below the port. Just
    // the start is compared, because what follows depends on the machine.
    EXPECT_TRUE(ControlOf<QLabel>(&window, "lblDeviceCom2")->text().startsWith("COM 2 = /dev/ttyS1"))
        << ControlOf<QLabel>(&window, "lblDeviceCom2")->text().toStdString();
    // The suffix is held against whether the device file exists, so the test passes on machines
    // with and without /dev/ttyS1.
    EXPECT_EQ(PortDeviceText(2, folder.Path()).endsWith(" (not present)"), !QFile::exists("/dev/ttyS1"));
    // A link that points nowhere, or to a link that does, is named as it is:
    // the device it names is not connected.
    QFile::link(folder.File("gone"), folder.File("COM2"));
    // The link was made after the window had opened, so the labels are asked to read the links
    // again.
    window.ShowPortDevices();
    EXPECT_EQ(ControlOf<QLabel>(&window, "lblDeviceCom2")->text(),
              "COM 2 = " + folder.File("gone") + " - not connected");
    // COM2 now leads to gone, and gone to unplugged, which does not exist. The label is still
    // expected to name gone, the first step of the chain.
    QFile::link(folder.File("unplugged"), folder.File("gone"));
    window.ShowPortDevices();
    EXPECT_EQ(ControlOf<QLabel>(&window, "lblDeviceCom2")->text(),
              "COM 2 = " + folder.File("gone") + " - not connected");
}

TEST_F(ProgramParameters, TheDevicesPresentAreListedAndTheButtonsPointAPortAtOne)
{
    simulator::PseudoTerminal thermometer;
    simulator::PseudoTerminal adapter;
    TempFolder byId;
    const QString stable = byId.File("usb-Maker_IR_Thermometer_A1-if00-port0");
    ASSERT_TRUE(QFile::link(thermometer.DeviceName(), stable));
    Open();
    auto *panel = ControlOf<SerialDevicesPanel>(&window, "fraSerialDevices");
    auto *list = ControlOf<QTreeWidget>(&window, "lstSerialDevices");
    auto *useForCom1 = ControlOf<QPushButton>(&window, "cmdUseForCom1");
    auto *useForCom2 = ControlOf<QPushButton>(&window, "cmdUseForCom2");
    EXPECT_EQ(useForCom1->text(), "USE FOR COM 1");
    EXPECT_EQ(useForCom2->text(), "USE FOR COM 2");

    // An empty list replaces whatever the panel held, so the click has no device to use on any
    // machine.
    panel->ShowDevices({});
    useForCom2->click();
    ASSERT_EQ(boxes.Count(), 1) << "nothing to point a port at";
    EXPECT_FALSE(QFileInfo(folder.File("COM2")).isSymLink());

    // The last field is the stable name. This device has one and the next leaves it empty, which
    // decides below what each COM link points at.
    SerialDevice named{thermometer.DeviceName(), "IR Thermometer", "Maker", "0403:6001", "A1", stable};
    SerialDevice plain{adapter.DeviceName(), "", "", "", "", ""};
    panel->ShowDevices({named, plain});
    ASSERT_EQ(list->topLevelItemCount(), 2);
    // The columns do not follow the order of the fields: the stable name is last in the struct but
    // second in the row.
    const QStringList row = {named.device, stable, "IR Thermometer", "Maker", "0403:6001", "A1"};
    for (int column = 0; column < row.size(); ++column)
        EXPECT_EQ(list->topLevelItem(0)->text(column), row[column]) << column;

    // The first is chosen at first; COM 1 then names it by its stable name.
    useForCom1->click();
    // symLinkTarget reads a single step, so it gives the stable name, while the label below shows
    // the device node at the end of the chain.
    EXPECT_EQ(QFile::symLinkTarget(folder.File("COM1")), stable);
    EXPECT_EQ(ControlOf<QLabel>(&window, "lblDeviceCom1")->text(), "COM 1 = " + thermometer.DeviceName());
    EXPECT_EQ(port.DeviceName(), thermometer.DeviceName());
    // A device without one is named by its node; an earlier COM 2 link is replaced.
    QFile::link(folder.File("gone"), folder.File("COM2"));
    // The button acts on the current row; without this line COM 2 would get the first device.
    list->setCurrentItem(list->topLevelItem(1));
    useForCom2->click();
    EXPECT_EQ(QFile::symLinkTarget(folder.File("COM2")), adapter.DeviceName());
    EXPECT_EQ(ControlOf<QLabel>(&window, "lblDeviceCom2")->text(), "COM 2 = " + adapter.DeviceName());
    EXPECT_EQ(boxes.Count(), 1);

    // A COM1 of the user's own that is not a link is left alone, and said so.
    QFile::remove(folder.File("COM1"));
    // The link had to go first, because opening COM1 for writing while it was a link would reach
    // the pseudo terminal instead of making a plain file.
    folder.Write("COM1", "kept");
    useForCom1->click();
    ASSERT_EQ(boxes.Count(), 2);
    EXPECT_TRUE(boxes.Last().text.contains("not a link")) << boxes.Last().text.toStdString();
    EXPECT_EQ(folder.Read("COM1"), "kept");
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
    // The whole file is compared: changing one option writes one line and no defaults for the
    // others.
    EXPECT_EQ(folder.Read(ProgramOptions::FileName), "ReconnectAutomatically=1\n");
    EXPECT_TRUE(ProgramOptions::ReconnectAutomatically());
    window.close();
    // The next start reads it back, and the window shows it.
    ProgramOptions::SetReconnectAutomatically(false);
    // The option is switched off before the file is written with 1, so the checked box further
    // down proves that Load() read the file.
    folder.Write(ProgramOptions::FileName, "ReconnectAutomatically=1\n");
    ProgramOptions::Load();
    Open();
    EXPECT_TRUE(box->isChecked());
    box->click();
    // Switching off writes a 0 and keeps the line.
    EXPECT_EQ(folder.Read(ProgramOptions::FileName), "ReconnectAutomatically=0\n");
    EXPECT_FALSE(ProgramOptions::ReconnectAutomatically());
    EXPECT_FALSE(QFile::exists(folder.File("Settings.dat")));
    EXPECT_EQ(boxes.Count(), 0);
}

TEST_F(ProgramParameters, TheJournalAndNoticeControlsShowTheSavedOptionsAndSaveEachChange)
{
    // The file has no NotifyOnAlarm line, so the notices box is expected to start unchecked.
    folder.Write(ProgramOptions::FileName, "Journal=1\nJournalFolder=/data/runs\n");
    ProgramOptions::Load();
    Open();
    auto *journal = ControlOf<QCheckBox>(&window, "chkJournal");
    auto *notices = ControlOf<QCheckBox>(&window, "chkNotifyOnAlarm");
    auto *journalFolder = ControlOf<QLineEdit>(&window, "txtJournalFolder");
    EXPECT_EQ(ControlOf<QGroupBox>(&window, "fraRunRecords")->title(), "JOURNAL AND NOTICES");
    EXPECT_EQ(journal->text(), "TIMESTAMPED JOURNAL");
    EXPECT_EQ(notices->text(), "NOTIFY ON ALARM");
    EXPECT_EQ(ControlOf<QLabel>(&window, "lblJournalFolder")->text(), "JOURNAL FOLDER");
    EXPECT_TRUE(journal->isChecked());
    EXPECT_FALSE(notices->isChecked());
    EXPECT_EQ(journalFolder->text(), "/data/runs");

    journal->click();
    notices->click();
    journalFolder->setText(QString());
    // setText does not emit editingFinished, which comes from Return or from losing the focus, so
    // the test emits it to have the folder saved.
    emit journalFolder->editingFinished();
    // The two lines from the start keep their places with new values, and the new option follows
    // them.
    EXPECT_EQ(folder.Read(ProgramOptions::FileName), "Journal=0\nJournalFolder=\nNotifyOnAlarm=1\n");
    EXPECT_FALSE(ProgramOptions::Journal());
    EXPECT_TRUE(ProgramOptions::NotifyOnAlarm());
    // An empty folder is the working folder.
    EXPECT_EQ(ProgramOptions::JournalFolder(), folder.Path());
    EXPECT_EQ(boxes.Count(), 0);
}

TEST_F(ProgramParameters, AnOptionThatCannotBeSavedIsReportedAndHoldsForTheRun)
{
    // A directory under the file's name makes the save fail even for root, which removing write
    // permission would not.
    ASSERT_TRUE(QDir(folder.Path()).mkdir(ProgramOptions::FileName));
    Open();
    ControlOf<QCheckBox>(&window, "chkReconnectAutomatically")->click();
    ASSERT_EQ(boxes.Count(), 1);
    EXPECT_TRUE(boxes.Last().text.contains(folder.File(ProgramOptions::FileName))) << qPrintable(boxes.Last().text);
    // The choice is kept in memory although writing it failed.
    EXPECT_TRUE(ProgramOptions::ReconnectAutomatically());
}

} // namespace
