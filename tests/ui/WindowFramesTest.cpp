// SPDX-License-Identifier: GPL-3.0-or-later
// What each window asks of the window manager's frame: buttons it can use, and room for its whole title.
#include <functional>
#include <vector>

#include <QApplication>
#include <QDeadlineTimer>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

#include "ChartUiFixture.h"
#include "ShownWindows.h"
#include "X11Desktop.h"
#include "platform/widgets/QtMessageBoxes.h"
#include "platform/widgets/TitleWidth.h"
#include "support/NamedControls.h"
#include "ui/frmMarkerData.h"

namespace {

using WindowFrames = ChartUiTest;

struct FramedWindow {
    const char *title;
    std::function<QWidget *()> open;
};

// Every window of the program with a frame, each opened as its command opens it.
std::vector<FramedWindow> FramedWindows(QWidget *mainWindow)
{
    return {
        {"KORVANEX", [mainWindow] { return mainWindow; }},
        {"ABOUT KORVANEX", ShownAbout},
        {"STORED DATA POINTS", ShownStoredDataPoints},
        {"GRAPH SETTINGS", ShownGraphSettings},
        {"CURSOR DATA", [mainWindow] { return ShownCursorData(mainWindow); }},
        {"PROGRAM PARAMETERS", ShownProgramParameters},
        {"IR-SYSTEM STATUS", ShownSystemStatus},
        {"TEMP BAR", ShownTempBar},
        {"TEMPERATURE BAR SETTINGS", ShownTempBarSettings},
    };
}

bool KeepsOneSize(const QWidget *window)
{
    return window->minimumSize() == window->maximumSize();
}

TEST_F(WindowFrames, AFixedSizeWindowOffersNoMinimiseOrMaximiseAndEveryTitleHasRoom)
{
    for (const FramedWindow &framed : FramedWindows(window)) {
        SCOPED_TRACE(framed.title);
        QWidget *shown = framed.open();
        QApplication::processEvents();
        ASSERT_EQ(shown->windowTitle(), QString::fromLatin1(framed.title));
        if (KeepsOneSize(shown)) {
            const Qt::WindowFlags flags = shown->windowFlags();
            EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint) << "a fixed-size window is not minimised alone";
            EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint) << "a fixed-size window cannot be maximised";
        }
        EXPECT_GE(shown->width(), WidthForTitle(shown, shown->windowTitle()));
        if (shown != window)
            shown->hide();
    }
}

// What the window manager lets a user do with the window: a window that keeps
// one size can be neither minimised alone (it goes with the window it belongs
// to) nor maximised; one that can grow can be resized and maximised, and the
// main window minimised as well.
void ExpectActionsFitTheSize(const QWidget *shown, bool mainWindow)
{
    const QStringList actions = AllowedActions(shown);
    ASSERT_FALSE(actions.isEmpty()) << "no window manager told the actions it allows";
    const std::string told = actions.join(QLatin1Char(' ')).toStdString();
    const auto allows = [&actions](const char *action) { return actions.contains(QLatin1String(action)); };
    if (KeepsOneSize(shown)) {
        EXPECT_FALSE(allows("_NET_WM_ACTION_MINIMIZE")) << told;
        EXPECT_FALSE(allows("_NET_WM_ACTION_MAXIMIZE_HORZ") || allows("_NET_WM_ACTION_MAXIMIZE_VERT")) << told;
    } else {
        EXPECT_TRUE(allows("_NET_WM_ACTION_RESIZE")) << told;
        EXPECT_TRUE(allows("_NET_WM_ACTION_MAXIMIZE_HORZ") && allows("_NET_WM_ACTION_MAXIMIZE_VERT")) << told;
    }
    if (mainWindow) {
        EXPECT_TRUE(allows("_NET_WM_ACTION_MINIMIZE")) << told;
    }
}

// Under an X11 window manager of its own (the openbox session test): each
// window, and a message box, as the window manager frames them.
TEST_F(WindowFrames, UnderAWindowManagerAFixedSizeWindowCanBeNeitherMinimisedNorMaximised)
{
    if (!OnX11())
        GTEST_SKIP() << "needs an X11 display with a window manager";
    for (const FramedWindow &framed : FramedWindows(window)) {
        SCOPED_TRACE(framed.title);
        QWidget *shown = framed.open();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(shown, 20000));
        ExpectActionsFitTheSize(shown, shown == window);
        if (shown != window)
            shown->hide();
    }

    // A message box, looked at once it is on the screen and then answered;
    // one that never gets there is answered all the same.
    SCOPED_TRACE("a message box");
    bool answered = false;
    bool seen = false;
    const QDeadlineTimer patience(20000);
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &poll, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (answered || !box)
            return;
        seen = box->windowHandle() && box->windowHandle()->isExposed();
        if (!seen && !patience.hasExpired())
            return;
        answered = true;
        if (seen) {
            EXPECT_TRUE(KeepsOneSize(box)) << "a box keeps the size of its text";
            ExpectActionsFitTheSize(box, false);
        }
        box->button(QMessageBox::Ok)->click();
    });
    poll.start(5);
    QtMessageBoxes().Show(QStringLiteral("IR SYSTEM HAS HALTED DATA TRANSMISSION"),
                          MsgStyle::OKOnly + MsgStyle::Exclamation, QString());
    EXPECT_TRUE(seen);
}

} // namespace
