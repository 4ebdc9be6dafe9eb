// SPDX-License-Identifier: GPL-3.0-or-later
// Every window the main window's menus open shows on the screen and closes
// again: offscreen, and on a real compositor in the Wayland session test.
#include <functional>

#include <QWidget>

#include "ChartUiFixture.h"
#include "ui/frmAbout.h"
#include "ui/frmAcquiredPoints.h"
#include "ui/frmProgramParameters.h"
#include "ui/frmTempBar.h"

namespace {

struct Opened {
    const char *command;
    std::function<QWidget *()> window;
};

using WindowsOpenAndClose = ChartUiTest;

TEST_F(WindowsOpenAndClose, EachMenuCommandShowsItsWindowAndItsCloseBoxClosesIt)
{
    const Opened cases[] = {
        {"mnuViewTempBar", [] { return TempBarWindow.Existing(); }},
        {"mnuChartParameters", [] { return GraphSettingsWindow.Existing(); }},
        {"mnuDownloadData", [] { return AcquiredPointsWindow.Existing(); }},
        {"mnuSystemSetup", [] { return ProgramParametersWindow.Existing(); }},
        {"mnuAbout", [] { return AboutWindow.Existing(); }},
    };
    for (const Opened &c : cases) {
        ItemOf(window, c.command)->trigger();
        QWidget *shown = c.window();
        ASSERT_NE(shown, nullptr) << c.command;
        EXPECT_TRUE(QTest::qWaitForWindowExposed(shown, 20000)) << c.command;
        EXPECT_TRUE(shown->isVisible()) << c.command;
        const QPointer<QWidget> closing = shown;
        shown->close();
        EXPECT_TRUE(QTest::qWaitFor([&] { return closing.isNull() || !closing->isVisible(); }, 20000)) << c.command;
    }
    AboutWindow.Destroy();
}

} // namespace
