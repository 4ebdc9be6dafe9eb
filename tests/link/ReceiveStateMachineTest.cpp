// SPDX-License-Identifier: GPL-3.0-or-later
// The receiving side record by record: kinds, halts, download display and hard cases.
#include "link/ReceiveStateMachine.h"

#include <gtest/gtest.h>

#include "RecordingReceiveHost.h"
#include "ThermometerRecords.h"
#include "link/LinkMessages.h"

namespace {

// The character that ends each record. It is a QString and not a QChar so that it can be joined to
// literals and repeated to make runs of empty records.
const QString BEL(QChar(7));

class ReceiveStateMachineTest : public ::testing::Test {
protected:
    // The host and the machine refer to each other. The machine takes the host by reference, so
    // host must stay declared before it. The pointer back is set in the body, once the machine
    // exists.
    ReceiveStateMachineTest() : machine(host) { host.machine = &machine; }

    // Gives the rest of each matching call, in call order. Keep the colon in the prefix: "Bar:"
    // finds "Bar:72" but not "BarClear". A call without an argument, such as "CheckInterval",
    // yields an empty string, so the list's size still counts the calls.
    QStringList CallsStartingWith(const QString &prefix) const
    {
        QStringList found;
        for (const QString &call : host.calls)
            if (call.startsWith(prefix))
                found << call.mid(prefix.size());
        return found;
    }

    RecordingReceiveHost host;
    ReceiveStateMachine machine;
};

TEST_F(ReceiveStateMachineTest, ALiveReadingWithCrLfIsValidAndLogged)
{
    host.StartSensing();
    host.Feed(QStringLiteral("72\r\n") + BEL);
    // The whole list is compared, so the order counts and an extra call fails the test. CR and LF
    // before the BEL become two blanks, and the log text turns the first of them into a tab: "72",
    // tab, blank.
    EXPECT_EQ(host.calls, (QStringList{QStringLiteral("Bar:72"), QStringLiteral("LogReading:72\t "),
                                       QStringLiteral("Readout:72"), QStringLiteral("CheckInterval")}));
    EXPECT_TRUE(machine.ReceivedLine().isEmpty());
    // The characters 7, 2, CR, LF and BEL each count as one reception, whether or not they end a
    // record.
    EXPECT_EQ(host.receptions, 5);
}

// The bar and the readout get the whole number, 98.6 becoming 99, while the log keeps the text as
// received with tabs put in after the number and after "DEG".
TEST_F(ReceiveStateMachineTest, AReadingWithUnitsRoundsToEven)
{
    host.StartSensing();
    host.Feed(QStringLiteral("  98.6  DEG F\r\n") + BEL);
    EXPECT_EQ(CallsStartingWith(QStringLiteral("Bar:")), QStringList{QStringLiteral("99")});
    EXPECT_EQ(CallsStartingWith(QStringLiteral("LogReading:")), QStringList{QStringLiteral("  98.6\t DEG\tF  ")});
    EXPECT_EQ(CallsStartingWith(QStringLiteral("Readout:")), QStringList{QStringLiteral("99")});
}

// Without a valid number there is no "Readout:" call, but the interval is still checked as it is
// after a good reading.
TEST_F(ReceiveStateMachineTest, AnInvalidReadingClearsTheBarAndIsStillLogged)
{
    host.StartSensing();
    host.Feed(QStringLiteral("ERR") + BEL);
    EXPECT_EQ(host.calls, (QStringList{QStringLiteral("BarClear"), QStringLiteral("LogReading:ERR"),
                                       QStringLiteral("CheckInterval")}));
}

// The plotting mode governs the readout alone; the bar follows the reading either way.
TEST_F(ReceiveStateMachineTest, NoReadoutWithoutAPlottingMode)
{
    host.plotting = false;
    host.StartSensing();
    host.Feed(QStringLiteral("72\r\n") + BEL);
    EXPECT_TRUE(CallsStartingWith(QStringLiteral("Readout:")).isEmpty());
    EXPECT_EQ(CallsStartingWith(QStringLiteral("Bar:")), QStringList{QStringLiteral("72")});
}

TEST_F(ReceiveStateMachineTest, TheFirstCharacterClosesTheStatusWindowWhileSensing)
{
    host.statusWindowOpen = true;
    host.StartSensing();
    // No BEL follows, so the window closes on the character itself and not on a finished record.
    // The character is kept as the start of the record.
    host.Feed(QStringLiteral("7"));
    EXPECT_EQ(host.calls, QStringList{QStringLiteral("CloseStatusWindow")});
    EXPECT_EQ(machine.ReceivedLine(), QStringLiteral("7"));
}

TEST_F(ReceiveStateMachineTest, AnEventWithoutACharacterOnlyRenewsTheStamp)
{
    host.StartSensing();
    // The event counts as a reception, which shows the link is alive, but adds nothing to the
    // record and makes no other call on the host.
    machine.HandleEvent(std::nullopt);
    EXPECT_EQ(host.receptions, 1);
    EXPECT_TRUE(host.calls.isEmpty());
    EXPECT_TRUE(machine.ReceivedLine().isEmpty());
}

TEST_F(ReceiveStateMachineTest, AParameterBlockKeepsItsLineBreaksAndIsNotLoggedAsAReading)
{
    host.StartSensing();
    host.Feed(TestRecords::FullParameterBlock());
    // All eleven lines are in, yet the block stays open until the BEL. The text is held unchanged,
    // with its CR LF pairs, because the lines are later split at each LF.
    EXPECT_TRUE(machine.InParameterBlock());
    EXPECT_EQ(machine.ReceivedLine(), TestRecords::FullParameterBlock());
    host.Feed(BEL);
    EXPECT_FALSE(machine.InParameterBlock());
    // Lines count from 0, so this is the second one. The LF is used up by the split and the CR
    // stays on the line.
    EXPECT_EQ(host.lines[1], QStringLiteral("  INT    5 SEC\r"));
    EXPECT_TRUE(CallsStartingWith(QStringLiteral("LogReading:")).isEmpty());
    EXPECT_EQ(CallsStartingWith(QStringLiteral("LogLine:")).size(), 11);
    // The plotted value comes from the block's last line, "   72.0   DEG F". The block as a whole
    // is no valid reading, which is why the bar is cleared first.
    EXPECT_EQ(CallsStartingWith(QStringLiteral("Plot:")), QStringList{QStringLiteral("72")});
    EXPECT_EQ(host.calls.first(), QStringLiteral("BarClear"));
    EXPECT_EQ(host.calls.last(), QStringLiteral("CheckInterval"));
}

// The vertical tab switches the treatment of CR and LF. The pair before it turns into two blanks,
// and the pair after it is kept as it came.
TEST_F(ReceiveStateMachineTest, LineBreaksBeforeTheVerticalTabBecomeBlanks)
{
    host.StartSensing();
    host.Feed(QStringLiteral("\r\n\x0b\r\n"));
    EXPECT_EQ(machine.ReceivedLine(), QStringLiteral("  \x0b\r\n"));
}

// Six empty records halt; five do not; a record between them starts over.
TEST_F(ReceiveStateMachineTest, EmptyRecordsHaltAtTheSixthInARow)
{
    host.StartSensing();
    host.Feed(BEL.repeated(5));
    EXPECT_TRUE(host.haltTitles.isEmpty());
    // The reading between the two runs sets the count back. Ten empty records have come by the end
    // of this line, but never more than five in a row, so nothing halts.
    host.Feed(QStringLiteral("72  ") + BEL + BEL.repeated(5));
    EXPECT_TRUE(host.haltTitles.isEmpty());
    host.Feed(BEL);
    EXPECT_EQ(host.haltTitles, QStringList{LinkMessages::BlankLinesTitle});
    EXPECT_EQ(host.stops, 1);
    // The halt itself clears the count, so a later run does not begin with six already counted.
    EXPECT_EQ(machine.BlankLineCount(), 0);
    EXPECT_FALSE(machine.CountingBlankLines());
    // The box comes first, with the port still open; STOP closes it.
    const qsizetype box = host.calls.indexOf(QStringLiteral("Message:") + LinkMessages::BlankLinesTitle);
    EXPECT_EQ(host.calls.at(box + 1), QStringLiteral("Stop"));
    EXPECT_FALSE(host.calls.contains(QStringLiteral("ClosePort")));
}

TEST_F(ReceiveStateMachineTest, AStoredRecordWhileSensingClosesThePortAndHalts)
{
    host.StartSensing();
    host.Feed(QStringLiteral("   #  12  75 DEG F\r\n") + BEL);
    // Here the port is closed before the box is shown, unlike the halt for empty records. The "#"
    // is noticed before the record is treated as a reading, so there is no bar or log call.
    EXPECT_EQ(host.calls, (QStringList{QStringLiteral("ClosePort"),
                                       QStringLiteral("Message:") + LinkMessages::StoredWhileSensingTitle,
                                       QStringLiteral("Stop")}));
    EXPECT_TRUE(machine.ReceivedLine().isEmpty());
}

TEST_F(ReceiveStateMachineTest, ALiveRecordWhileDownloadingClosesThePortAndHalts)
{
    host.StartReceivingDownload();
    host.Feed(QStringLiteral("72\r\n") + BEL);
    // The same order as for a stored record while sensing. The offending reading is not added to
    // the download display either.
    EXPECT_EQ(host.calls, (QStringList{QStringLiteral("ClosePort"),
                                       QStringLiteral("Message:") + LinkMessages::LiveWhileDownloadingTitle,
                                       QStringLiteral("Stop")}));
    EXPECT_TRUE(host.downloadText.isEmpty());
}

TEST_F(ReceiveStateMachineTest, ADownloadShowsMemoryAndEmptyLocations)
{
    host.StartReceivingDownload();
    // Four records are sent: location 1, an empty one, one holding only CR LF, and location 3. The
    // third arrives as two blanks, so it is neither an empty location nor a live reading that
    // halts; with no "#" to format it shows as two bare line breaks. The CR LF of the fourth also
    // becomes two blanks, which start one more field and leave a lone tab before the last line
    // break.
    host.Feed(QStringLiteral("   #  1  75 DEG F") + BEL + BEL + QStringLiteral("\r\n") + BEL +
              QStringLiteral("#  3  70 DEG F\r\n") + BEL);
    EXPECT_EQ(host.downloadText, QStringLiteral("\r\n\t#\r\n\t1\r\n\t75 DEG F\r\n"
                                                "\r\nEMPTY LOCATION - NO DATA.\r\n"
                                                "\r\n\r\n"
                                                "\r\n\t#\r\n\t3\r\n\t70 DEG F\r\n\t\r\n"));
    EXPECT_TRUE(host.haltTitles.isEmpty());
    // Empty locations are not empty records to be counted while downloading.
    EXPECT_FALSE(machine.CountingBlankLines());
    EXPECT_TRUE(CallsStartingWith(QStringLiteral("LogReading:")).isEmpty());
    EXPECT_TRUE(CallsStartingWith(QStringLiteral("CheckInterval")).isEmpty());
}

TEST_F(ReceiveStateMachineTest, AParameterBlockWhileDownloadingIsNotTakenApart)
{
    host.StartReceivingDownload();
    host.Feed(QStringLiteral("\x0b#  DEG F\r\n") + BEL);
    EXPECT_TRUE(host.lines[0].isEmpty());
    // The vertical tab still keeps the CR LF as it came, even while downloading. The display
    // therefore ends in two line breaks, with no tab between them as there would be had the pair
    // become blanks. Only the splitting into lines is left out.
    EXPECT_EQ(host.downloadText, QStringLiteral("\r\n\t#\r\n\tDEG F\r\n\r\n"));
}

// A memory record ending in one blank after its "#" completes like any other,
// and the next record stays a record of its own.
TEST_F(ReceiveStateMachineTest, AMemoryRecordEndingInOneBlankDoesNotSwallowTheNext)
{
    host.StartReceivingDownload();
    host.Feed(QStringLiteral("# ") + BEL + QStringLiteral("#  2") + BEL);
    EXPECT_EQ(host.downloadText, QStringLiteral("\r\n\t# \r\n\r\n\t#\r\n\t2\r\n"));
}

// A block without a usable reading line still completes: the reading after
// it is a reading of its own and is not swallowed into the block.
TEST_F(ReceiveStateMachineTest, ABlockWithAShortReadingLineLetsTheNextReadingThrough)
{
    host.StartSensing();
    QString block;
    for (int i = 0; i < 10; ++i)
        block += TestRecords::ParameterBlockLines()[i] + QStringLiteral("\n");
    // The ten lines before this run from the units to the memory line, so "  72" takes the place
    // of the eleventh, the reading line. The X is the one character that follows the last LF, as
    // the CR does in the full block.
    host.Feed(block + QStringLiteral("  72\r\nX") + BEL);
    EXPECT_FALSE(machine.InParameterBlock());
    EXPECT_EQ(host.lines[8], QStringLiteral("  LAL   50\r"));
    // Drops the block's own calls, so that the checks below see only the reading that follows.
    host.calls.clear();
    host.Feed(QStringLiteral("73\r\n") + BEL);
    EXPECT_EQ(CallsStartingWith(QStringLiteral("Readout:")), QStringList{QStringLiteral("73")});
    EXPECT_EQ(CallsStartingWith(QStringLiteral("LogReading:")), QStringList{QStringLiteral("73\t ")});
}

// A number beyond the 16-bit range is not a reading; the record completes.
TEST_F(ReceiveStateMachineTest, AnOutOfRangeReadingIsInvalidAndDoesNotSwallowTheNext)
{
    host.StartSensing();
    host.Feed(QStringLiteral("40000\r\n") + BEL);
    // The number is refused, but its text is logged in the same form as a valid reading.
    EXPECT_EQ(host.calls, (QStringList{QStringLiteral("BarClear"), QStringLiteral("LogReading:40000\t "),
                                       QStringLiteral("CheckInterval")}));
    host.calls.clear();
    host.Feed(QStringLiteral("72\r\n") + BEL);
    EXPECT_EQ(CallsStartingWith(QStringLiteral("Readout:")), QStringList{QStringLiteral("72")});
}

// A box shown from inside the handler may run the event loop; a character
// handed in meanwhile waits and is handled afterwards, in order.
TEST_F(ReceiveStateMachineTest, CharactersArrivingInsideAMessageBoxWaitTheirTurn)
{
    class ReenteringHost : public RecordingReceiveHost {
    public:
        void ShowHaltMessage(const QString &text, const QString &title) override
        {
            // The base class records the title first, which the size check at the end relies on.
            RecordingReceiveHost::ShowHaltMessage(text, title);
            EXPECT_TRUE(machine->Busy());
            machine->HandleEvent(QChar(u'5'));
            machine->HandleEvent(QChar(u'1'));
            // Nothing of them is handled while the box is open.
            EXPECT_EQ(machine->ReceivedLine(), QString());
            // Six BELs have been counted so far. The two waiting characters are counted only when
            // they are handled, which makes 8 after the box has closed.
            EXPECT_EQ(receptions, 6);
        }
    } reentering;
    ReceiveStateMachine other(reentering);
    // Must be set before anything is fed, because the override above reaches the machine through
    // this pointer.
    reentering.machine = &other;
    reentering.StartSensing();
    reentering.Feed(BEL.repeated(6));
    EXPECT_EQ(reentering.haltTitles.size(), 1);
    EXPECT_EQ(reentering.receptions, 8);
    EXPECT_EQ(other.ReceivedLine(), QStringLiteral("51"));
    EXPECT_FALSE(other.Busy());
}

TEST_F(ReceiveStateMachineTest, StartingARunDropsAnUnfinishedRecord)
{
    host.StartSensing();
    // The vertical tab opens a block that never gets its BEL. Were it still open in the next run,
    // "72" would be added to the block and give no readout.
    host.Feed(QStringLiteral("\x0b  DEG"));
    host.Stop();
    host.StartSensing();
    EXPECT_TRUE(machine.ReceivedLine().isEmpty());
    EXPECT_FALSE(machine.InParameterBlock());
    host.Feed(QStringLiteral("72\r\n") + BEL);
    EXPECT_EQ(CallsStartingWith(QStringLiteral("Readout:")), QStringList{QStringLiteral("72")});
}

// Noise without a BEL, a wrong baud rate for one, never grows the record
// without end: an over-long record is dropped and the user told once per run.
TEST_F(ReceiveStateMachineTest, OverlongRecordsAreDroppedAndToldOncePerRun)
{
    host.StartSensing();
    // Enough for three drops, with a remainder short of a fourth. That remainder stays in the
    // record, so the BEL fed before "72" is needed to end it and let the reading stand alone.
    const QString noise(3 * ReceiveStateMachine::MaxRecordLength + 100, QLatin1Char('x'));
    for (int run = 0; run < 2; ++run) {
        host.Feed(noise);
        EXPECT_LE(machine.ReceivedLine().size(), ReceiveStateMachine::MaxRecordLength);
        // The second pass gives 3 again and not 6, so the count starts over between the passes.
        EXPECT_EQ(machine.OverlongRecords(), 3);
        host.Feed(BEL + QStringLiteral("72\r\n") + BEL);
        // Three records are dropped in each pass but only one warning is added, so the list holds
        // run + 1 titles.
        EXPECT_EQ(host.warningTitles, QStringList(run + 1, LinkMessages::UnrecognisedDataTitle));
        EXPECT_TRUE(host.haltTitles.isEmpty());
        EXPECT_EQ(CallsStartingWith(QStringLiteral("Readout:")), QStringList(run + 1, QStringLiteral("72")));
        EXPECT_TRUE(host.logLines.last().startsWith(QStringLiteral("72"))) << host.logLines.last().toStdString();
        // The next run may tell it again.
        machine.ResetRunWarnings();
    }
}

// While a box is open, what waits for it is bounded too, and losing some is told once.
TEST_F(ReceiveStateMachineTest, CharactersWaitingForABoxAreCappedAndTheLossTold)
{
    class FloodingHost : public RecordingReceiveHost {
    public:
        void ShowReceiveWarning(const QString &text, const QString &title) override
        {
            RecordingReceiveHost::ShowReceiveWarning(text, title);
            // Floods only from inside the first warning. The warning about lost characters comes
            // through this same override, and feeding again there would start another flood. The
            // machine is busy at this point, so everything fed has to wait, and the last 10
            // characters exceed the cap.
            if (warningTitles.size() == 1)
                Feed(QString(static_cast<qsizetype>(ReceiveStateMachine::MaxWaitingCharacters) + 10, QLatin1Char('y')));
        }
    } flooding;
    ReceiveStateMachine other(flooding);
    flooding.machine = &other;
    flooding.StartSensing();
    // One character more than a record may hold, which is just enough for a single drop and its
    // warning.
    flooding.Feed(QString(ReceiveStateMachine::MaxRecordLength + 1, QLatin1Char('x')));
    EXPECT_EQ(other.DroppedWaitingCharacters(), 10);
    // The loss is told second, after the warning that caused the wait. The waiting characters
    // bring no further warning about unrecognised data in the same run.
    EXPECT_EQ(flooding.warningTitles,
              (QStringList{LinkMessages::UnrecognisedDataTitle, LinkMessages::DroppedWhileWaitingTitle}));
    EXPECT_FALSE(other.Busy());
    // Readings after the flood are handled as ever.
    flooding.Feed(BEL + QStringLiteral("72\r\n") + BEL);
    // The fixture's helper searches its own host, so the calls of this local host are picked out
    // by hand, here with the prefix left on.
    QStringList readouts;
    for (const QString &call : flooding.calls)
        if (call.startsWith(QStringLiteral("Readout:")))
            readouts << call;
    EXPECT_EQ(readouts, QStringList{QStringLiteral("Readout:72")});
}

} // namespace
