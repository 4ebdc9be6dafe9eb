// SPDX-License-Identifier: GPL-3.0-or-later
// The timestamped journal of sensing runs, the thermometer's bytes coming through the serial port.
#include <string>

#include <QAction>

#include "LinkFixture.h"
#include "../publish/LocalZone.h"
#include "acquisition/ReadingLog.h"
#include "publish/Journal.h"
#include "publish/JournalRows.h"
#include "settings/ProgramOptions.h"
#include "support/FileSizeLimit.h"
#include "support/NamedControls.h"
#include "ui/frmMain.h"

namespace {

// Checks the journal file byte by byte after readings, menu commands and clock steps have gone
// through a whole sensing run. The fixture switches the journal on and pins the time zone, and the
// test clock supplies the times, so every expected row can be written out in full. Two tests cap
// the size of files to make journal and reading log fail together, then lift the cap and check in
// which order the held rows come out.
class JournalEndToEndTest : public LinkFixture {
protected:
    void SetUp() override
    {
        LinkFixture::SetUp();
        ASSERT_TRUE(ProgramOptions::SetJournal(true));
    }
    void TearDown() override
    {
        LinkFixture::TearDown();
        // The options are reached through static calls and outlive the fixture, so they are loaded
        // afresh for whatever test comes next.
        ProgramOptions::Load();
    }

    // As a standard string, so that a failure shows the rows as text.
    std::string Journal(const QDate &day) const { return folder->Read(JournalRows::FileName(day)).toStdString(); }

    // Berlin is one hour ahead of UTC in early March, hence the +01:00 in the rows whatever zone
    // the machine is in.
    LocalZone zone{"Europe/Berlin"};
};

const std::string Header = "time,value,unit,alarm,event\r\n";

TEST_F(JournalEndToEndTest, EveryReadingAndEventHasARowInTheDaysFile)
{
    clock.Set(QDateTime(QDate(2026, 3, 4), QTime(23, 59, 58, 250)));
    StartSensing();
    // ERR is no value and gets no row, while 101 is marked high and, further down, 49 low.
    Send(simulator::ParameterBlock(parameters) + Reading("72") + Reading("ERR") + Reading("101"));
    // From 23:59:58.250 two seconds lead to 00:00:00.250 on the next day, so 49 and the stop
    // belong in the second file.
    clock.AdvanceSeconds(2);
    Send(Reading("49"));
    ItemOf(window, "mnuStop")->trigger();

    // The readings after midnight go to the next day's file, with its own header.
    EXPECT_EQ(Journal(QDate(2026, 3, 4)), Header + "2026-03-04T23:59:58.250+01:00,,,,sensing started\r\n"
                                                   "2026-03-04T23:59:58.250+01:00,72,DEG F,none,\r\n"
                                                   "2026-03-04T23:59:58.250+01:00,101,DEG F,high,\r\n");
    EXPECT_EQ(Journal(QDate(2026, 3, 5)), Header + "2026-03-05T00:00:00.250+01:00,49,DEG F,low,\r\n"
                                                   "2026-03-05T00:00:00.250+01:00,,,,sensing stopped\r\n");
}

TEST_F(JournalEndToEndTest, AWatchdogHaltIsMarked)
{
    StartSensing();
    Send(simulator::ParameterBlock(parameters) + Reading("72"));
    // Eight seconds with no reading trip the watchdog. It writes its own row before the one for
    // the stop, both at 10:00:08.
    AdvanceClock(8);
    ASSERT_FALSE(Sensing());
    EXPECT_EQ(Journal(clock.Now().date()), Header + "2026-03-04T10:00:00.000+01:00,,,,sensing started\r\n"
                                                    "2026-03-04T10:00:00.000+01:00,72,DEG F,none,\r\n"
                                                    "2026-03-04T10:00:08.000+01:00,,,,watchdog halt\r\n"
                                                    "2026-03-04T10:00:08.000+01:00,,,,sensing stopped\r\n");
}

TEST_F(JournalEndToEndTest, RowsAFullDiskRefusedAreWrittenInOrderOnceItTakesThemAgain)
{
    StartSensing();
    Send(simulator::ParameterBlock(parameters) + Reading("72"));
    const std::string before = Journal(clock.Now().date());
    // The size limit below holds for every file the process writes. Set to the journal's size, it
    // stops the log as well only if the log is already longer.
    ASSERT_LT(before.size(), static_cast<size_t>(LogBytes().size()));
    {
        // The journal and the reading log are both full.
        FileSizeLimit full(static_cast<rlim_t>(before.size()));
        Send(Reading("101") + Reading("73"));
        EXPECT_EQ(Journal(clock.Now().date()), before);
        EXPECT_EQ(Boxes(JournalFailedTitle), 1);
        EXPECT_EQ(Boxes(ReadingLogFailedTitle), 1);
        EXPECT_TRUE(Sensing());
    }
    // The limit ended with the block above, so this reading brings out the held rows ahead of its
    // own. The log's failure comes before 101, the reading that met it.
    Send(Reading("74"));
    EXPECT_EQ(Journal(clock.Now().date()), before + "2026-03-04T10:00:00.000+01:00,,,,log write failed\r\n"
                                                    "2026-03-04T10:00:00.000+01:00,101,DEG F,high,\r\n"
                                                    "2026-03-04T10:00:00.000+01:00,73,DEG F,none,\r\n"
                                                    "2026-03-04T10:00:00.000+01:00,74,DEG F,none,\r\n");
    EXPECT_EQ(Boxes(JournalFailedTitle), 1);
}

TEST_F(JournalEndToEndTest, ReadingsTheLogCouldNotKeepAreCountedOnceItTakesLinesAgain)
{
    StartSensing();
    Send(simulator::ParameterBlock(parameters) + Reading("72"));
    const std::string before = Journal(clock.Now().date());
    ASSERT_LT(before.size(), static_cast<size_t>(LogBytes().size()));
    // Room for one kept line of the log: "101\t \r\n".
    window->ReceiveLink().Log.LimitKept(7);
    {
        FileSizeLimit full(static_cast<rlim_t>(before.size()));
        Send(Reading("101") + Reading("73"));
        // "101\t \r\n" is 7 bytes and uses up the whole allowance, so 73 finds no room and is the
        // one reading missing.
        EXPECT_EQ(window->ReceiveLink().Log.KeptLines(), 1);
    }
    Send(Reading("74"));
    // The journal still has a row for 73, since only the log lost it. The count follows once the
    // log takes lines again, just ahead of 74.
    EXPECT_EQ(Journal(clock.Now().date()), before + "2026-03-04T10:00:00.000+01:00,,,,log write failed\r\n"
                                                    "2026-03-04T10:00:00.000+01:00,101,DEG F,high,\r\n"
                                                    "2026-03-04T10:00:00.000+01:00,73,DEG F,none,\r\n"
                                                    "2026-03-04T10:00:00.000+01:00,,,,readings not logged: 1\r\n"
                                                    "2026-03-04T10:00:00.000+01:00,74,DEG F,none,\r\n");
    EXPECT_TRUE(LogBytes().endsWith("101\t \r\n74\t \r\n")) << LogBytes().toStdString();
    EXPECT_EQ(Boxes(ReadingLogFailedTitle), 2) << "the failed write, then the missing reading";
}

TEST_F(JournalEndToEndTest, SwitchedOffItWritesNoMoreRows)
{
    StartSensing();
    Send(simulator::ParameterBlock(parameters) + Reading("72"));
    // Switched off in mid-run: the rows already written stay, and 73 adds none.
    ASSERT_TRUE(ProgramOptions::SetJournal(false));
    Send(Reading("73"));
    EXPECT_EQ(Journal(clock.Now().date()), Header + "2026-03-04T10:00:00.000+01:00,,,,sensing started\r\n"
                                                    "2026-03-04T10:00:00.000+01:00,72,DEG F,none,\r\n");
}

} // namespace
