// SPDX-License-Identifier: GPL-3.0-or-later
// What an output subscribed to the receiving side's fan-out is told of a run, through the serial port.
#include <QAction>
#include <QStringList>

#include "LinkFixture.h"
#include "link/LinkMessages.h"
#include "link/ReadingOutput.h"
#include "support/NamedControls.h"
#include "support/WaitUntil.h"
#include "ui/MainReceiveLink.h"
#include "ui/frmMain.h"

namespace {

// RecordingOutput turns each callback of the receiving side into a line of text, and the tests
// compare the whole list, so a missing, extra or misplaced event fails them. The fixture sends the
// thermometer's characters and moves the clock by hand, which makes the seconds in the lines
// exact. RunStarted has to come first in a run, because the later times are counted from the start
// it stores.
QString AlarmName(AlarmState state)
{
    switch (state) {
    case AlarmState::UnderLimit:
        return QStringLiteral("low");
    case AlarmState::OverLimit:
        return QStringLiteral("high");
    case AlarmState::WithinLimits:
        break;
    }
    return QStringLiteral("within");
}

// The word follows "halted" or "stopped" in the event line, so a run ended by STOP reads "stopped
// stopped at 1".
QString EndName(RunEnd why)
{
    switch (why) {
    case RunEnd::WatchdogHalt:
        return QStringLiteral("watchdog");
    case RunEnd::DeviceLost:
        return QStringLiteral("device lost");
    case RunEnd::Stopped:
        break;
    }
    return QStringLiteral("stopped");
}

// Each event as one line of text, the times as seconds into the run.
class RecordingOutput : public ReadingOutput {
public:
    QStringList events;
    QDateTime start;

    void RunStarted(const QDateTime &time) override
    {
        // Replaced at each start, so a second run's times count from 0 again.
        start = time;
        events << QStringLiteral("started");
    }
    void Reading(const LiveReading &r) override
    {
        // arg() fills the lowest marker left, so the order of the calls is the order of the
        // numbers. The unit and alarm name go in together, and the record last, so that a percent
        // sign in one text is not taken for a later marker.
        events << QStringLiteral("reading %1 %2 %3 %4 limits %5-%6 at %7 record %8")
                      .arg(r.seq)
                      .arg(r.value)
                      .arg(r.unit, AlarmName(r.alarm))
                      .arg(r.lowLimit)
                      .arg(r.highLimit)
                      .arg(start.secsTo(r.time))
                      .arg(r.record);
        // Adds a line only on a mismatch, which then breaks the comparison of the list.
        if (r.runStarted != start)
            events << QStringLiteral("reading %1 of another run").arg(r.seq);
    }
    void AlarmChanged(const LiveReading &r, AlarmState before) override
    {
        // Tells the reading's number, not its time, since several readings can share one second.
        events << QStringLiteral("alarm %1 -> %2 at %3").arg(AlarmName(before), AlarmName(r.alarm)).arg(r.seq);
    }
    void Parameters(const ParameterReport &report) override
    {
        QStringList shown;
        for (const auto &[caption, text] : report.values)
            shown << caption + QLatin1Char('=') + text;
        events << QStringLiteral("parameters ") + shown.join(QLatin1Char('|'));
    }
    // A watchdog halt gives this line and then RunStopped's with the same reason; STOP gives only
    // the latter.
    void RunHalted(const QDateTime &time, RunEnd why) override
    {
        events << QStringLiteral("halted %1 at %2").arg(EndName(why)).arg(start.secsTo(time));
    }
    void RunStopped(const QDateTime &time, RunEnd why) override
    {
        events << QStringLiteral("stopped %1 at %2").arg(EndName(why)).arg(start.secsTo(time));
    }
    void DeviceLost(const QDateTime &) override { events << QStringLiteral("device lost"); }
    void DeviceBack(const QDateTime &) override { events << QStringLiteral("device back"); }
};

class ReadingOutputsTest : public LinkFixture {
protected:
    void SetUp() override
    {
        LinkFixture::SetUp();
        // Subscribed once the base set-up is done and before any run starts, so the recorder hears
        // the first RunStarted.
        window->ReceiveLink().Outputs.Subscribe(recorder);
    }
    RecordingOutput recorder;
};

// LAL and HAL are the limits 50-100 in the reading lines. The captions keep the report's order and
// the texts their leading spaces.
const QString Panel = QStringLiteral("parameters UNITS=  DEG F|INT (SECS)=5|EM=0.95|MAX=78.4|MIN=70.2|DIFF=8.2|"
                                     "AVG=74.1|HAL=100|LAL=50");

TEST_F(ReadingOutputsTest, ASubscribedOutputIsToldTheRunsEventsInOrder)
{
    StartSensing();
    Send(simulator::ParameterBlock(parameters) + Reading("72"));
    clock.AdvanceSeconds(1);
    // 101 is above 100 and raises the alarm; 102 is still high, so no alarm line follows it. ERR
    // gives no line and takes no number, so 49 is reading 4; it is below 50 and turns the alarm
    // low. 73 brings it back within.
    Send(Reading("101") + Reading("102") + Reading("ERR") + Reading("49") + Reading("73"));
    ItemOf(window, "mnuStop")->trigger();
    // A second run counts from 1 again and starts within the limits.
    StartSensing();
    Send(simulator::ParameterBlock(parameters) + Reading("120"));
    // The clock has not moved since the second start, hence "at 0".
    ItemOf(window, "mnuStop")->trigger();

    const QStringList expected{
        QStringLiteral("started"),
        Panel,
        QStringLiteral("reading 1 72 DEG F within limits 50-100 at 0 record 72\t "),
        QStringLiteral("reading 2 101 DEG F high limits 50-100 at 1 record 101\t "),
        QStringLiteral("alarm within -> high at 2"),
        QStringLiteral("reading 3 102 DEG F high limits 50-100 at 1 record 102\t "),
        QStringLiteral("reading 4 49 DEG F low limits 50-100 at 1 record 49\t "),
        QStringLiteral("alarm high -> low at 4"),
        QStringLiteral("reading 5 73 DEG F within limits 50-100 at 1 record 73\t "),
        QStringLiteral("alarm low -> within at 5"),
        QStringLiteral("stopped stopped at 1"),
        QStringLiteral("started"),
        Panel,
        QStringLiteral("reading 1 120 DEG F high limits 50-100 at 0 record 120\t "),
        QStringLiteral("alarm within -> high at 1"),
        QStringLiteral("stopped stopped at 0"),
    };
    EXPECT_EQ(recorder.events, expected);
}

TEST_F(ReadingOutputsTest, AWatchdogHaltIsToldBeforeItsMessageAndEndsTheRun)
{
    QStringList toldWhileTheBoxWasShown;
    // Copies the events at the moment the silence box is up, to show what outputs had been told by
    // then.
    boxes.WhileShown([&](const ShownMessageBox &box) {
        if (box.title == LinkMessages::SilenceTitle)
            toldWhileTheBoxWasShown = recorder.events;
    });
    StartSensing();
    Send(simulator::ParameterBlock(parameters) + Reading("72"));
    // The interval is 5 seconds and the watchdog allows 2 more, so 8 seconds of silence are past
    // the 7 it accepts.
    AdvanceClock(8);
    ASSERT_TRUE(WaitUntil([this] { return Boxes(LinkMessages::SilenceTitle) == 1; }));
    ASSERT_FALSE(Sensing());
    const QStringList expected{
        QStringLiteral("started"),
        Panel,
        QStringLiteral("reading 1 72 DEG F within limits 50-100 at 0 record 72\t "),
        QStringLiteral("halted watchdog at 8"),
        QStringLiteral("stopped watchdog at 8"),
    };
    EXPECT_EQ(recorder.events, expected);
    // The first four lines end with "halted": the box comes after the halt is told and before
    // "stopped" is.
    EXPECT_EQ(toldWhileTheBoxWasShown, expected.mid(0, 4));
}

} // namespace
