// SPDX-License-Identifier: GPL-3.0-or-later
// What goes wrong on the line end to end: damaged records, boxes with data arriving, lost ports and logs.
#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include "LinkFixture.h"
#include "acquisition/LiveReadout.h"
#include "acquisition/ReadingLog.h"
#include "link/LinkMessages.h"
#include "link/WatchdogTimer.h"
#include "platform/Globals.h"
#include "platform/SerialPort.h"
#include "support/SmallDisk.h"
#include "support/NamedControls.h"
#include "support/WaitUntil.h"
#include "ui/MainReceiveLink.h"
#include "ui/frmAcquiredPoints.h"
#include "ui/frmMain.h"
#include "ui/frmSystStatus.h"

namespace {

using simulator::Units;

// The first ten lines of a block, each with its CR LF.
QByteArray TenBlockLines(const simulator::ParameterSet &parameters)
{
    QByteArray block;
    const QList<QByteArray> lines = simulator::ParameterBlockLines(parameters);
    for (int i = 0; i < 10; ++i)
        block += lines[i] + "\r\n";
    return block;
}

class LinkHardCasesTest : public LinkFixture {};

// Noise at full line speed, as a wrong baud rate gives: told once, bounded,
// and the readings on either side of it handled as ever.
TEST_F(LinkHardCasesTest, NoiseWithoutAnEndIsDroppedToldOnceAndTheReadingsAroundItKept)
{
    StartSensing();
    Send(simulator::ParameterBlock(parameters) + Reading("72"));
    QByteArray noise;
    for (int i = 0; noise.size() < 2 * ReceiveStateMachine::MaxRecordLength + 1000; ++i)
        noise += static_cast<char>(0x80 + i % 64);
    // In pieces the terminal's buffer holds, the program reading in between.
    for (qsizetype at = 0; at < noise.size(); at += 2048) {
        Send(noise.mid(at, 2048));
        ASSERT_LE(window->ReceiveLink().Receiver.ReceivedLine().size(), ReceiveStateMachine::MaxRecordLength);
    }
    Send("\a" + Reading("73"));
    EXPECT_EQ(Boxes(LinkMessages::UnrecognisedDataTitle), 1);
    EXPECT_EQ(boxes.Count(), 1);
    EXPECT_TRUE(Sensing());
    EXPECT_EQ(ControlOf<QLabel>(window, "lblCurrentTemp")->text(), QStringLiteral("73"));
    // The tail of the noise, shorter than the limit, is a record of its own, logged as every record is.
    const QByteArray log = LogBytes();
    EXPECT_TRUE(log.contains("\r\n72\t \r\n"));
    EXPECT_TRUE(log.endsWith("\r\n73\t \r\n"));
    EXPECT_LT(log.size(), 2 * ReceiveStateMachine::MaxRecordLength);
}

// A flood while a box is open, as a faulty adapter gives: what waits for
// the box is bounded, the loss told once, and the run goes on.
TEST_F(LinkHardCasesTest, AFloodWhileABoxIsOpenIsBoundedAndTheLossToldOnce)
{
    StartSensing();
    Send(simulator::ParameterBlock(parameters) + Reading("72"));
    qint64 flooded = 0;
    boxes.WhileShown([&](const ShownMessageBox &box) {
        if (box.title != LinkMessages::UnrecognisedDataTitle)
            return;
        // More than the port holds for a box, written while this one is open.
        const QByteArray chunk(16384, 'x');
        while (flooded < static_cast<qint64>(SerialPort::MaxHeldBytes) + 256 * 1024) {
            const qsizetype n = line->WriteSome(chunk);
            if (n > 0)
                flooded += n;
            SpinEventLoop(1);
        }
        SpinEventLoop(100);
    });
    const QByteArray overlong(ReceiveStateMachine::MaxRecordLength + 1, 'x');
    for (qsizetype at = 0; at < overlong.size(); at += 2048)
        Send(overlong.mid(at, 2048));
    ASSERT_TRUE(WaitUntil([this] { return Boxes(LinkMessages::DroppedWhileWaitingTitle) > 0; }, 60000));
    Send("\a" + Reading("73"));
    EXPECT_EQ(Boxes(LinkMessages::UnrecognisedDataTitle), 1);
    EXPECT_EQ(Boxes(LinkMessages::DroppedWhileWaitingTitle), 1);
    EXPECT_TRUE(Sensing());
    EXPECT_EQ(ControlOf<QLabel>(window, "lblCurrentTemp")->text(), QStringLiteral("73"));
}

// A block whose reading line is too short to split still completes: its
// lines are shown and logged, and the reading after it is a reading.
TEST_F(LinkHardCasesTest, ABlockWithAShortReadingLineDoesNotSwallowTheReadings)
{
    StartSensing();
    Send(TenBlockLines(parameters) + "  72\r\n\r\a" + Reading("73") + Reading("74"));
    EXPECT_EQ(ParameterCaption(2), QStringLiteral("5"));
    EXPECT_EQ(ParameterCaption(9), QStringLiteral("50"));
    EXPECT_EQ(ControlOf<QLabel>(window, "lblCurrentTemp")->text(), QStringLiteral("74"));
    EXPECT_TRUE(LogBytes().endsWith("  LAL 50.0\r\t\r\n73\t \r\n74\t \r\n"));
    EXPECT_EQ(boxes.Count(), 0);
}

TEST_F(LinkHardCasesTest, ABlockWithoutAnEleventhLineDoesNotSwallowTheReadings)
{
    StartSensing();
    Send(TenBlockLines(parameters) + "\r\a" + Reading("73"));
    EXPECT_EQ(ControlOf<QLabel>(window, "lblCurrentTemp")->text(), QStringLiteral("73"));
    EXPECT_TRUE(LogBytes().endsWith("  LAL 50.0\r\t\r\n73\t \r\n"));
}

TEST_F(LinkHardCasesTest, AMemoryRecordEndingInOneBlankKeepsItAndTheNextRecordApart)
{
    StartReceivingDownload();
    Send(QByteArray("   #  1  75.0 DEG F \a") + simulator::StoredRecord(2, 70.0, Units::Fahrenheit));
    EXPECT_EQ(AcquiredPointsWindow().DataPointsText(), QStringLiteral("\r\n\t#\r\n\t1\r\n\t75.0 DEG F \r\n"
                                                                      "\r\n\t#\r\n\t2\r\n\t70.0 DEG F\r\n\t\r\n"));
    EXPECT_EQ(boxes.Count(), 0);
}

TEST_F(LinkHardCasesTest, AReadingBeyondSixteenBitsIsNotValidAndTheNextOneIs)
{
    StartSensing();
    Send(simulator::ParameterBlock(parameters) + Reading("40000") + Reading("72"));
    EXPECT_EQ(ControlOf<QLabel>(window, "lblCurrentTemp")->text(), QStringLiteral("72"));
    EXPECT_TRUE(LogBytes().endsWith("40000\t \r\n72\t \r\n"));
}

// A box of the receiving side runs the event loop; what arrives meanwhile is
// handled after it, in order, and the watchdog keeps quiet while it is open.
TEST_F(LinkHardCasesTest, DataArrivingWhileABoxIsOpenWaitsAndKeepsItsOrder)
{
    StartSensing();
    QStringList shownWhileBoxOpen;
    boxes.WhileShown([&](const ShownMessageBox &box) {
        if (box.title != IntervalUnknownTitle)
            return;
        line->Write(Reading("73") + Reading("74"));
        clock.AdvanceSeconds(5000);
        SpinEventLoop(150);
        shownWhileBoxOpen << ControlOf<QLabel>(window, "lblCurrentTemp")->text();
        EXPECT_TRUE(window->ReceiveLink().Receiver.Busy());
    });
    Send(Reading("72"));
    ASSERT_TRUE(
        WaitUntil([this] { return ControlOf<QLabel>(window, "lblCurrentTemp")->text() == QStringLiteral("74"); }));
    EXPECT_EQ(shownWhileBoxOpen, QStringList{QStringLiteral("72")});
    EXPECT_EQ(boxes.Count(), 1);
    EXPECT_EQ(Boxes(LinkMessages::SilenceTitle), 0);
    EXPECT_TRUE(Sensing());
}

TEST_F(LinkHardCasesTest, TheBlankLinesBoxWithDataArrivingStopsOnce)
{
    StartSensing();
    Send(simulator::ParameterBlock(parameters));
    boxes.WhileShown([&](const ShownMessageBox &box) {
        if (box.title != LinkMessages::BlankLinesTitle)
            return;
        line->Write(QByteArray(6, '\a') + Reading("73"));
        clock.AdvanceSeconds(100);
        SpinEventLoop(150);
    });
    Send(QByteArray(6, '\a'));
    Settle();
    EXPECT_EQ(BoxesButTheSaveOffer(), 1);
    EXPECT_FALSE(Sensing());
    EXPECT_NE(ControlOf<QLabel>(window, "lblCurrentTemp")->text(), QStringLiteral("73"));
}

TEST_F(LinkHardCasesTest, APortThatWillNotOpenIsReportedAndSensingReturnsToIdle)
{
    line->RemoveLink();
    const QString missing = folder->File(QStringLiteral("unplugged"));
    ASSERT_TRUE(QFile::link(missing, folder->File(QStringLiteral("COM1"))));
    // A real box runs the event loop, and the watchdog is already on.
    Globals::LastReceptionTime = 0;
    boxes.WhileShown([](const ShownMessageBox &) { SpinEventLoop(50); });
    ItemOf(window, "mnuSenseTemperature")->trigger();
    ASSERT_EQ(Boxes(LinkMessages::PortOpenFailedTitle), 1);
    EXPECT_TRUE(boxes.Last().text.contains(missing)) << qPrintable(boxes.Last().text);
    EXPECT_TRUE(boxes.Last().text.contains(QStringLiteral("not connected"))) << qPrintable(boxes.Last().text);
    EXPECT_FALSE(Sensing());
    EXPECT_FALSE(ControlOf<WatchdogTimer>(window, "tmrCheckTransmission")->IsActive());
    EXPECT_FALSE(Globals::SystemStatusWindowOpen);
    EXPECT_TRUE(ItemOf(window, "mnuDownloadData")->isEnabled());
    EXPECT_FALSE(window->ReceiveLink().Log.IsOpen());
    AdvanceClock(5000);
    EXPECT_EQ(boxes.Count(), 1);
}

TEST_F(LinkHardCasesTest, APortThatWillNotOpenLeavesTheDownloadNotReceiving)
{
    line->RemoveLink();
    ASSERT_TRUE(QFile::link(folder->File(QStringLiteral("unplugged")), folder->File(QStringLiteral("COM1"))));
    ItemOf(window, "mnuDownloadData")->trigger();
    frmAcquiredPoints &points = AcquiredPointsWindow();
    ControlOf<QPushButton>(&points, "cmdStartDownload")->click();
    ASSERT_EQ(Boxes(LinkMessages::PortOpenFailedTitle), 1);
    EXPECT_FALSE(points.Receiving());
    EXPECT_EQ(ControlOf<QLabel>(&points, "lblAcquiredPoints")->text(), QStringLiteral("STORED DATA POINTS..."));
    EXPECT_TRUE(ControlOf<QPushButton>(&points, "cmdClearAcqPts")->isEnabled());
    EXPECT_FALSE(ControlOf<WatchdogTimer>(window, "tmrCheckTransmission")->IsActive());
    EXPECT_TRUE(ItemOf(window, "mnuDownloadData")->isChecked());
}

TEST_F(LinkHardCasesTest, APortLostDuringARunEndsItWithOneMessage)
{
    StartSensing();
    Send(simulator::ParameterBlock(parameters) + Reading("72"));
    boxes.WhileShown([this](const ShownMessageBox &) {
        clock.AdvanceSeconds(60);
        SpinEventLoop(50);
    });
    line.reset();
    ASSERT_TRUE(WaitUntil([this] { return !Sensing(); }));
    Settle();
    ASSERT_EQ(Boxes(LinkMessages::DeviceLostTitle), 1);
    EXPECT_TRUE(LastBoxButTheSaveOffer().text.startsWith(QStringLiteral("THE THERMOMETER'S DEVICE ")));
    EXPECT_TRUE(LastBoxButTheSaveOffer().text.contains(QStringLiteral("\r\nDATA LOGGING HAS BEEN HALTED.\r\n")));
    EXPECT_FALSE(ControlOf<SerialPort>(window, "IR_Comm")->IsOpen());
    EXPECT_FALSE(window->ReceiveLink().Log.IsOpen());
    EXPECT_EQ(BoxesButTheSaveOffer(), 1);
}

TEST_F(LinkHardCasesTest, ALogThatCannotBeCreatedIsReportedOnceAndReadingsAreStillShown)
{
    ASSERT_TRUE(QDir(folder->Path()).mkdir(ReadingLogFileName));
    Globals::LastReceptionTime = 0;
    boxes.WhileShown([](const ShownMessageBox &) { SpinEventLoop(50); });
    StartSensing();
    // Shown once the command has started the run, not inside it.
    ASSERT_TRUE(WaitUntil([this] { return Boxes(ReadingLogFailedTitle) == 1; }));
    EXPECT_TRUE(boxes.Last().text.contains(folder->File(ReadingLogFileName)));
    Send(simulator::ParameterBlock(parameters) + Reading("72") + Reading("73"));
    EXPECT_EQ(ControlOf<QLabel>(window, "lblCurrentTemp")->text(), QStringLiteral("73"));
    EXPECT_EQ(ParameterCaption(2), QStringLiteral("5"));
    EXPECT_EQ(boxes.Count(), 1);
    EXPECT_TRUE(Sensing());
}

TEST_F(LinkHardCasesTest, AFullDiskIsReportedOnceAndReadingsAreStillShown)
{
    SmallDisk disk(folder->Path());
    if (!disk.Mounted())
        GTEST_SKIP() << disk.Refusal().toStdString();
    disk.Fill();
    ASSERT_TRUE(QFile::link(disk.File(ReadingLogFileName), folder->File(ReadingLogFileName)));
    StartSensing();
    Send(simulator::ParameterBlock(parameters) + Reading("72") + Reading("73"));
    EXPECT_EQ(Boxes(ReadingLogFailedTitle), 1);
    EXPECT_EQ(ControlOf<QLabel>(window, "lblCurrentTemp")->text(), QStringLiteral("73"));
    EXPECT_TRUE(Sensing());
}

TEST_F(LinkHardCasesTest, NoiseOnTheLineNeverStopsSensingUnasked)
{
    StartSensing();
    Send(simulator::ParameterBlock(parameters));
    QByteArray noise;
    for (int i = 0; i < 4096; ++i) {
        const char c = char((i * 131 + 17) % 256);
        // Leave out what is a halt by design: "#", and BEL runs.
        noise += (c == '#' || c == '\a') ? 'x' : c;
    }
    Send(noise + "\a" + QByteArray(1, '\0') + "\xff\xfe\a" + Reading("72"));
    EXPECT_TRUE(Sensing());
    EXPECT_EQ(ControlOf<QLabel>(window, "lblCurrentTemp")->text(), QStringLiteral("72"));
    EXPECT_EQ(boxes.Count(), 0);
}

} // namespace
