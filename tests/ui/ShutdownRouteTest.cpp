// SPDX-License-Identifier: GPL-3.0-or-later
// EXIT PROGRAM, E&XIT and the close box all run the one shutdown, once, and cannot be refused.
#include <QAction>
#include <QPushButton>

#include <gtest/gtest.h>

#include "MainWindowFixture.h"
#include "platform/Failure.h"
#include "support/NamedControls.h"

namespace {

// Pairs a label for the failure trace with the action that leaves the window, so one test body
// covers the three routes and a further route needs just another row.
struct Way {
    const char *name;
    std::function<void(frmMain &)> leave;
};

const Way WaysOut[] = {
    {"close box", [](frmMain &w) { w.close(); }},
    {"E&XIT", [](frmMain &w) { ItemOf(&w, "mnuExit")->trigger(); }},
    {"EXIT PROGRAM", [](frmMain &w) { ControlOf<QPushButton>(&w, "cmdExit")->click(); }},
};

} // namespace

TEST_F(MainWindowTest, EveryWayOutRunsTheShutdownOnceAndClosesTheWindow)
{
    for (const Way &way : WaysOut) {
        SCOPED_TRACE(way.name);
        int runs = 0;
        // The hook is replaced on each pass, so it counts into that pass's own runs variable.
        window->ShutDownProgram = [&runs] { ++runs; };
        window->show();
        way.leave(*window);
        EXPECT_EQ(runs, 1);
        EXPECT_FALSE(window->isVisible());
    }
}

TEST_F(MainWindowTest, ShutdownThatClosesTheWindowItselfRunsOnce)
{
    int runs = 0;
    // The hook calls close() while the exit that started it is still in progress. The nested call
    // must not start the shutdown again, or runs would reach 2.
    window->ShutDownProgram = [this, &runs] {
        ++runs;
        window->close();
    };
    window->show();
    ItemOf(window, "mnuExit")->trigger();
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(window->isVisible());

    // And again on the next close: the guard only covers the running shutdown.
    window->show();
    window->close();
    EXPECT_EQ(runs, 2);
}

TEST_F(MainWindowTest, FailingShutdownStillClosesTheWindow)
{
    // The hook ends in an exception, which must neither leave click() nor keep the window on
    // screen.
    window->ShutDownProgram = [] { throw Failure(QStringLiteral("disk full")); };
    window->show();
    ControlOf<QPushButton>(window, "cmdExit")->click();
    EXPECT_FALSE(window->isVisible());
}

TEST_F(MainWindowTest, WithoutShutdownInstalledTheWindowJustCloses)
{
    window->show();
    ItemOf(window, "mnuExit")->trigger();
    EXPECT_FALSE(window->isVisible());
}
