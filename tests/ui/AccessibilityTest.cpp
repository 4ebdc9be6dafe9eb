// SPDX-License-Identifier: GPL-3.0-or-later
// What assistive technology finds: every window's role and name, the values the main window shows, their changes.
#include <functional>

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

#include "platform/Globals.h"
#include "support/NamedControls.h"
#include "MainWindowFixture.h"
#include "ui/frmAbout.h"
#include "ui/frmAcquiredPoints.h"
#include "ui/frmGraphSettings.h"
#include "ui/frmMain.h"
#include "ui/frmMarkerData.h"
#include "ui/frmProgramParameters.h"
#include "ui/frmSplash.h"
#include "ui/frmSystStatus.h"
#include "ui/frmTempBar.h"
#include "ui/frmTempBarSettings.h"

namespace {

QString Name(QObject *object)
{
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(object);
    return face ? face->text(QAccessible::Name) : QStringLiteral("(none)");
}

// The offscreen platform has no accessibility bridge, so the name-change
// events the value boxes raise cannot be listened to here; what they
// announce, the name, can.
using Accessibility = MainWindowTest;

TEST_F(Accessibility, ValueBoxesReadAsTheValueTheyShowAndKeepTheirCaption)
{
    const char *captions[] = {"UNITS", "INT (SECS)", "EM", "MAX", "MIN", "DIFF", "AVG", "HAL", "LAL"};
    const char *values[] = {"  DEG F", "1", "0.95", "NO-INT", "72", "", "-4", "100", "50"};
    for (int row = 1; row <= 9; ++row) {
        SCOPED_TRACE(captions[row - 1]);
        auto *box = ElementOf<ValueBox>(window, "lblSystParameters", row);
        box->setText(QLatin1String(values[row - 1]));
        // An empty box reads as empty, not as its caption.
        EXPECT_EQ(Name(box), QLatin1String(values[row - 1]));
        EXPECT_EQ(QAccessible::queryAccessibleInterface(box)->text(QAccessible::Description),
                  QLatin1String(captions[row - 1]));
    }

    auto *readout = ControlOf<ValueBox>(window, "lblCurrentTemp");
    EXPECT_EQ(Name(readout), QString());
    // A live reading as the receiving side shows it.
    window->ReceiveLink().ShowLiveReading(72);
    EXPECT_EQ(Name(readout), readout->text());
    EXPECT_TRUE(readout->text().contains(QLatin1String("72")));
    // The caption first, then the alarm in words (heard over the bus in tests/atspi).
    EXPECT_TRUE(QAccessible::queryAccessibleInterface(readout)
                    ->text(QAccessible::Description)
                    .startsWith(QStringLiteral("CURRENT TEMP - ")));
}

TEST_F(Accessibility, EveryWindowIsAWindowOrADialogUnderItsTitle)
{
    struct Case {
        const char *title;
        std::function<QWidget *()> open;
    };
    const Case cases[] = {
        {"KORVANEX", [this] { return static_cast<QWidget *>(window); }},
        {"TEMP BAR", [] { return static_cast<QWidget *>(&TempBarWindow()); }},
        {"TEMPERATURE BAR SETTINGS", [] { return static_cast<QWidget *>(&TempBarSettingsWindow()); }},
        {"GRAPH SETTINGS", [] { return static_cast<QWidget *>(&GraphSettingsWindow()); }},
        {"CURSOR DATA", [] { return static_cast<QWidget *>(&MarkerDataWindow()); }},
        {"STORED DATA POINTS", [] { return static_cast<QWidget *>(&AcquiredPointsWindow()); }},
        {"IR-SYSTEM STATUS", [] { return static_cast<QWidget *>(&SystStatusWindow()); }},
        {"ABOUT KORVANEX", [] { return static_cast<QWidget *>(&AboutWindow()); }},
        {"PROGRAM PARAMETERS", [] { return static_cast<QWidget *>(&ProgramParametersWindow()); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.title);
        QWidget *shown = c.open();
        ASSERT_TRUE(shown->isWindow());
        QAccessibleInterface *face = QAccessible::queryAccessibleInterface(shown);
        ASSERT_NE(face, nullptr);
        EXPECT_TRUE(face->role() == QAccessible::Window || face->role() == QAccessible::Dialog) << face->role();
        EXPECT_EQ(face->text(QAccessible::Name), QLatin1String(c.title));
    }
    // The splash window has no title bar, but is a window all the same.
    frmSplash splash;
    const QAccessible::Role splashRole = QAccessible::queryAccessibleInterface(&splash)->role();
    EXPECT_TRUE(splashRole == QAccessible::Window || splashRole == QAccessible::Dialog) << splashRole;
    MarkerDataWindow.Close();
    GraphSettingsWindow.Close();
}

} // namespace
