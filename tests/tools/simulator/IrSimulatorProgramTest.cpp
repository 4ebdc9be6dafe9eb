// SPDX-License-Identifier: GPL-3.0-or-later
// The ir-simulator program end to end: it serves a COM1 link, transmits when
// the port opens, starts over on the next open and removes its link on exit;
// a link it did not make is left alone unless it is told to replace it.
#include <fcntl.h>
#include <sys/stat.h>
#include <ctime>

#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <gtest/gtest.h>

#include "platform/SerialPort.h"
#include "simulator/PseudoTerminal.h"
#include "simulator/ThermometerRecords.h"
#include "support/QtPrinting.h"
#include "support/TempFolder.h"
#include "support/WaitUntil.h"

namespace {

class IrSimulatorProgram : public ::testing::Test {
protected:
    void Start(const QStringList &arguments)
    {
        process.start(IR_SIMULATOR_PROGRAM, QStringList{"--link", folder.File("COM1")} + arguments);
        ASSERT_TRUE(process.waitForStarted(20000));
        // Served once the link leads to a live pseudo-terminal (any link that
        // was there before does not count).
        ASSERT_TRUE(WaitUntil(
            [&] {
                const QFileInfo link(folder.File("COM1"));
                return link.symLinkTarget().startsWith("/dev/pts/") && link.exists();
            },
            20000));
        port.SetDeviceFolder(folder.Path());
        QObject::connect(&port, &SerialPort::OnComm, &port, [this] {
            QChar c;
            while (port.Input(c))
                received += static_cast<char>(c.unicode());
        });
    }

    // Waits until the simulator has reported text count times in all.
    bool Reported(const QString &text, int count)
    {
        return WaitUntil(
            [&] {
                log += QString::fromLocal8Bit(process.readAllStandardError());
                return log.count(text) >= count;
            },
            30000);
    }

    // Waits until count records (BELs) have arrived since the last call.
    QList<QByteArray> Records(int count)
    {
        EXPECT_TRUE(WaitUntil([&] { return received.count(simulator::Bel) >= count; }, 30000));
        QList<QByteArray> records = received.split(simulator::Bel);
        records.removeLast(); // what follows the last BEL
        received.clear();
        return records;
    }

    void TearDown() override
    {
        port.Close();
        if (process.state() != QProcess::NotRunning) {
            process.terminate();
            EXPECT_TRUE(process.waitForFinished(20000));
            EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
            EXPECT_EQ(process.exitCode(), 0);
            const QFileInfo link(folder.File("COM1"));
            if (linkAfterExit.isEmpty())
                EXPECT_FALSE(link.isSymLink()) << "the link goes with the simulator";
            else
                EXPECT_EQ(link.symLinkTarget(), linkAfterExit) << "the link replaced is put back";
        }
    }

    // Runs the simulator to its end; its exit code and what it said.
    std::pair<int, QString> Run(const QStringList &arguments)
    {
        QProcess run;
        run.start(IR_SIMULATOR_PROGRAM, QStringList{"--link", folder.File("COM1")} + arguments);
        EXPECT_TRUE(run.waitForFinished(20000));
        return {run.exitCode(), QString::fromLocal8Bit(run.readAllStandardError())};
    }

    TempFolder folder;
    QProcess process;
    SerialPort port;
    QByteArray received;
    QString log;
    QString linkAfterExit; // where COM1 leads once the simulator is gone; empty: nowhere
};

TEST_F(IrSimulatorProgram, RealtimeSendsAParameterBlockThenReadingsOnEveryOpen)
{
    Start({"--mode", "realtime", "--interval", "1", "--speedup", "20"});
    for (int opening = 0; opening < 2; ++opening) {
        port.Open();
        const QList<QByteArray> records = Records(3);
        port.Close();
        // The next opening must be seen as a new one.
        ASSERT_TRUE(Reported("port closed", opening + 1)) << log.toStdString();
        ASSERT_GE(records.size(), 3);
        EXPECT_TRUE(records[0].startsWith("\v  DEG F\r\n  1 SEC\r\n")) << "opening " << opening;
        EXPECT_EQ(records[0].count('\n'), 11);
        EXPECT_TRUE(records[1].endsWith("  DEG F\r\n"));
        EXPECT_TRUE(records[2].endsWith("  DEG F\r\n"));
    }
}

TEST_F(IrSimulatorProgram, MemorySendsTheStoredReadingsWithAnEmptyLocation)
{
    Start({"--mode", "memory", "--records", "8", "--units", "C", "--speedup", "50"});
    port.Open();
    const QList<QByteArray> records = Records(8);
    ASSERT_EQ(records.size(), 8);
    EXPECT_TRUE(records[0].startsWith("   #  1  "));
    EXPECT_TRUE(records[0].endsWith(" DEG C\r\n"));
    EXPECT_TRUE(records[6].isEmpty()) << "location 7 is empty";
    EXPECT_TRUE(records[7].startsWith("   #  8  "));
}

TEST_F(IrSimulatorProgram, NeverReplacesAFileThatIsNotALink)
{
    folder.Write("COM1", "my notes");
    for (const QStringList &arguments : {QStringList{}, QStringList{"--replace"}}) {
        const auto [exitCode, said] = Run(arguments);
        EXPECT_EQ(exitCode, 1) << arguments.join(' ').toStdString();
        EXPECT_TRUE(said.contains("not a symbolic link")) << said.toStdString();
        EXPECT_EQ(folder.Read("COM1"), QByteArray("my notes"));
    }
}

TEST_F(IrSimulatorProgram, RefusesALinkItDidNotMakeNamingWhereItLeads)
{
    folder.Write("thermometer", "");
    simulator::PseudoTerminal otherSimulator;
    const QString targets[] = {
        folder.File("thermometer"),    // a device that is there
        "/dev/serial/by-id/unplugged", // a thermometer's link while it is unplugged
        otherSimulator.DeviceName(),   // a simulator already serving there
    };
    for (const QString &target : targets) {
        SCOPED_TRACE(target.toStdString());
        QFile::remove(folder.File("COM1"));
        ASSERT_TRUE(QFile::link(target, folder.File("COM1")));
        const auto [exitCode, said] = Run({});
        EXPECT_EQ(exitCode, 1);
        EXPECT_TRUE(said.contains(folder.File("COM1") + " already links to " + target)) << said.toStdString();
        EXPECT_TRUE(said.contains("--replace")) << said.toStdString();
        EXPECT_EQ(QFileInfo(folder.File("COM1")).symLinkTarget(), target);
    }
}

TEST_F(IrSimulatorProgram, ReplacesALinkWhenToldAndPutsItBackOnExit)
{
    folder.Write("thermometer", "");
    linkAfterExit = folder.File("thermometer");
    ASSERT_TRUE(QFile::link(linkAfterExit, folder.File("COM1")));
    Start({"--replace", "--speedup", "20"});
    port.Open();
    const QList<QByteArray> records = Records(1);
    ASSERT_FALSE(records.isEmpty());
    EXPECT_TRUE(records[0].startsWith("\v  DEG F\r\n")) << "served on the simulator's device";
}

TEST_F(IrSimulatorProgram, ReplacesAStaleLinkToAGonePseudoTerminal)
{
    // Far above the kernel's pseudo-terminal limit, so it is gone for sure.
    const QString gone = "/dev/pts/999999";
    ASSERT_FALSE(QFileInfo::exists(gone));
    ASSERT_TRUE(QFile::link(gone, folder.File("COM1")));
    Start({"--speedup", "20"});
    EXPECT_TRUE(Reported("replaced a stale link to " + gone, 1)) << log.toStdString();
    port.Open();
    EXPECT_FALSE(Records(1).isEmpty());
}

TEST_F(IrSimulatorProgram, ReplacesAStaleLinkWhoseNumberAnotherPseudoTerminalTook)
{
    // A link made before the pseudo-terminal it leads to was made for an
    // earlier one with that number, as after a killed simulator.
    simulator::PseudoTerminal later;
    ASSERT_TRUE(QFile::link(later.DeviceName(), folder.File("COM1")));
    const timespec anHourAgo[2] = {{time(nullptr) - 3600, 0}, {time(nullptr) - 3600, 0}};
    ASSERT_EQ(utimensat(AT_FDCWD, QFile::encodeName(folder.File("COM1")).constData(), anHourAgo, AT_SYMLINK_NOFOLLOW),
              0);
    Start({"--speedup", "20"});
    EXPECT_TRUE(Reported("replaced a stale link to " + later.DeviceName(), 1)) << log.toStdString();
    EXPECT_NE(QFileInfo(folder.File("COM1")).symLinkTarget(), later.DeviceName());
}

TEST_F(IrSimulatorProgram, PullsTheCableAfterTheRecordsAskedForAndPlugsItBackInAtTheSameName)
{
    Start({"--interval", "1", "--speedup", "20", "--unplug-after", "2", "--replug-after", "0.2", "--unplugs", "2"});
    QString devices;
    for (int plug = 0; plug < 2; ++plug) {
        SCOPED_TRACE(plug);
        QString failure;
        QObject::connect(&port, &SerialPort::DeviceError, &port, [&](const QString &reason) { failure = reason; });
        port.Open();
        devices += port.DeviceName() + " ";
        // The block comes with the first plugging in only: the session goes on.
        const QList<QByteArray> records = Records(plug == 0 ? 3 : 2);
        ASSERT_EQ(records.size(), plug == 0 ? 3 : 2);
        EXPECT_EQ(records.front().startsWith("\v"), plug == 0);
        ASSERT_TRUE(WaitUntil([&] { return !failure.isEmpty(); }, 20000)) << "the device fails when pulled";
        ASSERT_TRUE(Reported("cable pulled", plug + 1)) << log.toStdString();
        QObject::disconnect(&port, &SerialPort::DeviceError, &port, nullptr);
        ASSERT_TRUE(Reported("cable plugged back in", plug + 1)) << log.toStdString();
    }
    // Pulled twice and plugged back in twice: the third plug stays in and goes on.
    port.Open();
    EXPECT_GE(Records(3).size(), 3);
    EXPECT_EQ(log.count("cable pulled"), 2);
}

TEST_F(IrSimulatorProgram, ACableLeftUnpluggedLeavesNoLink)
{
    Start({"--interval", "1", "--speedup", "20", "--unplug-after", "1", "--replug-after", "never"});
    port.Open();
    Records(2);
    ASSERT_TRUE(Reported("left unplugged", 1)) << log.toStdString();
    EXPECT_FALSE(QFileInfo(folder.File("COM1")).isSymLink());
    SpinEventLoop(500);
    EXPECT_FALSE(QFileInfo(folder.File("COM1")).isSymLink());
}

} // namespace
