// SPDX-License-Identifier: GPL-3.0-or-later
// Where the keys go under a real window manager: into each window or box as it opens, and back to the window it
// belongs to as it closes.
#include <functional>
#include <string>
#include <vector>

#include <QApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QGuiApplication>
#include <QLineEdit>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

#include "ChartUiFixture.h"
#include "RealMessageBoxes.h"
#include "ShownWindows.h"
#include "X11Desktop.h"
#include "support/NamedControls.h"
#include "ui/frmTempBar.h"
#include "ui/frmTempBarSettings.h"

namespace {

using WindowFocus = ChartUiTest;

// One step of a user at the keyboard: once the window manager has made the
// window titled `active` the active window, `keys` are typed (none ends).
struct KeyStep {
    QString active;
    QString keys;
};

// Whether the window titled `title` has the keys: the window manager made it
// the active window and the program has been told so.
bool HasTheKeys(const QString &title)
{
    const QWidget *active = ActiveProgramWindow();
    return active != nullptr && active->windowTitle() == title &&
           active->windowHandle() == QGuiApplication::focusWindow();
}

// Takes the steps one after the other, from a timer, so that they go on
// inside a box's own event loop as a user's would; the window manager catches
// up with the program before each step's keys, as it would with a user's
// pace. A window that does not become the active one in a generous while ends
// them, and the modal windows left open are dismissed, so that every event
// loop returns. Returns what went wrong, or nothing.
std::string TakeSteps(const std::vector<KeyStep> &steps)
{
    std::size_t next = 0;
    std::string failure;
    QDeadlineTimer patience(20000);
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &poll, [&] {
        if (next == steps.size()) {
            // Run from the timer, this reaches a box's own event loop too.
            if (auto *modal = qobject_cast<QDialog *>(QApplication::activeModalWidget()))
                modal->reject();
            return;
        }
        const KeyStep &step = steps[next];
        if (HasTheKeys(step.active)) {
            if (!step.keys.isEmpty() && !(CatchUpWithWindowManager() && TypeKeys(step.keys)))
                failure = "could not type " + step.keys.toStdString();
            next = failure.empty() ? next + 1 : steps.size();
            patience.setRemainingTime(20000);
            return;
        }
        if (!patience.hasExpired())
            return;
        const std::string after = next == 0 ? "at first" : "after " + steps[next - 1].keys.toStdString();
        failure = after + ", " + step.active.toStdString() +
                  " never became the active window; active: " + ActiveWindowTitle().toStdString();
        next = steps.size();
    });
    poll.start(20);
    const bool ended =
        QTest::qWaitFor([&] { return next == steps.size() && QApplication::activeModalWidget() == nullptr; }, 300000);
    return ended ? failure : failure + " (and a modal window stayed open)";
}

struct OpenedWindow {
    const char *title;
    // Shows the window it is opened from, ready for the keys that open it; returns that window.
    std::function<QWidget *()> owner;
    const char *opens;  // typed in the owner
    const char *closes; // typed in the window
};

// Under an X11 window manager of its own (the openbox session test), with no
// click anywhere: a window or box opened from the keyboard takes the keys,
// and closed from the keyboard gives them back to the window it belongs to.
TEST_F(WindowFocus, UnderAWindowManagerAWindowOpenedTakesTheKeysAndGivesThemBackToItsOwnerOnClosing)
{
    if (!OnX11())
        GTEST_SKIP() << "needs an X11 display with a window manager";
    const RealMessageBoxes real;
    const auto mainWindow = [this] { return static_cast<QWidget *>(window); };
    const OpenedWindow cases[] = {
        {"TEMP BAR", mainWindow, "alt+v t", "Escape"},
        {"TEMPERATURE BAR SETTINGS", ShownTempBar, "alt+c", "Escape"},
        {"HIGH ALARM LIMIT ERROR",
         [] {
             QWidget *settings = ShownTempBarSettings();
             auto *limit = ControlOf<QLineEdit>(settings, "txtHighLimit");
             limit->setText(QStringLiteral("abc"));
             limit->setFocus();
             return settings;
         },
         "Return", "Return"},
        {"GRAPH SETTINGS", mainWindow, "alt+c m", "Escape"},
        {"STORED DATA POINTS", mainWindow, "alt+m d", "Escape"},
        {"PROGRAM PARAMETERS", mainWindow, "alt+t", "Escape"},
        // STOP offers to save what the chart holds.
        {"SAVE PLOTTED DATA TO FILE?",
         [this] {
             PutReadings({70.0, 71.0, 72.0});
             return static_cast<QWidget *>(window);
         },
         "alt+s", "Escape"},
    };
    for (const OpenedWindow &opened : cases) {
        SCOPED_TRACE(opened.title);
        QWidget *owner = opened.owner();
        // The owner is given the keys as the program gives them, no click.
        owner->raise();
        owner->activateWindow();
        const QString ownerTitle = owner->windowTitle();
        const QString title = QString::fromLatin1(opened.title);
        EXPECT_EQ(TakeSteps({{ownerTitle, QString::fromLatin1(opened.opens)},
                             {title, QString::fromLatin1(opened.closes)},
                             {ownerTitle, QString()}}),
                  "");
        for (QWidget *shown : QApplication::topLevelWidgets())
            if (shown != window && shown->isVisible())
                shown->close();
        QApplication::processEvents();
    }
}

} // namespace
