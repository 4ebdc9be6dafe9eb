// SPDX-License-Identifier: GPL-3.0-or-later
// A sensing run whose disk fills up and is given room again: every reading in the log, and readings shown meanwhile.
#include <algorithm>

#include <QFile>
#include <QLabel>

#include "LinkFixture.h"
#include "acquisition/ReadingLog.h"
#include "app/ShutDown.h"
#include "support/FillingDisk.h"
#include "support/NamedControls.h"
#include "support/WaitUntil.h"
#include "ui/MainReceiveLink.h"
#include "ui/frmMain.h"

namespace {

// Drives a sensing run over the serial link while the reading log sits on a disk the test can fill
// and empty. The fixture links the log's usual name to that disk and numbers the readings through
// next, so the exact bytes the log must hold can be rebuilt from the numbers. A test fills the
// disk to the log's present size, sends readings until the log reports kept lines, then makes
// room, starts a new run or ends the program, and compares log and boxes. Every test has to check
// Ready() first and skip itself if the disk cannot be used.
class FullDiskRunTest : public LinkFixture, public ::testing::WithParamInterface<FillingDisk::Kind> {
protected:
    void SetUp() override
    {
        LinkFixture::SetUp();
        disk = std::make_unique<FillingDisk>(GetParam(), folder->Path());
        // The log lives on the disk that fills; the program writes it by its usual name.
        if (disk->Ready()) {
            // QFile::link does not replace an existing name, so the link has to be in place before
            // a run creates the log.
            ASSERT_TRUE(QFile::link(disk->File(QStringLiteral("log.dat")), folder->File(ReadingLogFileName)));
        }
    }
    void TearDown() override
    {
        // The reverse of SetUp: the base fixture goes down while the disk behind the log still
        // exists, and the disk goes last.
        LinkFixture::TearDown();
        disk.reset();
    }

    // Sends the next count readings, numbered from next on, in pieces the terminal holds.
    void SendReadings(int count)
    {
        // Reading 100 goes out as 6 bytes, the digits plus CR, LF and BEL, so a piece is sent at
        // the 167th reading, when it reaches 1002 bytes. What is left over follows after the loop.
        QByteArray piece;
        for (int i = 0; i < count; ++i) {
            piece += QByteArray::number(next++) + "\r\n\a";
            if (piece.size() > 1000) {
                Send(piece);
                piece.clear();
            }
        }
        if (!piece.isEmpty())
            Send(piece);
    }
    // Lines the log holds unwritten. The number grows by one with each reading refused, and is 0
    // once the lines are written or, at the program's end, given up.
    qint64 Kept() const { return window->ReceiveLink().Log.KeptLines(); }
    // Fills the disk behind the log and sends readings until it keeps some.
    void FillUntilKept(qint64 logSize)
    {
        // At most 20 rounds of 100 readings, so a disk that never fills fails the check below
        // instead of looping for ever. ASSERT_GT leaves only this function, not the test, so the
        // tests check Kept() again themselves.
        disk->Fill(logSize);
        for (int round = 0; round < 20 && Kept() == 0; ++round)
            SendReadings(100);
        ASSERT_GT(Kept(), 0) << "the disk never filled";
        SendReadings(5);
    }
    // A run whose disk fills, stopped with readings still kept; returns the log
    // as it was before the disk filled.
    QByteArray StopWithReadingsKept()
    {
        StartSensing();
        Send(simulator::ParameterBlock(parameters));
        SendReadings(10);
        const QByteArray beforeFull = LogBytes();
        FillUntilKept(beforeFull.size());
        window->mnuStop_Click();
        Settle();
        return beforeFull;
    }
    // The log's lines of the readings numbered first to before next.
    QByteArray ReadingLines(int first) const
    {
        // With first 101 and next 103 this gives "101\t \r\n102\t \r\n"; with first equal to next
        // it is empty.
        QByteArray lines;
        for (int n = first; n < next; ++n)
            lines += QByteArray::number(n) + "\t \r\n";
        return lines;
    }
    // The boxes that count readings missing from the log.
    int NotLoggedBoxes() const
    {
        // Told apart by text, because the box shown when a write first fails has the title
        // ReadingLogFailedTitle too.
        const std::vector<ShownMessageBox> &shown = boxes.Shown();
        return static_cast<int>(std::count_if(shown.begin(), shown.end(), [](const ShownMessageBox &box) {
            return box.text.contains(QLatin1String(" READINGS COULD NOT BE LOGGED"));
        }));
    }

    std::unique_ptr<FillingDisk> disk;
    // Each reading has a number of its own, so a lost, doubled or misplaced one shows in the log's
    // bytes.
    int next = 100;
};

TEST_P(FullDiskRunTest, EveryReadingIsLoggedInOrderOnceThereIsRoomAndReadingsGoOnMeanwhile)
{
    if (!disk->Ready())
        GTEST_SKIP() << disk->Refusal().toStdString();
    // Stays 0 if the box never comes up, which the check after the run would show.
    int shownWhileBoxOpen = 0;
    boxes.WhileShown([&](const ShownMessageBox &box) {
        if (box.title != ReadingLogFailedTitle)
            return;
        // The box does not hold the run up: readings arrive, show and are kept.
        const qint64 kept = Kept();
        // The first of the three sent below: if it is 310, the last is 312, and that is what the
        // label must show.
        const int reading = next;
        SendReadings(3);
        EXPECT_EQ(ControlOf<QLabel>(window, "lblCurrentTemp")->text(), QString::number(reading + 2));
        EXPECT_EQ(Kept(), kept + 3);
        shownWhileBoxOpen = 3;
    });
    StartSensing();
    Send(simulator::ParameterBlock(parameters));
    SendReadings(10);
    const QByteArray beforeFull = LogBytes();
    // The ten readings before the disk filled are 100 to 109, so this is 110. Some later ones may
    // still have fitted, which is why the expected log counts on from here and not from the first
    // kept line.
    const int firstAfter = next;

    disk->Fill(beforeFull.size());
    for (int round = 0; round < 20 && Kept() == 0; ++round)
        SendReadings(100);
    ASSERT_GT(Kept(), 0) << "the disk never filled";
    SendReadings(50);
    Settle();
    ASSERT_EQ(Boxes(ReadingLogFailedTitle), 1) << "once for the whole time the disk is full";
    EXPECT_EQ(shownWhileBoxOpen, 3);
    const QString text = boxes.Last().text;
    EXPECT_TRUE(text.contains(QLatin1String("READINGS ARE KEPT AND WILL BE WRITTEN TO THE LOG AS SOON AS")))
        << text.toStdString();
    if (GetParam() == FillingDisk::Kind::SmallDisk) {
        EXPECT_TRUE(text.startsWith(QStringLiteral("THE DISK HOLDING ") + disk->File(QString()).chopped(1) +
                                    QStringLiteral(" IS FULL")))
            << text.toStdString();
    } else {
        EXPECT_TRUE(text.contains(QLatin1String(disk->Reason()))) << text.toStdString();
    }
    const QByteArray whileFull = LogBytes();
    EXPECT_TRUE(whileFull.endsWith("\r\n")) << "the log ends after a whole line";

    disk->MakeRoom();
    // Kept() is checked without waiting, so handling this one reading must also have written out
    // all the lines kept before it.
    SendReadings(1);
    EXPECT_EQ(Kept(), 0);
    QByteArray expected = beforeFull;
    for (int n = firstAfter; n < next; ++n)
        expected += QByteArray::number(n) + "\t \r\n";
    EXPECT_EQ(LogBytes(), expected) << "every reading, in order, each line whole and once";
    window->mnuStop_Click();
    // The one box is the disk-full one from before; a count of missing readings would make it two.
    EXPECT_EQ(BoxesButTheSaveOffer(), 1) << "nothing is missing when the run stops";
}

TEST_P(FullDiskRunTest, ReadingsStillKeptWhenTheRunStopsAreWrittenOnceThereIsRoom)
{
    if (!disk->Ready())
        GTEST_SKIP() << disk->Refusal().toStdString();
    // Worked out before the call, since StopWithReadingsKept sends ten readings ahead of filling
    // the disk and moves next on.
    const int firstAfter = next + 10;
    const QByteArray beforeFull = StopWithReadingsKept();
    ASSERT_GT(Kept(), 0) << "the run's readings stay kept after STOP";
    EXPECT_TRUE(window->ReceiveLink().Log.Retrying());
    EXPECT_EQ(NotLoggedBoxes(), 0) << "nothing is lost yet";

    disk->MakeRoom();
    // No reading arrives after STOP to set off a write, so it has to come from the log's own
    // retry, and the test waits for it.
    ASSERT_TRUE(WaitUntil([&] { return Kept() == 0; })) << "the retry wrote nothing after the run";
    EXPECT_EQ(LogBytes(), beforeFull + ReadingLines(firstAfter)) << "every reading, in order, each line whole and once";
    EXPECT_FALSE(window->ReceiveLink().Log.Retrying());
    Settle();
    EXPECT_EQ(NotLoggedBoxes(), 0);
}

TEST_P(FullDiskRunTest, ANewRunsLogBeginsWithTheReadingsTheLastRunStillKept)
{
    if (!disk->Ready())
        GTEST_SKIP() << disk->Refusal().toStdString();
    StopWithReadingsKept();
    const qint64 kept = Kept();
    ASSERT_GT(kept, 0);
    // The kept lines are the last ones sent: with next at 315 and 8 kept, the first is 307.
    const int firstKept = next - static_cast<int>(kept);
    const QByteArray keptLines = ReadingLines(firstKept);

    // The new run replaces the log while the disk is still full, then gets room.
    StartSensing();
    Send(simulator::ParameterBlock(parameters));
    disk->MakeRoom();
    const int firstOfNewRun = next;
    SendReadings(3);
    EXPECT_EQ(Kept(), 0);
    const QByteArray log = LogBytes();
    EXPECT_TRUE(log.startsWith(keptLines + BuildFileHeader(clock.Now()).toLatin1()))
        << "the last run's kept readings, then the new run's header: " << log.left(400).toStdString();
    EXPECT_TRUE(log.endsWith(ReadingLines(firstOfNewRun))) << log.right(400).toStdString();
    EXPECT_EQ(log.count(keptLines), 1) << "nothing twice";
    window->mnuStop_Click();
    Settle();
    EXPECT_EQ(NotLoggedBoxes(), 0);
}

TEST_P(FullDiskRunTest, ReadingsTheDiskStillRefusesAtTheProgramsEndAreCountedOnce)
{
    if (!disk->Ready())
        GTEST_SKIP() << disk->Refusal().toStdString();
    StopWithReadingsKept();
    const qint64 kept = Kept();
    ASSERT_GT(kept, 0);
    EXPECT_EQ(NotLoggedBoxes(), 0) << "not told while the readings may still be written";

    // An empty function stands in for the program's end, so the shutdown returns here and its
    // boxes can be checked.
    ShutDown::SetProgramEnd([] {});
    ShutDownProgram(ShutDown::FailureReport::MessageBox);
    Settle();
    ShutDown::SetProgramEnd(nullptr);
    ASSERT_EQ(NotLoggedBoxes(), 1) << "told once, at the end";
    // kept was read before the shutdown, because afterwards the log holds nothing.
    EXPECT_TRUE(boxes.Last().text.startsWith(QString::number(kept) + QLatin1String(" READINGS COULD NOT BE LOGGED")))
        << boxes.Last().text.toStdString();
    EXPECT_EQ(boxes.Last().title, ReadingLogFailedTitle);
    EXPECT_EQ(Kept(), 0);
    EXPECT_FALSE(window->ReceiveLink().Log.Retrying());
}

INSTANTIATE_TEST_SUITE_P(Disks, FullDiskRunTest,
                         ::testing::Values(FillingDisk::Kind::SmallDisk, FillingDisk::Kind::SizeLimit),
                         [](const ::testing::TestParamInfo<FillingDisk::Kind> &info) {
                             return info.param == FillingDisk::Kind::SmallDisk ? "SmallDisk" : "SizeLimit";
                         });

} // namespace
