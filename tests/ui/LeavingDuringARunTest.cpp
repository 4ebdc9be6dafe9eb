// SPDX-License-Identifier: GPL-3.0-or-later
// No stray key ends a run: the focus rests on the chart, and every way out asks first while a run is under way.
#include <functional>

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include "LinkFixture.h"
#include "acquisition/ReadingLog.h"
#include "link/LinkMessages.h"
#include "platform/MsgBox.h"
#include "platform/SerialPort.h"
#include "platform/widgets/ChartWidget.h"
#include "support/NamedControls.h"
#include "support/WaitUntil.h"
#include "ui/frmAcquiredPoints.h"
#include "ui/frmMain.h"

namespace {

// Tries the ways out of the main window while sensing, during a download and when idle, and checks
// whether the question comes up and what the answer does. The ways stand in one table of functions
// taking the window, so the tests walk the same list. The fixture puts a counter in place of the
// program's shutdown and has the main window shown and active before a test begins. Answers are
// queued before a way out is taken, since the boxes come up while it runs.
struct WayOut {
    const char *name;
    std::function<void(frmMain &)> leave;
};

// The close box and Alt+F4 both reach the window as a close.
const WayOut WaysOut[] = {
    {"EXIT PROGRAM", [](frmMain &w) { ControlOf<QPushButton>(&w, "cmdExit")->click(); }},
    {"E&XIT", [](frmMain &w) { ItemOf(&w, "mnuExit")->trigger(); }},
    {"close box", [](frmMain &w) { w.close(); }},
    {"Esc", [](frmMain &w) { QTest::keyClick(&w, Qt::Key_Escape); }},
};

class LeavingDuringARun : public LinkFixture {
protected:
    void SetUp() override
    {
        LinkFixture::SetUp();
        // Leaving only counts here, so the test goes on and one window can be left several times.
        window->ShutDownProgram = [this] { ++shutdowns; };
        window->show();
        // Focus and keys need an active window, and activation arrives later than show().
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    }

    int QuestionsAsked() const { return Boxes(LinkMessages::StopLoggingAndExitTitle); }
    SerialPort &Port() const { return *ControlOf<SerialPort>(window, "IR_Comm"); }
    QWidget *Chart() const { return ControlOf<::ChartWidget>(window, "TempChart"); }

    int shutdowns = 0;
};

TEST_F(LeavingDuringARun, TheFocusRestsOnTheChartAtStartAndWhenARunStarts)
{
    EXPECT_EQ(QApplication::focusWidget(), Chart()) << "the first focus";

    // Whatever had the focus before the run, the run starts with it on the chart.
    ControlOf<QPushButton>(window, "cmdExit")->setFocus(Qt::TabFocusReason);
    // Proves that the focus had left the chart, as otherwise the check after the start would pass
    // without the run moving anything.
    ASSERT_EQ(QApplication::focusWidget(), ControlOf<QPushButton>(window, "cmdExit"));
    StartSensing();
    EXPECT_EQ(QApplication::focusWidget(), Chart());

    // Space and Enter where the focus is: the run goes on, nothing asks.
    for (const Qt::Key key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter}) {
        // Asked again for each key, as the key before might have moved the focus.
        QWidget *focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr) << "the window is still there to take keys";
        QTest::keyClick(focus, key);
        EXPECT_TRUE(Sensing()) << key;
    }
    EXPECT_EQ(shutdowns, 0);
    EXPECT_EQ(boxes.Count(), 0);
}

TEST_F(LeavingDuringARun, EveryWayOutAsksAndNoLeavesTheRunGoing)
{
    // Four ways out, each while sensing and during a download, make eight rounds. Each round ends
    // its own run or download, so the next starts idle.
    for (const bool download : {false, true}) {
        for (const WayOut &way : WaysOut) {
            SCOPED_TRACE(std::string(way.name) + (download ? " during a download" : " while sensing"));
            if (download)
                StartReceivingDownload();
            else
                StartSensing();
            // Cleared after the start, so that only boxes from the way out are counted.
            boxes.Clear();
            boxes.Answer(MsgAnswer::No);
            way.leave(*window);
            ASSERT_EQ(QuestionsAsked(), 1);
            EXPECT_EQ(boxes.Last().text, QStringLiteral("DATA LOGGING IS IN PROGRESS. STOP LOGGING AND EXIT?"));
            // The second button is No, so Enter pressed by mistake on the question keeps the run
            // going.
            EXPECT_EQ(boxes.Last().style, MsgStyle::YesNo + MsgStyle::Question + MsgStyle::DefaultButton2);
            EXPECT_EQ(shutdowns, 0);
            EXPECT_TRUE(window->isVisible());
            EXPECT_TRUE(Port().IsOpen());
            if (download) {
                EXPECT_TRUE(AcquiredPointsWindow().Receiving());
                // A record sent after the No has to reach the window's text, which shows more than
                // the Receiving flag alone.
                Send(simulator::StoredRecord(1, 72.0, simulator::Units::Fahrenheit));
                EXPECT_FALSE(AcquiredPointsWindow().DataPointsText().isEmpty()) << "still receiving";
                AcquiredPointsWindow().close();
            } else {
                // Still logging: the next reading goes into the log.
                Send(simulator::ParameterBlock(parameters) + Reading("72"));
                EXPECT_TRUE(LogBytes().contains("72")) << LogBytes().toStdString();
                window->mnuStop_Click();
            }
            EXPECT_EQ(shutdowns, 0);
        }
    }
}

TEST_F(LeavingDuringARun, YesStopsTheRunAsStopDoesAndThenLeaves)
{
    for (const WayOut &way : WaysOut) {
        SCOPED_TRACE(way.name);
        // The round before left one shutdown counted and the window hidden, so both are put back.
        shutdowns = 0;
        window->show();
        StartSensing();
        Send(simulator::ParameterBlock(parameters) + Reading("72"));
        boxes.Clear();
        // Yes to leaving, then No to STOP's offer to save the plot.
        boxes.Answer({MsgAnswer::Yes, MsgAnswer::No});
        way.leave(*window);
        EXPECT_EQ(QuestionsAsked(), 1);
        // The question and then the offer to save, which shows that leaving went through the same
        // steps as STOP.
        EXPECT_EQ(boxes.Count(), 2) << "the plot was offered for saving";
        EXPECT_FALSE(Sensing());
        EXPECT_FALSE(Port().IsOpen());
        EXPECT_FALSE(window->ReceiveLink().Log.IsOpen());
        EXPECT_EQ(shutdowns, 1);
        EXPECT_FALSE(window->isVisible());
    }
}

TEST_F(LeavingDuringARun, IdleNothingAsks)
{
    for (const WayOut &way : WaysOut) {
        SCOPED_TRACE(way.name);
        shutdowns = 0;
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        way.leave(*window);
        // With no run there is nothing to ask: the window closes at once, with one shutdown for
        // each way out.
        EXPECT_EQ(boxes.Count(), 0);
        EXPECT_EQ(shutdowns, 1);
        EXPECT_FALSE(window->isVisible());
    }
}

} // namespace
