// SPDX-License-Identifier: GPL-3.0-or-later
// The ir-simulator program end to end: it serves a COM1 link, transmits when
// the port opens, starts over on the next open and removes its link on exit.
#include <QFileInfo>
#include <QProcess>

#include <gtest/gtest.h>

#include "platform/SerialPort.h"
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
        ASSERT_TRUE(WaitUntil([&] { return QFileInfo(folder.File("COM1")).isSymLink(); }, 20000));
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
            EXPECT_FALSE(QFileInfo(folder.File("COM1")).isSymLink()) << "the link goes with the simulator";
        }
    }

    TempFolder folder;
    QProcess process;
    SerialPort port;
    QByteArray received;
    QString log;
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

TEST_F(IrSimulatorProgram, RefusesToReplaceAFileThatIsNotALink)
{
    folder.Write("COM1", "my notes");
    process.start(IR_SIMULATOR_PROGRAM, {"--link", folder.File("COM1")});
    ASSERT_TRUE(process.waitForFinished(20000));
    EXPECT_NE(process.exitCode(), 0);
    EXPECT_TRUE(QString::fromLocal8Bit(process.readAllStandardError()).contains("not a symbolic link"));
    EXPECT_EQ(folder.Read("COM1"), QByteArray("my notes"));
}

} // namespace
