// SPDX-License-Identifier: GPL-3.0-or-later
// A sensing run whose disk fills up and is given room again: every reading in the log, and readings shown meanwhile.
#include <QFile>
#include <QLabel>

#include "LinkFixture.h"
#include "acquisition/ReadingLog.h"
#include "support/FillingDisk.h"
#include "support/NamedControls.h"
#include "support/WaitUntil.h"
#include "ui/MainReceiveLink.h"
#include "ui/frmMain.h"

namespace {

class FullDiskRunTest : public LinkFixture, public ::testing::WithParamInterface<FillingDisk::Kind> {
protected:
    void SetUp() override
    {
        LinkFixture::SetUp();
        disk = std::make_unique<FillingDisk>(GetParam(), folder->Path());
        // The log lives on the disk that fills; the program writes it by its usual name.
        if (disk->Ready()) {
            ASSERT_TRUE(QFile::link(disk->File(QStringLiteral("log.dat")), folder->File(ReadingLogFileName)));
        }
    }
    void TearDown() override
    {
        LinkFixture::TearDown();
        disk.reset();
    }

    // Sends the next count readings, numbered from next on, in pieces the terminal holds.
    void SendReadings(int count)
    {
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
    qint64 Kept() const { return window->ReceiveLink().Log.KeptLines(); }

    std::unique_ptr<FillingDisk> disk;
    int next = 100;
};

TEST_P(FullDiskRunTest, EveryReadingIsLoggedInOrderOnceThereIsRoomAndReadingsGoOnMeanwhile)
{
    if (!disk->Ready())
        GTEST_SKIP() << disk->Refusal().toStdString();
    int shownWhileBoxOpen = 0;
    boxes.WhileShown([&](const ShownMessageBox &box) {
        if (box.title != ReadingLogFailedTitle)
            return;
        // The box does not hold the run up: readings arrive, show and are kept.
        const qint64 kept = Kept();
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
    SendReadings(1);
    EXPECT_EQ(Kept(), 0);
    QByteArray expected = beforeFull;
    for (int n = firstAfter; n < next; ++n)
        expected += QByteArray::number(n) + "\t \r\n";
    EXPECT_EQ(LogBytes(), expected) << "every reading, in order, each line whole and once";
    window->mnuStop_Click();
    EXPECT_EQ(BoxesButTheSaveOffer(), 1) << "nothing is missing when the run stops";
}

INSTANTIATE_TEST_SUITE_P(Disks, FullDiskRunTest,
                         ::testing::Values(FillingDisk::Kind::SmallDisk, FillingDisk::Kind::SizeLimit),
                         [](const ::testing::TestParamInfo<FillingDisk::Kind> &info) {
                             return info.param == FillingDisk::Kind::SmallDisk ? "SmallDisk" : "SizeLimit";
                         });

} // namespace
