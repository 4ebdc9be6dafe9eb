// SPDX-License-Identifier: GPL-3.0-or-later
// What each window asks of the window manager's frame: buttons it can use, and room for its whole title.
#include <functional>

#include <QApplication>
#include <QPushButton>
#include <QWidget>

#include <gtest/gtest.h>

#include "ChartUiFixture.h"
#include "ShownWindows.h"
#include "platform/widgets/TitleWidth.h"
#include "support/NamedControls.h"
#include "ui/frmMarkerData.h"

namespace {

using WindowFrames = ChartUiTest;

TEST_F(WindowFrames, AFixedSizeWindowOffersNoMinimiseOrMaximiseAndEveryTitleHasRoom)
{
    struct Case {
        const char *window;
        std::function<QWidget *()> open;
    };
    const Case cases[] = {
        {"KORVANEX", [this] { return static_cast<QWidget *>(window); }},
        {"ABOUT KORVANEX", ShownAbout},
        {"STORED DATA POINTS", ShownStoredDataPoints},
        {"GRAPH SETTINGS", ShownGraphSettings},
        {"CURSOR DATA", [this] { return ShownCursorData(window); }},
        {"PROGRAM PARAMETERS", ShownProgramParameters},
        {"IR-SYSTEM STATUS", ShownSystemStatus},
        {"TEMP BAR", ShownTempBar},
        {"TEMPERATURE BAR SETTINGS", ShownTempBarSettings},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.window);
        QWidget *shown = c.open();
        QApplication::processEvents();
        ASSERT_EQ(shown->windowTitle(), QString::fromLatin1(c.window));
        if (shown->minimumSize() == shown->maximumSize()) {
            const Qt::WindowFlags flags = shown->windowFlags();
            EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint) << "a fixed-size window is not minimised alone";
            EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint) << "a fixed-size window cannot be maximised";
        }
        EXPECT_GE(shown->width(), WidthForTitle(shown, shown->windowTitle()));
        if (shown != window)
            shown->hide();
    }
}

} // namespace
