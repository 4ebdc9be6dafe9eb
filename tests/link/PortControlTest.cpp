// SPDX-License-Identifier: GPL-3.0-or-later
// Selecting the port with its fallback, and opening and closing it around a run.
#include "link/PortControl.h"

#include <QFile>

#include <gtest/gtest.h>

#include "RecordingReceiveHost.h"
#include "link/LinkMessages.h"
#include "platform/Failure.h"
#include "platform/Globals.h"
#include "support/ScriptedMessageBoxes.h"
#include "platform/SerialPort.h"
#include "settings/SettingsEntries.h"
#include "support/SettingsScope.h"
#include "simulator/PseudoTerminal.h"
#include "support/TempFolder.h"
#include "support/WaitUntil.h"

namespace {

// Drives SetCommPort and AcquireData against a real SerialPort whose device folder is a temporary
// one, where links named COM1, COM2 and so on stand for devices. Message boxes are scripted and
// settings are scoped to the test, so the fallback can be checked by its message, the global port
// number, the port object and the stored entry. A pseudo terminal plays the device at the other
// end of the line. The received characters go to the state machine, which reports to the recording
// host.
class PortControlTest : public ::testing::Test {
protected:
    PortControlTest() : machine(host)
    {
        // The machine is built with the host, so host has to be declared before it; the pointer
        // back can be set only once both exist.
        host.machine = &machine;
        port.SetDeviceFolder(folder.Path());
        savedPort = Globals::CommPortNumber;
    }
    // The port number is a global, so the value found at the start is put back for the tests that
    // follow.
    ~PortControlTest() override { Globals::CommPortNumber = savedPort; }

    TempFolder folder;
    ScriptedMessageBoxes boxes;
    SerialPort port;
    RecordingReceiveHost host;
    ReceiveStateMachine machine;
    SettingsScope settings;
    int16_t savedPort = 1;
};

TEST_F(PortControlTest, ARejectedPortFallsBackToPortOne)
{
    for (const int16_t rejected : {int16_t(0), int16_t(-3), int16_t(256)}) {
        boxes.Clear();
        // The global, the settings entry and the port object all start away from 1 in each round,
        // so finding 1 in them afterwards shows that the fallback set all three.
        Globals::CommPortNumber = rejected;
        Settings::SetText(SettingsEntry::SerialPort, QString::number(rejected));
        port.SetPortNumber(4);
        SetCommPort(port, rejected);
        ASSERT_EQ(boxes.Count(), 1) << rejected;
        EXPECT_EQ(boxes.Last().text, LinkMessages::PortRejectedText);
        EXPECT_EQ(boxes.Last().title, ProgramTitle);
        EXPECT_EQ(boxes.Last().style, MsgStyle::OKOnly);
        EXPECT_FALSE(boxes.Last().text.contains(QLatin1Char('\n')));
        EXPECT_EQ(Globals::CommPortNumber, 1);
        EXPECT_EQ(port.PortNumber(), 1);
        EXPECT_EQ(Settings::Text(SettingsEntry::SerialPort), QStringLiteral("1"));
    }
}

TEST_F(PortControlTest, AnAcceptedPortIsSelectedWithoutOpeningIt)
{
    Globals::CommPortNumber = 3;
    Settings::SetText(SettingsEntry::SerialPort, QStringLiteral("3"));
    SetCommPort(port, 3);
    EXPECT_EQ(boxes.Count(), 0);
    EXPECT_EQ(port.PortNumber(), 3);
    EXPECT_FALSE(port.IsOpen());
    EXPECT_EQ(Settings::Text(SettingsEntry::SerialPort), QStringLiteral("3"));
}

TEST_F(PortControlTest, SelectingClosesAnOpenPort)
{
    simulator::PseudoTerminal line;
    line.LinkAs(folder.File(QStringLiteral("COM2")));
    SetCommPort(port, 2);
    // The port must really be open here, or the closing by the next SetCommPort would not be
    // tested.
    AcquireData(port, machine, true);
    ASSERT_TRUE(port.IsOpen());
    SetCommPort(port, 1);
    EXPECT_FALSE(port.IsOpen());
    EXPECT_EQ(port.PortNumber(), 1);
}

TEST_F(PortControlTest, StartingDropsWhatWasLeftAndStoppingClosesThePort)
{
    simulator::PseudoTerminal line;
    line.LinkAs(folder.File(QStringLiteral("COM1")));
    SetCommPort(port, 1);
    // One signal may stand for several characters, so the handler reads until Input reports that
    // none is left.
    QObject::connect(&port, &SerialPort::OnComm, &port, [&] {
        QChar c;
        while (port.Input(c))
            machine.HandleEvent(c);
    });

    host.StartSensing();
    AcquireData(port, machine, true);
    ASSERT_TRUE(line.WaitForListener(5000));
    ASSERT_TRUE(line.Write(QByteArray("\v  DEG")));
    // Characters arrive through the event loop. Waiting until the partial line is in the machine
    // makes sure there is something to drop when the port stops.
    ASSERT_TRUE(WaitUntil([&] { return machine.ReceivedLine() == QStringLiteral("\v  DEG"); }));
    AcquireData(port, machine, false);
    EXPECT_FALSE(port.IsOpen());
    // The record left unfinished goes with the emptied buffers.
    EXPECT_EQ(machine.ReceivedLine(), QString());
    AcquireData(port, machine, true);
    ASSERT_TRUE(line.WaitForListener(5000));
    ASSERT_TRUE(line.Write(QByteArray("72\r\n\a")));
    // Had the earlier "\v  DEG" survived the restart, the new characters would have been added to
    // it and the readout would not be a plain 72.
    ASSERT_TRUE(WaitUntil([&] { return host.calls.contains(QStringLiteral("Readout:72")); }));
    EXPECT_FALSE(machine.InParameterBlock());
}

TEST_F(PortControlTest, APortThatWillNotOpenIsAFailureNamingTheDevice)
{
    const QString missing = folder.File(QStringLiteral("unplugged-adapter"));
    // The link COM7 exists but its target does not, as with an adapter that was pulled out. The
    // message has to name the target's path, so the link must be resolved for it.
    ASSERT_TRUE(QFile::link(missing, folder.File(QStringLiteral("COM7"))));
    SetCommPort(port, 7);
    try {
        AcquireData(port, machine, true);
        // FAIL records the failure and returns from the test; it throws nothing that the handler
        // below would catch.
        FAIL() << "a missing device opened";
    } catch (const Failure &failure) {
        EXPECT_TRUE(failure.Message().contains(missing)) << qPrintable(failure.Message());
    }
    // A failed start must leave the port closed.
    EXPECT_FALSE(port.IsOpen());
}

} // namespace
