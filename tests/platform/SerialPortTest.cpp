// SPDX-License-Identifier: GPL-3.0-or-later
// The serial control on a pseudo-terminal reached through a COM1 link: every
// byte once and in order, delivery around nested event loops, open failures.
#include "platform/SerialPort.h"

#include <functional>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include "platform/Failure.h"
#include "support/ScriptedMessageBoxes.h"
#include "simulator/PseudoTerminal.h"
#include "simulator/ThermometerRecords.h"
#include "support/QtPrinting.h"
#include "support/TempFolder.h"
#include "support/WaitUntil.h"

using simulator::PseudoTerminal;

namespace {

// A port on COM1 of a temporary folder, linked to a fresh pseudo-terminal,
// with a receive handler that takes every waiting character, one receive
// event per character.
class SerialLink : public ::testing::Test {
protected:
    // The link and the folder are in place before any test opens the port, since the port looks up
    // COM1 in that folder. The handler is connected here and the port left closed, so each test
    // chooses when characters may start to come.
    void SetUp() override
    {
        pty.LinkAs(folder.File("COM1"));
        port.SetDeviceFolder(folder.Path());
        port.SetPortNumber(1);
        QObject::connect(&port, &SerialPort::OnComm, &port, [this] {
            // Returning without reading leaves the characters in the port, where InBufferCount
            // still counts them.
            if (holding)
                return;
            // The depth stays raised while onByte runs, so a hook that spins the event loop would
            // show a second entry of the handler as a maxDepth of 2.
            ++depth;
            maxDepth = std::max(maxDepth, depth);
            QChar c;
            // Takes everything waiting, including what arrives while onByte runs. It ends when
            // Input returns false, which is also how a Close inside onByte stops it.
            while (port.Input(c)) {
                ++events;
                // Each character stands for one byte, and the cast gets it back: U+00FF becomes
                // the byte FF.
                received += static_cast<char>(c.unicode());
                if (onByte)
                    onByte(c);
            }
            --depth;
        });
    }

    // Writes in pieces while the event loop runs, so the port keeps reading.
    bool Send(const QByteArray &bytes)
    {
        // WriteSome may take less than it is offered, or nothing, so only what it took moves the
        // position. At 4096 bytes at most per look, 200000 bytes need at least 49 looks. An empty
        // array is done at the first look.
        qsizetype done = 0;
        return WaitUntil(
            [&] {
                if (done < bytes.size()) {
                    const qsizetype written = pty.WriteSome(bytes.mid(done, 4096));
                    if (written > 0)
                        done += written;
                }
                return done == bytes.size();
            },
            30000);
    }

    // The count is a total since the start of the test, because received is never cleared: after
    // ABC, two more characters are awaited with 5. More than the count also passes, so the tests
    // compare the content afterwards.
    bool ReceiveCount(qsizetype count, int timeoutMs = 30000)
    {
        return WaitUntil([&] { return received.size() >= count; }, timeoutMs);
    }

    // Members are destroyed in reverse order, so the port goes before the pseudo-terminal and the
    // folder that holds its link.
    TempFolder folder;
    PseudoTerminal pty;
    SerialPort port;
    QByteArray received;
    std::function<void(QChar)> onByte;
    int depth = 0;
    int maxDepth = 0;
    // Counts characters taken with Input, not calls of the handler; what a hook adds to received
    // itself is not in it.
    int events = 0;
    // The handler cannot take characters now (a box of its own is open).
    bool holding = false;
};

TEST_F(SerialLink, DeliversEveryRecordByteOnceAndInOrder)
{
    using namespace simulator;
    port.Open();
    ASSERT_TRUE(port.IsOpen());
    ASSERT_TRUE(pty.WaitForListener(5000));

    QByteArray sent = ParameterBlock(ParameterSet());
    for (double value : {72.5, 98.6, -12.0, 101.4})
        sent += ReadingRecord(value, Units::Fahrenheit);
    sent += StoredRecord(12, 75.0, Units::Fahrenheit) + EmptyLocationRecord();
    ASSERT_TRUE(Send(sent));
    ASSERT_TRUE(ReceiveCount(sent.size()));
    // The wait above ends as soon as the count is reached; a byte delivered twice would come after
    // that, and this gives it time to show.
    SpinEventLoop(50);

    EXPECT_EQ(received, sent);
    EXPECT_EQ(events, sent.size());
    EXPECT_EQ(maxDepth, 1);
    QChar left;
    EXPECT_FALSE(port.Input(left)) << "nothing is left once every event has read its character";
}

TEST_F(SerialLink, CarriesALargeBurstOfEveryByteValue)
{
    port.Open();
    QByteArray sent;
    // 7 is odd, so each run of 256 steps goes through all 256 values, and i / 256 shifts each run
    // by one: step 0 gives 0, step 256 gives 1. A lost or repeated block of 256 bytes therefore
    // changes what follows.
    for (int i = 0; i < 200000; ++i)
        sent += static_cast<char>((i * 7 + i / 256) & 0xFF);
    ASSERT_TRUE(Send(sent));
    ASSERT_TRUE(ReceiveCount(sent.size(), 60000));
    EXPECT_EQ(received.size(), sent.size());
    EXPECT_TRUE(received == sent) << "the line is transparent to all 256 byte values, in order";
    EXPECT_EQ(events, sent.size());
    EXPECT_EQ(maxDepth, 1);
}

TEST_F(SerialLink, BytesArrivingDuringAMessageBoxWaitUntilTheHandlerReturns)
{
    ScriptedMessageBoxes boxes;
    // A real box spins a nested event loop; the scripted one does the same here
    // while more characters arrive.
    boxes.WhileShown([&](const ShownMessageBox &) {
        ASSERT_TRUE(pty.Write("BCDEF"));
        // Waits until the five bytes are in the port's own buffer while the first handler is still
        // open; otherwise they might arrive only after it returned, and the test would prove
        // nothing.
        ASSERT_TRUE(WaitUntil([&] { return port.InBufferCount() >= 5; }));
        SpinEventLoop(20);
    });
    onByte = [&](QChar c) {
        if (c == u'A') {
            MsgBox("IR SYSTEM IS SENDING BLANK LINES.");
            received += '|'; // marks the return from the first handler
        }
    };
    port.Open();
    ASSERT_TRUE(pty.Write("A"));
    // Seven is A, the mark and the five later bytes. The mark does not come through Input, so
    // events ends at 6.
    ASSERT_TRUE(ReceiveCount(7));
    SpinEventLoop(50);

    EXPECT_EQ(received, QByteArray("A|BCDEF"));
    EXPECT_EQ(events, 6);
    EXPECT_EQ(maxDepth, 1) << "the receive handler is never entered a second time";
    EXPECT_EQ(boxes.Count(), 1);
}

// What a handler left unread while it could not take it waits in the port
// and is handed over by DeliverHeld, in order; a DeliverHeld inside the
// handler enters it no second time.
TEST_F(SerialLink, WhatAHandlerLeftUnreadIsDeliveredInOrderWhenAsked)
{
    port.Open();
    holding = true;
    for (const char *piece : {"ABC", "DE"}) {
        // Each piece is waited for on top of what is already held, 3 and then 5, so the two pieces
        // are separate arrivals that the handler has both declined.
        const qsizetype before = port.InBufferCount();
        ASSERT_TRUE(pty.Write(piece));
        ASSERT_TRUE(WaitUntil([&] { return port.InBufferCount() >= before + qsizetype(qstrlen(piece)); }));
    }
    SpinEventLoop(20);
    EXPECT_TRUE(received.isEmpty());
    holding = false;
    // A nested entry at B would still read C, D and E in the right order, so only maxDepth can
    // reveal it.
    onByte = [&](QChar c) {
        if (c == u'B')
            port.DeliverHeld();
    };
    port.DeliverHeld();
    // No event loop runs between the call and this check: DeliverHeld has to finish the delivery
    // before it returns.
    EXPECT_EQ(received, QByteArray("ABCDE"));
    EXPECT_EQ(maxDepth, 1);
}

TEST_F(SerialLink, ClosingInsideAHandlerStopsDeliveryAndDropsTheRest)
{
    onByte = [&](QChar c) {
        if (c == u'A') {
            // With B to F already queued, the close at C has three characters to drop. Without
            // this wait they might not have arrived yet.
            ASSERT_TRUE(WaitUntil([&] { return port.InBufferCount() >= 5; })); // all six are queued
        }
        if (c == u'C')
            port.Close();
    };
    port.Open();
    ASSERT_TRUE(pty.Write("ABCDEF"));
    ASSERT_TRUE(ReceiveCount(3));
    // Time for D, E or F to turn up if the close had not dropped them.
    SpinEventLoop(100);
    EXPECT_EQ(received, QByteArray("ABC"));
    EXPECT_FALSE(port.IsOpen());

    // The characters queued at the close are gone; a new opening starts afresh.
    onByte = nullptr;
    port.Open();
    ASSERT_TRUE(pty.Write("XY"));
    // Five counts the ABC from before the close.
    ASSERT_TRUE(ReceiveCount(5));
    EXPECT_EQ(received, QByteArray("ABCXY"));
}

TEST_F(SerialLink, NothingSentWhileThePortIsClosedArrivesLater)
{
    EXPECT_FALSE(pty.HasListener());
    // Write reports false when nobody has the line open, so a test can tell refused bytes from
    // lost ones.
    EXPECT_FALSE(pty.Write("stale"));

    port.Open();
    EXPECT_TRUE(pty.HasListener());
    ASSERT_TRUE(pty.Write("fresh"));
    ASSERT_TRUE(ReceiveCount(5));

    port.Close();
    // The other end may notice the close late; a write before that could still be accepted.
    ASSERT_TRUE(pty.WaitForNoListener(5000));
    EXPECT_FALSE(pty.Write("lost"));

    port.Open();
    ASSERT_TRUE(pty.Write("again"));
    ASSERT_TRUE(ReceiveCount(10));
    SpinEventLoop(50);
    // Neither "stale" nor "lost" may appear, at the front, between the two words or at the end.
    EXPECT_EQ(received, QByteArray("freshagain"));
}

TEST_F(SerialLink, DiscardBuffersDropsWhatWasNotRead)
{
    SerialPort quiet; // no handler reads: characters stay in the buffer
    quiet.SetDeviceFolder(folder.Path());
    quiet.SetPortNumber(1);
    int raised = 0;
    QObject::connect(&quiet, &SerialPort::OnComm, &quiet, [&] { ++raised; });
    quiet.Open();
    ASSERT_TRUE(pty.Write("abc"));
    // The three bytes may come in several pieces, so one signal does not prove that all are there;
    // the count does.
    ASSERT_TRUE(WaitUntil([&] { return raised >= 1 && quiet.InBufferCount() == 3; }));

    quiet.DiscardBuffers();
    EXPECT_EQ(quiet.InBufferCount(), 0);
    QChar c;
    EXPECT_FALSE(quiet.Input(c));

    // The number of signals so far depends on how the bytes were split, so the next arrival is
    // measured against it and not against a fixed number.
    const int raisedBefore = raised;
    ASSERT_TRUE(pty.Write("d"));
    ASSERT_TRUE(WaitUntil([&] { return raised > raisedBefore; })) << "an arrival is announced again";
    ASSERT_TRUE(quiet.Input(c));
    EXPECT_EQ(c, QChar(u'd'));
    EXPECT_EQ(quiet.InputCount(), 1) << "what was discarded was never handed out";
}

TEST(SerialPortDevice, AVanishedDeviceClosesThePortAndIsReportedOnce)
{
    TempFolder folder;
    // Held by pointer so that the test can destroy it while the port is open.
    auto pty = std::make_unique<PseudoTerminal>();
    pty->LinkAs(folder.File("COM1"));
    // Kept now, because the name is needed after the pseudo-terminal is gone. The port must report
    // this device and not the COM1 link.
    const QString device = pty->DeviceName();
    SerialPort port;
    port.SetDeviceFolder(folder.Path());
    QStringList failed;
    QStringList reasons;
    QObject::connect(&port, &SerialPort::DeviceError, &port, [&](const QString &lost, const QString &reason) {
        failed << lost;
        reasons << reason;
    });
    port.Open();
    ASSERT_TRUE(pty->Write("12"));

    pty.reset(); // the other end of the line goes away
    ASSERT_TRUE(WaitUntil([&] { return !failed.isEmpty(); }));
    // Time for a second report, which would make the count 2.
    SpinEventLoop(100);
    EXPECT_EQ(failed.size(), 1);
    EXPECT_FALSE(port.IsOpen());
    EXPECT_EQ(failed.front(), device);
    // The system's own words, without the program's.
    EXPECT_FALSE(reasons.front().isEmpty());
    EXPECT_FALSE(reasons.front().contains(device)) << reasons.front().toStdString();
}

TEST(SerialPortDevice, OpenFailuresNameTheDeviceAndTheReason)
{
    TempFolder folder;
    folder.Write("COM4", "not a device");
    QFile::link(folder.File("nothing-here"), folder.File("COM3"));
    QFile::link(folder.File("by-id-gone"), folder.File("COM5"));
    // COM5 leads to by-id-gone, which is itself a link to a missing name. The message must contain
    // the middle name, the one COM5 points at.
    QFile::link(folder.File("nothing-here"), folder.File("by-id-gone"));
    struct Case {
        int port;
        QString device;
        QString reason;
    };
    const Case cases[] = {
        {3, folder.File("nothing-here"), "not connected"}, // a link to a missing device
        {5, folder.File("by-id-gone"), "not connected"},   // a chain of links ending nowhere
        {200, "/dev/ttyS199", "does not exist"},           // no link: the numbered system port
        {4, folder.File("COM4"), "not a serial device"},
    };
    for (const Case &c : cases) {
        SerialPort port;
        port.SetDeviceFolder(folder.Path());
        port.SetPortNumber(c.port);
        try {
            port.Open();
            // Reached only if Open returned without throwing; the loop then goes on to the next
            // case.
            ADD_FAILURE() << "COM" << c.port << " opened";
        } catch (const Failure &failure) {
            EXPECT_TRUE(failure.Message().contains(c.device)) << failure.Message().toStdString();
            EXPECT_TRUE(failure.Message().contains(c.reason)) << failure.Message().toStdString();
            EXPECT_TRUE(failure.Message().contains(QString("COM%1").arg(c.port)));
        }
        EXPECT_FALSE(port.IsOpen());
    }
}

TEST(SerialPortDevice, ADeviceWithoutReadPermissionIsAFailureThatSaysWhy)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "permissions do not stop the superuser";
    TempFolder folder;
    PseudoTerminal pty;
    pty.LinkAs(folder.File("COM1"));
    // Mode 0 shuts out the owner too, so the open fails although this user made the
    // pseudo-terminal.
    ASSERT_EQ(chmod(QFile::encodeName(pty.DeviceName()).constData(), 0), 0);
    SerialPort port;
    port.SetDeviceFolder(folder.Path());
    try {
        port.Open();
        ADD_FAILURE() << "a device without permissions opened";
    } catch (const Failure &failure) {
        EXPECT_TRUE(failure.Message().contains(pty.DeviceName()));
        EXPECT_TRUE(failure.Message().contains("permission denied"));
        EXPECT_TRUE(failure.Message().contains("dialout"));
    }
}

TEST(SerialPortDevice, APortThatAnotherProgramHoldsIsReportedBusy)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "the superuser may open a port that another program holds";
    TempFolder folder;
    PseudoTerminal pty;
    pty.LinkAs(folder.File("COM1"));
    SerialPort holder;
    holder.SetDeviceFolder(folder.Path());
    holder.Open();
    SerialPort second;
    second.SetDeviceFolder(folder.Path());
    try {
        second.Open();
        ADD_FAILURE() << "a port held by another opened twice";
    } catch (const Failure &failure) {
        EXPECT_TRUE(failure.Message().contains(pty.DeviceName())) << failure.Message().toStdString();
        EXPECT_TRUE(failure.Message().contains("busy")) << failure.Message().toStdString();
    }
    // The refused second open must leave the first holder's port as it was.
    EXPECT_TRUE(holder.IsOpen());
}

TEST(SerialPortDevice, PortNumbersOutsideOneTo255AreRejected)
{
    SerialPort port;
    // The values just outside the range, and a negative one.
    for (int bad : {0, -1, 256})
        EXPECT_THROW(port.SetPortNumber(bad), Failure) << bad;
    // A refused number leaves the old one in place, which is 1 for a new port. Tests that never
    // set a number rely on this to reach COM1.
    EXPECT_EQ(port.PortNumber(), 1);
    port.SetPortNumber(255);
    EXPECT_EQ(port.PortNumber(), 255);
}

TEST(SerialPortDevice, ChangingThePortOfAnOpenPortIsAFailure)
{
    TempFolder folder;
    PseudoTerminal pty;
    pty.LinkAs(folder.File("COM1"));
    SerialPort port;
    port.SetDeviceFolder(folder.Path());
    port.Open();
    EXPECT_THROW(port.SetPortNumber(2), Failure);
    // Setting the number the port already has is no change, so it is accepted while open; 2 is
    // accepted only after the close.
    port.SetPortNumber(1);
    EXPECT_TRUE(port.IsOpen());
    port.Close();
    port.SetPortNumber(2);
    EXPECT_EQ(port.PortNumber(), 2);
}

TEST(ResolveComPortDevice, FollowsTheComLinkOrFallsBackToTheNumberedPort)
{
    TempFolder folder;
    QDir(folder.Path()).mkdir("dev");
    // An ordinary empty file will do, since resolving only follows names and does not ask for a
    // serial device.
    folder.Write("dev/real", "");
    QFile::link(folder.File("dev/real"), folder.File("dev/by-id"));
    QFile::link(folder.File("dev/by-id"), folder.File("COM2"));                            // a chain of links
    // Made with symlink so that the target stays relative as written; it counts from the folder of
    // the link, not from the working directory.
    ASSERT_EQ(symlink("dev/real", QFile::encodeName(folder.File("COM3")).constData()), 0); // relative
    QFile::link(folder.File("dev/gone"), folder.File("COM5"));                             // dangling
    folder.Write("COM6", "");                                                              // a plain file
    // The temporary folder may itself lie behind a link, so the expected path is made canonical as
    // well.
    const QString real = QFileInfo(folder.File("dev/real")).canonicalFilePath();

    EXPECT_EQ(ResolveComPortDevice(1, folder.Path()), "/dev/ttyS0");
    EXPECT_EQ(ResolveComPortDevice(4, folder.Path()), "/dev/ttyS3");
    EXPECT_EQ(ResolveComPortDevice(2, folder.Path()), real);
    EXPECT_EQ(ResolveComPortDevice(3, folder.Path()), real);
    // A dangling link gives the missing name it points at, not the numbered port; that fallback is
    // for a COM name that is not there at all, where COM4 becomes ttyS3.
    EXPECT_EQ(ResolveComPortDevice(5, folder.Path()), folder.File("dev/gone"));
    EXPECT_EQ(ResolveComPortDevice(6, folder.Path()), folder.File("COM6"));
    EXPECT_EQ(ResolveComPortDevice(0, folder.Path()), QString());
}

} // namespace
