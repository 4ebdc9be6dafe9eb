// SPDX-License-Identifier: GPL-3.0-or-later
// Sensing and downloading end to end: the simulator's bytes through the serial port into the main window.
#include <vector>

#include <QAction>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

#include "LinkFixture.h"
#include "acquisition/LiveReadout.h"
#include "acquisition/ReadingLog.h"
#include "link/LinkMessages.h"
#include "link/WatchdogTimer.h"
#include "platform/Globals.h"
#include "platform/SerialPort.h"
#include "support/NamedControls.h"
#include "support/WaitUntil.h"
#include "ui/ControlColors.h"
#include "ui/IRSystem.h"
#include "ui/MainReceiveLink.h"
#include "ui/frmAcquiredPoints.h"
#include "ui/frmMain.h"
#include "ui/frmSystStatus.h"
#include "ui/frmTempBar.h"
#include "tempbar/TempBar.h"
#include "chart/GraphingFunctions.h"
#include "platform/widgets/ChartWidget.h"
#include "platform/MsgBox.h"

namespace {

using simulator::Units;

// Compared exactly with what the controls show. On the readout yellow stands for a reading below
// the low limit, green for one within the limits and red for one above the high limit; the
// download window uses the same three for its caption and its button.
const QColor Yellow(255, 255, 0);
const QColor Green(0, 255, 0);
const QColor Red(255, 0, 0);

// Adds nothing to LinkFixture but a suite name. GoogleTest builds a new fixture object for each
// test, so a run started in one test does not carry over to the next.
class SensingTest : public LinkFixture {};

// Follows one block and two readings to three places at once: the parameter panel, the readout and
// the log file, whose content is compared byte for byte.
TEST_F(SensingTest, AParameterBlockThenReadingsFillThePanelReadoutAndLog)
{
    StartSensing();
    Send(simulator::ParameterBlock(parameters) + Reading("72") + Reading("73"));

    // The panel shows the bare values, while the log further down keeps the whole lines: "  5 SEC"
    // becomes "5", "  MAX 78.4" becomes "78.4" and "  HAL 100.0" becomes "100". Only the units
    // line comes through unchanged, with its two leading blanks.
    const QStringList captions{ParameterCaption(1), ParameterCaption(2), ParameterCaption(3),
                               ParameterCaption(4), ParameterCaption(5), ParameterCaption(6),
                               ParameterCaption(7), ParameterCaption(8), ParameterCaption(9)};
    EXPECT_EQ(captions, (QStringList{QStringLiteral("  DEG F"), QStringLiteral("5"), QStringLiteral("0.95"),
                                     QStringLiteral("78.4"), QStringLiteral("70.2"), QStringLiteral("8.2"),
                                     QStringLiteral("74.1"), QStringLiteral("100"), QStringLiteral("50")}));
    // Both readings arrive in one write and the later one stays on the readout. 73 lies between
    // the limits 50 and 100, hence the green labels and the idle beep timer below.
    EXPECT_EQ(ControlOf<QLabel>(window, "lblCurrentTemp")->text(), QStringLiteral("73"));
    EXPECT_FALSE(ControlOf<QLabel>(window, "lblStatCurrentTemp")->isHidden());
    EXPECT_EQ(ForeColor(ControlOf<QLabel>(window, "lblCurrentTemp")), Green);
    EXPECT_EQ(ForeColor(ControlOf<QLabel>(window, "lblStatCurrentTemp")), Green);
    EXPECT_FALSE(ControlOf<QTimer>(window, "tmrBeep")->isActive());
    EXPECT_EQ(boxes.Count(), 0);

    // The clock stands still, so a header built now equals the one written when the run began.
    // After it come the block's lines, each closed by CR, tab, CR LF, then the block's own reading
    // line with its time and units, and last the live readings as value, tab, blank. A lost,
    // doubled or reordered record changes the bytes.
    const QByteArray expected = BuildFileHeader(clock.Now()).toLatin1() + "\r\n" +
                                "\v  DEG F\r\t\r\n"
                                "  5 SEC\r\t\r\n"
                                "  EMS 0.95\r\t\r\n"
                                "  MAX 78.4\r\t\r\n"
                                "  MIN 70.2\r\t\r\n"
                                "  DIF 8.2\r\t\r\n"
                                "  AVG 74.1\r\t\r\n"
                                "  HAL 100.0\r\t\r\n"
                                "  LAL 50.0\r\t\r\n"
                                "\t\r\n"
                                "\r\n"
                                "  72 \t2.5  DEG F\r\n"
                                "72\t \r\n"
                                "73\t \r\n";
    EXPECT_EQ(LogBytes(), expected);
}

// The steps share one run, so each starts from the state the previous one left. That way the beep
// timer is seen going off again as well as on: 49 starts it and 50 stops it.
TEST_F(SensingTest, ReadingsAreColouredAndSoundedAgainstTheSettingsLimits)
{
    StartSensing();
    Send(simulator::ParameterBlock(parameters));
    struct Step {
        const char *reading;
        const char *shown;
        QColor colour;
        bool beeping;
    };
    // Both limits belong to the normal range: 50 and 100 are green, 49 and 101 are not. Halves go
    // to the even neighbour, so 72.5 shows as 72 and 73.5 as 74. The last step leaves 74 on the
    // readout, which the check after the loop relies on.
    const Step steps[] = {
        {"49", "49", Yellow, true},   {"50", "50", Green, false},   {"100", "100", Green, false},
        {"101", "101", Red, true},    {"72.5", "72", Green, false}, {"-12", "-12", Yellow, true},
        {"73.5", "74", Green, false},
    };
    for (const Step &step : steps) {
        Send(Reading(step.reading));
        EXPECT_EQ(ControlOf<QLabel>(window, "lblCurrentTemp")->text(), QLatin1String(step.shown)) << step.reading;
        EXPECT_EQ(ForeColor(ControlOf<QLabel>(window, "lblCurrentTemp")), step.colour) << step.reading;
        EXPECT_EQ(ForeColor(ControlOf<QLabel>(window, "lblStatCurrentTemp")), step.colour) << step.reading;
        EXPECT_EQ(ControlOf<QTimer>(window, "tmrBeep")->isActive(), step.beeping) << step.reading;
    }
    // An invalid reading changes nothing on the readout.
    Send(Reading("ERR"));
    // 74 is left over from the 73.5 of the last step; a new final step would need a new value
    // here.
    EXPECT_EQ(ControlOf<QLabel>(window, "lblCurrentTemp")->text(), QStringLiteral("74"));
}

// The setting is looked at on each tick, not when the alarm starts, so switching it off silences a
// run that is already beeping.
TEST_F(SensingTest, TheBeepSoundsOnlyWithAudibleAlarms)
{
    StartSensing();
    // 120 is above the high limit of 100, which starts the beep timer.
    Send(simulator::ParameterBlock(parameters) + Reading("120"));
    ASSERT_TRUE(ControlOf<QTimer>(window, "tmrBeep")->isActive());
    TickOnce(ControlOf<QTimer>(window, "tmrBeep"));
    TickOnce(ControlOf<QTimer>(window, "tmrBeep"));
    EXPECT_EQ(desktop.Beeps(), 2);
    Settings::SetText(SettingsEntry::AudibleAlarms, QStringLiteral("0"));
    TickOnce(ControlOf<QTimer>(window, "tmrBeep"));
    // The third tick adds no beep, yet the timer stays active: the alarm condition still holds and
    // only the sound is held back. Stopping the timer is left to STOP, below, or to a reading
    // within the limits.
    EXPECT_EQ(desktop.Beeps(), 2);
    EXPECT_TRUE(ControlOf<QTimer>(window, "tmrBeep")->isActive());
    ItemOf(window, "mnuStop")->trigger();
    EXPECT_FALSE(ControlOf<QTimer>(window, "tmrBeep")->isActive());
    EXPECT_TRUE(ControlOf<QLabel>(window, "lblStatCurrentTemp")->isHidden());
    EXPECT_TRUE(ControlOf<QLabel>(window, "lblCurrentTemp")->text().isEmpty());
}

// The sampling interval comes with the parameter block. Without one, readings are still shown, but
// the user is told once and nothing is written to the log.
TEST_F(SensingTest, AReadingBeforeAnyParameterBlockAsksForARestartOnce)
{
    StartSensing();
    Send(Reading("72"));
    EXPECT_EQ(Boxes(IntervalUnknownTitle), 1);
    EXPECT_EQ(boxes.Last().text, IntervalUnknownText);
    EXPECT_EQ(boxes.Last().style, MsgStyle::OKOnly);
    EXPECT_EQ(ParameterCaption(2), QStringLiteral("NO-INT"));
    EXPECT_EQ(ControlOf<QLabel>(window, "lblCurrentTemp")->text(), QStringLiteral("72"));
    // The second reading must not bring a second box, so the count stays at 1 while the readout
    // moves on to 73.
    Send(Reading("73"));
    EXPECT_EQ(Boxes(IntervalUnknownTitle), 1);
    EXPECT_EQ(ControlOf<QLabel>(window, "lblCurrentTemp")->text(), QStringLiteral("73"));
    EXPECT_TRUE(Sensing());
    // Nothing but the header was logged.
    EXPECT_EQ(LogBytes(), BuildFileHeader(clock.Now()).toLatin1() + "\r\n");
}

// What a block told one run must be forgotten by the next, or the second run would work with the
// interval of the first.
TEST_F(SensingTest, EveryRunNeedsItsOwnParameterBlock)
{
    StartSensing();
    Send(simulator::ParameterBlock(parameters));
    // The item that starts sensing also ends it when chosen again, which is why it stays enabled
    // during a run.
    ItemOf(window, "mnuSenseTemperature")->trigger();
    EXPECT_FALSE(Sensing());
    EXPECT_FALSE(window->ReceiveLink().Log.IsOpen());
    // The port has to be let go before the second run, so that the next start really opens it
    // anew.
    EXPECT_TRUE(line->WaitForNoListener(5000));
    StartSensing();
    // The interval caption is already empty before any new block arrives; the reading that follows
    // then counts as one without an interval.
    EXPECT_TRUE(ParameterCaption(2).isEmpty());
    Send(Reading("72"));
    EXPECT_EQ(Boxes(IntervalUnknownTitle), 1);
}

TEST_F(SensingTest, SixEmptyRecordsHaltOnceAndFiveDoNot)
{
    StartSensing();
    // A lone BEL ends a record with nothing in it. Ten of them are sent here, but the reading in
    // the middle starts the count afresh, so there are never more than five in a row.
    Send(simulator::ParameterBlock(parameters) + QByteArray(5, '\a') + Reading("72") + QByteArray(5, '\a'));
    EXPECT_EQ(Boxes(LinkMessages::BlankLinesTitle), 0);
    EXPECT_TRUE(Sensing());
    // The sixth in a row since the reading, as the five sent before it still count across separate
    // writes.
    Send(QByteArray(1, '\a'));
    ASSERT_EQ(Boxes(LinkMessages::BlankLinesTitle), 1);
    // The halted run has points on its chart, so the offer to save them can follow the message;
    // the plain last box would then be the wrong one to check.
    EXPECT_EQ(LastBoxButTheSaveOffer().text, LinkMessages::BlankLinesText);
    EXPECT_EQ(LastBoxButTheSaveOffer().style, MsgStyle::OKOnly);
    EXPECT_FALSE(Sensing());
    EXPECT_FALSE(ControlOf<SerialPort>(window, "IR_Comm")->IsOpen());
    EXPECT_TRUE(line->WaitForNoListener(5000));
    EXPECT_FALSE(window->ReceiveLink().Log.IsOpen());
    // A halt must release the menus just as STOP does, or the user could not start anything else.
    EXPECT_TRUE(ItemOf(window, "mnuFile")->isEnabled());
    EXPECT_TRUE(ItemOf(window, "mnuDownloadData")->isEnabled());
}

TEST_F(SensingTest, AStoredRecordWhileSensingHaltsOnce)
{
    StartSensing();
    // The reading follows the stored record in the same write. The halt has to take effect at the
    // stored record, so the 72 behind it must not reach the readout.
    Send(simulator::ParameterBlock(parameters) + simulator::StoredRecord(1, 75.0, Units::Fahrenheit) + Reading("72"));
    EXPECT_EQ(Boxes(LinkMessages::StoredWhileSensingTitle), 1);
    EXPECT_EQ(LastBoxButTheSaveOffer().text, LinkMessages::StoredWhileSensingText);
    EXPECT_FALSE(Sensing());
    EXPECT_FALSE(ControlOf<SerialPort>(window, "IR_Comm")->IsOpen());
    EXPECT_NE(ControlOf<QLabel>(window, "lblCurrentTemp")->text(), QStringLiteral("72"));
}

TEST_F(SensingTest, TheStatusWindowScansUntilTheFirstCharacter)
{
    // Triggered directly instead of through StartSensing, so that the window is checked before the
    // test waits for the port to open.
    ItemOf(window, "mnuSenseTemperature")->trigger();
    ASSERT_TRUE(Globals::SystemStatusWindowOpen);
    frmSystStatus &status = SystStatusWindow();
    EXPECT_TRUE(status.isVisible());
    EXPECT_EQ(status.windowTitle(), QStringLiteral("IR-SYSTEM STATUS"));
    EXPECT_EQ(ControlOf<IRSystem>(&status, "IRSystem1")->lblStatus->text(),
              QStringLiteral("SCANNING COMMPORT FOR IR TRANSMISSION..."));
    EXPECT_TRUE(ControlOf<IRSystem>(&status, "IRSystem1")->RadarLineVisible(7));
    ASSERT_TRUE(line->WaitForListener(5000));
    // One character with no record end is enough: the window closes on the first sign of life from
    // the line, not on the first complete record.
    Send(QByteArray("7"));
    EXPECT_FALSE(Globals::SystemStatusWindowOpen);
    EXPECT_FALSE(status.isVisible());
}

// Checks both directions with the same ten items, so a menu that is locked at the start but not
// released at the end is caught.
TEST_F(SensingTest, SensingDisablesTheMenusThatMustNotRunAndStopEnablesThem)
{
    StartSensing();
    for (QAction *item :
         {ItemOf(window, "mnuFile"), ItemOf(window, "mnuSystemSetup"), ItemOf(window, "mnuSavePlotToFile"),
          ItemOf(window, "mnuLoadPlotFile"), ItemOf(window, "mnuShowAllPts"), ItemOf(window, "mnuClearChart"),
          ItemOf(window, "mnuCopyChart"), ItemOf(window, "mnuDownloadData"), ItemOf(window, "mnuNewAcquiredDataPoints"),
          ItemOf(window, "mnuAbout")})
        EXPECT_FALSE(item->isEnabled()) << qPrintable(item->text());
    // These stay usable during a run: the first two can end it, and the chart menu is not among
    // those locked.
    EXPECT_TRUE(ItemOf(window, "mnuSenseTemperature")->isEnabled());
    EXPECT_TRUE(ItemOf(window, "mnuStop")->isEnabled());
    EXPECT_TRUE(ItemOf(window, "mnuCharting")->isEnabled());
    ItemOf(window, "mnuStop")->trigger();
    for (QAction *item :
         {ItemOf(window, "mnuFile"), ItemOf(window, "mnuSystemSetup"), ItemOf(window, "mnuSavePlotToFile"),
          ItemOf(window, "mnuLoadPlotFile"), ItemOf(window, "mnuShowAllPts"), ItemOf(window, "mnuClearChart"),
          ItemOf(window, "mnuCopyChart"), ItemOf(window, "mnuDownloadData"), ItemOf(window, "mnuNewAcquiredDataPoints"),
          ItemOf(window, "mnuAbout"), ItemOf(window, "mnuSenseTemperature"), ItemOf(window, "mnuCharting")})
        EXPECT_TRUE(item->isEnabled()) << qPrintable(item->text());
    EXPECT_FALSE(Sensing());
    EXPECT_TRUE(line->WaitForNoListener(5000));
}

// Silence is measured on the fixture's manual clock, so minutes or hours of it pass without the
// test waiting for them.
class WatchdogTest : public LinkFixture {};

// The block gives an interval of 5 seconds, so the limit is 5 + 3 = 8: at 7 seconds the run goes
// on, at 8 it ends.
TEST_F(WatchdogTest, StopsAfterTheIntervalPlusThreeSilentSeconds)
{
    StartSensing();
    Send(simulator::ParameterBlock(parameters));
    AdvanceClock(7);
    EXPECT_TRUE(Sensing());
    EXPECT_EQ(Boxes(LinkMessages::SilenceTitle), 0);
    AdvanceClock(1);
    // The timeout is noticed from the event loop, so the box may come a little after the clock has
    // moved.
    ASSERT_TRUE(WaitUntil([this] { return Boxes(LinkMessages::SilenceTitle) == 1; }));
    EXPECT_EQ(LastBoxButTheSaveOffer().text, LinkMessages::SilenceText);
    EXPECT_EQ(LastBoxButTheSaveOffer().style, MsgStyle::Exclamation);
    EXPECT_FALSE(Sensing());
    EXPECT_FALSE(ControlOf<WatchdogTimer>(window, "tmrCheckTransmission")->IsActive());
    // The watchdog is off once the run has ended, so any further silence brings no second message.
    AdvanceClock(100);
    EXPECT_EQ(Boxes(LinkMessages::SilenceTitle), 1);
}

TEST_F(WatchdogTest, EveryCharacterRenewsTheStamp)
{
    StartSensing();
    Send(simulator::ParameterBlock(parameters));
    // Four rounds of 6 seconds make 24, far beyond the limit of 8, but no single gap reaches it.
    // The "7" has no record end, so an unfinished record counts as a sign of life too.
    for (int i = 0; i < 4; ++i) {
        AdvanceClock(6);
        Send(QByteArray("7"));
    }
    EXPECT_TRUE(Sensing());
    EXPECT_EQ(Boxes(LinkMessages::SilenceTitle), 0);
}

TEST_F(WatchdogTest, MeasuresTheSilenceAcrossMidnight)
{
    // Set before the run starts, so its first stamp lies before midnight. The 7 seconds lead to
    // 00:00:05 on the next day, where a difference between times of day would come out negative.
    clock.Set(QDateTime(QDate(2026, 3, 4), QTime(23, 59, 58)));
    StartSensing();
    Send(simulator::ParameterBlock(parameters));
    AdvanceClock(7);
    EXPECT_TRUE(Sensing());
    AdvanceClock(1);
    ASSERT_TRUE(WaitUntil([this] { return Boxes(LinkMessages::SilenceTitle) == 1; }));
    EXPECT_FALSE(Sensing());
}

// The clock or the time zone set by hours during a run: the silence is
// measured as if nothing had happened.
TEST_F(WatchdogTest, ASetClockNeitherStopsTheRunNorKeepsItGoing)
{
    // Setting the clock back must not make the silence look negative and keep the run alive;
    // setting it forward must not look like hours of silence and end it. The steps of 13 hours
    // also pass the half-day mark, and in some rounds the date changes.
    for (const qint64 hours : {-13, -1, 1, 13}) {
        SCOPED_TRACE(hours);
        // Each round counts its boxes from zero, and so does not see the message that ended the
        // round before.
        boxes.Clear();
        StartSensing();
        Send(simulator::ParameterBlock(parameters));
        AdvanceClock(3);
        clock.Set(clock.Now().addSecs(hours * 3600));
        // Lets the watchdog see the changed clock on its own, before more time passes. The real
        // silence is then 3 + 4 = 7 seconds, still under the limit of 8, and the last second
        // reaches it.
        Settle();
        AdvanceClock(4);
        EXPECT_TRUE(Sensing());
        EXPECT_EQ(Boxes(LinkMessages::SilenceTitle), 0);
        AdvanceClock(1);
        ASSERT_TRUE(WaitUntil([this] { return !Sensing(); }));
        EXPECT_EQ(Boxes(LinkMessages::SilenceTitle), 1);
    }
}

TEST_F(WatchdogTest, AResumeAfterALongSuspendWithASilentThermometerGivesOneMessage)
{
    StartSensing();
    Send(simulator::ParameterBlock(parameters) + Reading("72"));
    // 46800 seconds pass in a single jump, thousands of times the limit, yet that is one silence
    // and must bring one message.
    AdvanceClock(13 * 3600);
    ASSERT_TRUE(WaitUntil([this] { return !Sensing(); }));
    // Gives a second message the time to appear, so that the counts below mean something.
    Settle();
    EXPECT_EQ(Boxes(LinkMessages::SilenceTitle), 1);
    EXPECT_EQ(BoxesButTheSaveOffer(), 1);
}

// With no interval known, 1999 takes its place and the three seconds are added as usual: 1999 + 3
// = 2002. The run still goes on at 2001 and ends one second later.
TEST_F(WatchdogTest, WithoutAnIntervalTheLimitIs1999Seconds)
{
    StartSensing();
    Send(Reading("72"));
    ASSERT_EQ(ParameterCaption(2), QStringLiteral("NO-INT"));
    AdvanceClock(2001);
    EXPECT_TRUE(Sensing());
    AdvanceClock(1);
    ASSERT_TRUE(WaitUntil([this] { return Boxes(LinkMessages::SilenceTitle) == 1; }));
    EXPECT_FALSE(Sensing());
}

// A download has no sampling interval to go by and uses a fixed limit: 17 silent seconds are
// allowed, the 18th ends receiving.
TEST_F(WatchdogTest, AReceivingDownloadTimesOutAfter18Seconds)
{
    StartReceivingDownload();
    frmAcquiredPoints &points = AcquiredPointsWindow();
    AdvanceClock(17);
    EXPECT_TRUE(points.Receiving());
    AdvanceClock(1);
    ASSERT_TRUE(WaitUntil([this] { return Boxes(LinkMessages::SilenceTitle) == 1; }));
    // Back to download, not receiving, with the window still open.
    EXPECT_FALSE(points.Receiving());
    EXPECT_TRUE(Globals::AcquiredPointsWindowOpen);
    EXPECT_TRUE(ItemOf(window, "mnuDownloadData")->isChecked());
    EXPECT_FALSE(ControlOf<SerialPort>(window, "IR_Comm")->IsOpen());
    EXPECT_FALSE(ControlOf<WatchdogTimer>(window, "tmrCheckTransmission")->IsActive());
}

// While the timeout's box is open the watchdog does not ask a second time,
// and what arrives meanwhile waits: it is logged and plotted, in order, once
// the box is dismissed and before the run stops.
TEST_F(WatchdogTest, OneSilenceBringsOneMessageAndWhatCameMeanwhileIsKept)
{
    const ChartWidget &chart = *ControlOf<::ChartWidget>(window, "TempChart");
    const SerialPort &port = *ControlOf<SerialPort>(window, "IR_Comm");
    StartSensing();
    Send(simulator::ParameterBlock(parameters) + Reading("72"));
    QString shownWhileBoxOpen;
    boxes.WhileShown([&](const ShownMessageBox &box) {
        // The callback runs for each box shown, the offer to save among them; only the timeout's
        // box is to have data arriving behind it.
        if (box.title != LinkMessages::SilenceTitle)
            return;
        const QByteArray late = Reading("73") + Reading("74");
        // Bytes already read and bytes still in the port's buffer are added up, so the sum reaches
        // the target whether or not the port is being read while the box is open.
        const qint64 target = port.InputCount() + port.InBufferCount() + late.size();
        line->Write(late);
        EXPECT_TRUE(WaitUntil([&] { return port.InputCount() + port.InBufferCount() >= target; }));
        // Another 60 seconds is well beyond the limit of 8, so a watchdog still asking would bring
        // its second message here.
        clock.AdvanceSeconds(60);
        SpinEventLoop(100);
        // Taken while the box is still open. It must be 72, since 73 and 74 have reached the port
        // but are not to be handled yet.
        shownWhileBoxOpen = ControlOf<QLabel>(window, "lblCurrentTemp")->text();
    });
    AdvanceClock(8);
    ASSERT_TRUE(WaitUntil([this] { return !Sensing(); }));
    Settle();
    EXPECT_EQ(shownWhileBoxOpen, QStringLiteral("72"));
    EXPECT_EQ(Boxes(LinkMessages::SilenceTitle), 1);
    EXPECT_EQ(BoxesButTheSaveOffer(), 1);
    EXPECT_TRUE(LogBytes().endsWith("\r\n72\t \r\n73\t \r\n74\t \r\n")) << LogBytes().toStdString();
    // The block's reading line, then the three readings (the open slot after them left out).
    std::vector<double> plotted;
    // Points count from 1 and the last one is the open slot, so the loop stops before it. With
    // four values plotted, PointCount is 5.
    for (int point = 1; point < chart.PointCount(1); ++point)
        plotted.push_back(chart.Y(1, point));
    EXPECT_EQ(plotted, (std::vector<double>{72.0, 72.0, 73.0, 74.0}));
    EXPECT_FALSE(port.IsOpen());
}

// Stored readings go to a window of their own, where opening the window and receiving are separate
// steps, each with its own state to check.
class DownloadTest : public LinkFixture {};

// Goes through the whole life of a download: window opened, waiting, receiving, stopped, cleared,
// closed. At each stage it checks the buttons, the menus, the port and the watchdog together.
TEST_F(DownloadTest, ThreeLocationsTheSecondEmpty)
{
    ItemOf(window, "mnuDownloadData")->trigger();
    ASSERT_TRUE(Globals::AcquiredPointsWindowOpen);
    frmAcquiredPoints &points = AcquiredPointsWindow();
    QLabel *const caption = ControlOf<QLabel>(&points, "lblAcquiredPoints");
    QPushButton *const startStop = ControlOf<QPushButton>(&points, "cmdStartDownload");
    QPushButton *const clear = ControlOf<QPushButton>(&points, "cmdClearAcqPts");
    QTimer *const blink = ControlOf<QTimer>(&points, "BlinkTimer");
    const WatchdogTimer *const watchdog = ControlOf<WatchdogTimer>(window, "tmrCheckTransmission");
    EXPECT_EQ(points.windowTitle(), QStringLiteral("STORED DATA POINTS"));
    EXPECT_EQ(caption->text(), QStringLiteral("STORED DATA POINTS..."));
    EXPECT_EQ(startStop->text(), QStringLiteral("START RECEIVING"));
    EXPECT_TRUE(clear->isEnabled());
    // The open window alone locks sensing and charting, although the port stays closed until START
    // RECEIVING is pressed.
    EXPECT_FALSE(ItemOf(window, "mnuSenseTemperature")->isEnabled());
    EXPECT_FALSE(ItemOf(window, "mnuCharting")->isEnabled());
    EXPECT_FALSE(ControlOf<SerialPort>(window, "IR_Comm")->IsOpen());

    startStop->click();
    ASSERT_TRUE(line->WaitForListener(5000));
    // WAITING lasts until data comes; after the records below the caption is RECEIVING.
    EXPECT_EQ(caption->text(), QStringLiteral("WAITING..."));
    EXPECT_EQ(ForeColor(caption), Red);
    EXPECT_EQ(startStop->text(), QStringLiteral("STOP RECEIVING"));
    EXPECT_EQ(BackColor(startStop), Red);
    // Text must be neither cleared nor saved while records are still being added to it.
    EXPECT_FALSE(clear->isEnabled());
    EXPECT_FALSE(ControlOf<QPushButton>(&points, "cmdSaveToTxtFile")->isEnabled());
    EXPECT_FALSE(ControlOf<QPushButton>(&points, "cmdSaveToExcel")->isEnabled());
    EXPECT_TRUE(watchdog->IsActive());

    Send(simulator::StoredRecord(1, 75.0, Units::Fahrenheit) + simulator::EmptyLocationRecord() +
         simulator::StoredRecord(3, 70.5, Units::Fahrenheit));
    // A stored record is split into its parts, each on a line of its own behind a tab, while an
    // empty location gives one plain line. The empty one in the middle must not end the download,
    // so location 3 still follows.
    EXPECT_EQ(points.DataPointsText(), QStringLiteral("\r\n\t#\r\n\t1\r\n\t75.0 DEG F\r\n\t\r\n"
                                                      "\r\nEMPTY LOCATION - NO DATA.\r\n"
                                                      "\r\n\t#\r\n\t3\r\n\t70.5 DEG F\r\n\t\r\n"));
    EXPECT_TRUE(ControlOf<QPlainTextEdit>(&points, "txtDataPointsDisplay")
                    ->toPlainText()
                    .contains(QStringLiteral("EMPTY LOCATION - NO DATA.")));
    EXPECT_EQ(caption->text(), QStringLiteral("RECEIVING..."));
    EXPECT_TRUE(blink->isActive());
    // The blink timer may already have ticked while the records were handled, so the colour is
    // compared with the one found here and not with a fixed one. One tick must change it and a
    // second must bring it back.
    const QColor before = ForeColor(caption);
    TickOnce(blink);
    EXPECT_NE(ForeColor(caption), before);
    TickOnce(blink);
    EXPECT_EQ(ForeColor(caption), before);
    EXPECT_EQ(boxes.Count(), 0);

    // The same button now stops receiving, and the controls return to where they were before it
    // was first pressed.
    startStop->click();
    EXPECT_EQ(caption->text(), QStringLiteral("STORED DATA POINTS..."));
    EXPECT_EQ(ForeColor(caption), Yellow);
    EXPECT_EQ(startStop->text(), QStringLiteral("START RECEIVING"));
    EXPECT_EQ(BackColor(startStop), Green);
    EXPECT_TRUE(clear->isEnabled());
    EXPECT_TRUE(ControlOf<QPushButton>(&points, "cmdSaveToTxtFile")->isEnabled());
    EXPECT_FALSE(blink->isActive());
    EXPECT_FALSE(watchdog->IsActive());
    EXPECT_TRUE(line->WaitForNoListener(5000));
    // The text stays for saving until CLEAR DISPLAY.
    EXPECT_FALSE(points.DataPointsText().isEmpty());
    clear->click();
    EXPECT_TRUE(points.DataPointsText().isEmpty());
    EXPECT_TRUE(ControlOf<QPlainTextEdit>(&points, "txtDataPointsDisplay")->toPlainText().isEmpty());

    // Only closing the window gives sensing and charting back; stopping the reception does not end
    // the download mode.
    points.close();
    EXPECT_FALSE(Globals::AcquiredPointsWindowOpen);
    EXPECT_FALSE(ItemOf(window, "mnuDownloadData")->isChecked());
    EXPECT_TRUE(ItemOf(window, "mnuSenseTemperature")->isEnabled());
    EXPECT_TRUE(ItemOf(window, "mnuCharting")->isEnabled());
}

TEST_F(DownloadTest, ALiveRecordWhileDownloadingHaltsReceivingOnce)
{
    StartReceivingDownload();
    frmAcquiredPoints &points = AcquiredPointsWindow();
    // The live record comes first and halts receiving, so the stored record behind it must not
    // appear in the text. The window stays open and the menu item stays checked.
    Send(simulator::ReadingRecord(72.0, Units::Fahrenheit) + simulator::StoredRecord(1, 75.0, Units::Fahrenheit));
    EXPECT_EQ(Boxes(LinkMessages::LiveWhileDownloadingTitle), 1);
    EXPECT_EQ(boxes.Last().text, LinkMessages::LiveWhileDownloadingText);
    EXPECT_FALSE(points.Receiving());
    EXPECT_FALSE(ControlOf<SerialPort>(window, "IR_Comm")->IsOpen());
    EXPECT_TRUE(ItemOf(window, "mnuDownloadData")->isChecked());
    EXPECT_TRUE(points.DataPointsText().isEmpty());
}

TEST_F(DownloadTest, ALineBreakAloneIsAnEmptyFormattedLine)
{
    StartReceivingDownload();
    // The CR LF makes this different from a lone BEL, which is an empty record. In the display a
    // record stands between two line breaks; here nothing stands between them, which leaves the
    // two breaks alone.
    Send(QByteArray("\r\n\a"));
    EXPECT_EQ(AcquiredPointsWindow().DataPointsText(), QStringLiteral("\r\n\r\n"));
    EXPECT_EQ(boxes.Count(), 0);
}

// Closing must do all that STOP RECEIVING does, and end the download mode as well: an open port or
// a running watchdog would outlive the window they serve.
TEST_F(DownloadTest, ClosingTheWindowWhileReceivingEndsTheDownload)
{
    StartReceivingDownload();
    AcquiredPointsWindow().close();
    EXPECT_FALSE(Globals::AcquiredPointsWindowOpen);
    EXPECT_FALSE(ItemOf(window, "mnuDownloadData")->isChecked());
    EXPECT_FALSE(ControlOf<SerialPort>(window, "IR_Comm")->IsOpen());
    EXPECT_FALSE(ControlOf<WatchdogTimer>(window, "tmrCheckTransmission")->IsActive());
    EXPECT_TRUE(line->WaitForNoListener(5000));
    // A new opening starts empty and not receiving.
    ItemOf(window, "mnuDownloadData")->trigger();
    EXPECT_EQ(ControlOf<QPushButton>(&AcquiredPointsWindow(), "cmdStartDownload")->text(),
              QStringLiteral("START RECEIVING"));
    EXPECT_TRUE(AcquiredPointsWindow().DataPointsText().isEmpty());
}

} // namespace

namespace {

// Follows a reading beyond the readout to the temperature bar and the chart, and checks that both
// are cleared when they should be.
class ReadingPathTest : public LinkFixture {};

TEST_F(ReadingPathTest, AReadingFromThePortReachesTheTemperatureBar)
{
    ItemOf(window, "mnuViewTempBar")->trigger();
    ASSERT_TRUE(Globals::TempBarWindowOpen);
    const TempBarModel &bar = ControlOf<TempBar>(&TempBarWindow(), "TempBar1")->Model();
    StartSensing();
    simulator::ParameterSet celsius = parameters;
    celsius.units = Units::Celsius;
    Send(simulator::ParameterBlock(celsius));
    // The code is 2 for Celsius and 1 for Fahrenheit. The second block, sent during the same run,
    // has to replace the units of the first.
    EXPECT_EQ(bar.UnitsCode(), 2);
    Send(simulator::ParameterBlock(parameters) + Reading("72.5"));
    EXPECT_EQ(bar.UnitsCode(), 1);
    EXPECT_TRUE(bar.ShowsReading());
    // Rounded like the readout: the half in 72.5 goes to the even 72.
    EXPECT_EQ(bar.ShownTemp(), 72);
    // A reading that is not valid clears the bar.
    Send(Reading("ERR"));
    EXPECT_FALSE(bar.ShowsReading());
    Send(Reading("101"));
    EXPECT_EQ(bar.ShownTemp(), 101);
    // STOP clears it.
    ItemOf(window, "mnuStop")->trigger();
    EXPECT_FALSE(bar.ShowsReading());
}

TEST_F(ReadingPathTest, ADamagedSettingsEntryNeverCostsAReadingItsPointOrItsColour)
{
    // Limits low 50 and high 100; an entry beyond any number reads as 0.
    const struct {
        SettingsEntry entry;
        const char *text;
        // The colour expected for a reading of 73. 1e309 is beyond the range of a double and reads
        // as 0: as a high limit it makes 73 too high, hence red, while as a low limit it leaves 73
        // above it, hence green. 1e300 is still a finite number, so as a high limit it is never
        // reached.
        QColor colour;
    } cases[] = {
        {SettingsEntry::HighAlarm, "1e309", Red},
        {SettingsEntry::HighAlarm, "-1e309", Red},
        {SettingsEntry::LowAlarm, "1e309", Green},
        {SettingsEntry::ChartYMax, "1e309", Green},
        {SettingsEntry::ChartXMax, "1e309", Green},
        {SettingsEntry::LimitMarkers, "1e309", Green},
        // Finite but beyond what an axis can show.
        {SettingsEntry::ChartYMax, "1e300", Green},
        {SettingsEntry::ChartXMax, "-1e100", Green},
        {SettingsEntry::HighAlarm, "1e300", Green},
    };
    const ChartWidget &chart = *ControlOf<::ChartWidget>(window, "TempChart");
    const QLabel *readout = ControlOf<QLabel>(window, "lblCurrentTemp");
    for (const auto &c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.entry)) + " holding " + c.text);
        const QString before = Settings::Text(c.entry);
        // Stored before the run starts, so that both the start and the reading meet the damaged
        // entry. The old text is put back at the end of the round, so just one entry is damaged at
        // a time.
        Settings::SetText(c.entry, QString::fromLatin1(c.text));
        StartSensing();
        Send(simulator::ParameterBlock(parameters) + Reading("73"));
        EXPECT_EQ(readout->text(), QStringLiteral("73"));
        EXPECT_EQ(ForeColor(readout), c.colour);
        ASSERT_TRUE(GraphingFunctions::ChartHasPoints());
        // The last point is the open slot, so the newest reading is the one before it.
        EXPECT_EQ(chart.Y(1, chart.PointCount(1) - 1), 73.0);
        EXPECT_EQ(boxes.Count(), 0);
        // STOP offers to save the points on the chart; No declines it. The check for no boxes has
        // to come before this, and the clearing after it keeps the offer out of the next round's
        // count.
        boxes.Answer(MsgAnswer::No);
        ItemOf(window, "mnuStop")->trigger();
        boxes.Clear();
        Settings::SetText(c.entry, before);
    }
}

TEST_F(ReadingPathTest, AReadingFromThePortReachesTheBarAndTheChart)
{
    ItemOf(window, "mnuViewTempBar")->trigger();
    const TempBarModel &bar = ControlOf<TempBar>(&TempBarWindow(), "TempBar1")->Model();
    const ChartWidget &chart = *ControlOf<::ChartWidget>(window, "TempChart");
    StartSensing();
    Send(simulator::ParameterBlock(parameters) + Reading("73") + Reading("74.5"));
    // 74.5 goes to the even 74, and the chart below holds the same rounded value rather than the
    // 74.5 that was sent.
    EXPECT_EQ(bar.ShownTemp(), 74);
    // The block's reading line, then the two readings, then the open slot.
    ASSERT_EQ(chart.PointCount(1), 4);
    EXPECT_EQ(chart.Y(1, 3), 74.0);
    // A download starts with the chart emptied.
    boxes.Answer(MsgAnswer::No);
    ItemOf(window, "mnuStop")->trigger();
    // STOP leaves the curve in place; it is the start of the download that empties it.
    ASSERT_TRUE(GraphingFunctions::ChartHasPoints());
    ItemOf(window, "mnuDownloadData")->trigger();
    EXPECT_FALSE(GraphingFunctions::ChartHasPoints());
}

// A run ended by silence must clear the bar as STOP does, or the last temperature would go on
// looking current. The 8 seconds are the interval of 5 plus 3.
TEST_F(ReadingPathTest, TheWatchdogClearsTheTemperatureBar)
{
    ItemOf(window, "mnuViewTempBar")->trigger();
    const TempBarModel &bar = ControlOf<TempBar>(&TempBarWindow(), "TempBar1")->Model();
    StartSensing();
    Send(simulator::ParameterBlock(parameters) + Reading("80"));
    ASSERT_TRUE(bar.ShowsReading());
    AdvanceClock(8);
    ASSERT_TRUE(WaitUntil([this] { return !Sensing(); }));
    EXPECT_FALSE(bar.ShowsReading());
}

} // namespace
