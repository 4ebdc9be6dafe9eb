// SPDX-License-Identifier: GPL-3.0-or-later
// The windows from the keyboard: Tab order, Escape, arrows by key, and a focus that shows on every coloured control.
#include <functional>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include "ChartUiFixture.h"
#include "ShownWindows.h"
#include "support/NamedControls.h"
#include "support/QtPrinting.h"
#include "platform/ColourContrast.h"
#include "ui/UpDownButtons.h"
#include "ui/frmAbout.h"
#include "ui/frmAcquiredPoints.h"
#include "ui/frmMarkerData.h"
#include "ui/frmProgramParameters.h"
#include "ui/frmSystStatus.h"
#include "ui/frmTempBar.h"
#include "ui/frmTempBarSettings.h"

namespace {

// What the tests call a control: its design name; an arrow of an arrow pair
// is the pair's name with "up" or "down".
QString KnownAs(const QWidget *control)
{
    // For a control without a parent the cast gets null and gives null, so its own name is used.
    if (const auto *pair = qobject_cast<const UpDownButtons *>(control->parentWidget()))
        return pair->objectName() + (control == pair->UpButton() ? QStringLiteral(" up") : QStringLiteral(" down"));
    return control->objectName();
}

// The controls the focus visits when Tab is pressed again and again from
// first, until it is back at first.
QStringList TabWalk(QWidget *window, const QString &first)
{
    // Keys need an active window. The text returned matches no expected list, so the comparison
    // fails and prints the reason.
    if (!MadeActive(window))
        return {QStringLiteral("(the window did not become active)")};
    QWidget *start = ControlOf(window, first);
    start->setFocus(Qt::TabFocusReason);
    QStringList walked;
    QWidget *focus = QApplication::focusWidget();
    // The longest list expected has 23 controls. The limit of 40 ends a walk that circles without
    // coming back to start, which would otherwise never stop.
    while (focus && walked.size() < 40) {
        // Noted before Tab is pressed, so start stands first in the list and is not repeated when
        // the walk returns to it.
        walked << KnownAs(focus);
        QTest::keyClick(focus, Qt::Key_Tab);
        focus = QApplication::focusWidget();
        if (focus == start)
            break;
    }
    return walked;
}

class Keyboard : public ChartUiTest {
protected:
    QWidget *MainWithResetChart()
    {
        ControlOf<QPushButton>(window, "cmdResetChart")->show();
        return window;
    }
    void TearDown() override
    {
        // The tool windows are reached through globals and not owned by this fixture, so they are
        // closed here before the main window's fixture goes down.
        CloseToolWindows();
        ChartUiTest::TearDown();
    }
};

TEST_F(Keyboard, TabVisitsTheControlsOfEveryWindowInTheOrderTheyAppear)
{
    struct Case {
        const char *window;
        std::function<QWidget *()> open;
        QStringList expected;
    };
    // The main window is walked first without RESET CHART: MainWithResetChart shows the button,
    // and nothing in this test hides it again.
    const Case cases[] = {
        {"KORVANEX", [this] { return static_cast<QWidget *>(window); }, {"cmdExit", "TempChart", "cmdMarkers"}},
        {"KORVANEX with RESET CHART shown",
         [this] { return MainWithResetChart(); },
         {"cmdExit", "TempChart", "cmdMarkers", "cmdResetChart"}},
        {"GRAPH SETTINGS",
         ShownGraphSettings,
         {"comTimeUnits",
          "txtMinX",
          "XMinIncrement up",
          "XMinIncrement down",
          "txtMaxX",
          "XMaxIncrement up",
          "XMaxIncrement down",
          "XDomainScroll up",
          "XDomainScroll down",
          "chkDispLimits",
          "chkAutoRange",
          "txtYTitle",
          "txtMaxY",
          "YMaxIncrement up",
          "YMaxIncrement down",
          "txtMinY",
          "YMinIncrement up",
          "YMinIncrement down",
          "YDomainScroll up",
          "YDomainScroll down",
          "cmdAccept",
          "cmdResetChartParameters",
          "cmdClose"}},
        {"TEMPERATURE BAR SETTINGS",
         ShownTempBarSettings,
         {"chkAudibleAlarms", "chkEnableAlarms", "txtHighLimit", "txtLowLimit", "txtMaxTemp", "txtMinTemp", "cmdAccept",
          "cmdCancel"}},
        {"STORED DATA POINTS",
         ShownStoredDataPoints,
         {"txtDataPointsDisplay", "cmdStartDownload", "cmdClearAcqPts", "cmdSaveToTxtFile", "cmdSaveToExcel"}},
        {"PROGRAM PARAMETERS",
         ShownProgramParameters,
         {"comCommPort", "chkReconnectAutomatically", "chkJournal", "txtJournalFolder", "chkNotifyOnAlarm",
          "lstSerialDevices", "cmdUseForCom1", "cmdUseForCom2", "cmdRefreshDevices", "txtMqttBroker", "txtMqttTopic",
          "txtMqttUser", "txtMqttPasswordFile", "txtMqttCaFile", "chkMqttDiscovery"}},
        {"ABOUT KORVANEX", ShownAbout, {"cmdOK", "cmdSysInfo"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.window);
        QWidget *shown = c.open();
        // The walk begins at the first control expected, so a wrong order, a control left out and
        // one too many all show up as a difference between the lists.
        EXPECT_EQ(TabWalk(shown, c.expected.first()), c.expected);
        // A tool window is hidden before the next is opened; the main window has to stay for the
        // cases that use it.
        if (shown != window)
            shown->hide();
    }
}

TEST_F(Keyboard, CursorDataHoldsNothingTheFocusCouldTake)
{
    // Its values are read out, not edited: Tab leaves it to the chart.
    for (const QWidget *control : MarkerDataWindow().findChildren<QWidget *>())
        EXPECT_FALSE(control->focusPolicy() & Qt::TabFocus) << KnownAs(control).toStdString();
}

TEST_F(Keyboard, EscapeClosesGraphSettingsAsCancelDoes)
{
    frmGraphSettings &dialog = GraphSettingsWindow();
    dialog.ShowWindow();
    ASSERT_TRUE(MadeActive(&dialog));
    // A limit typed but not entered stays unapplied, as with CANCEL.
    auto *field = ControlOf<QLineEdit>(&dialog, "txtMaxX");
    field->setFocus();
    // setText only changes what the field shows. No Enter or change of focus follows, so 55 counts
    // as typed but not entered, and the axis must still end at 100.
    field->setText(QStringLiteral("55"));
    // A QPointer turns null when its object is destroyed, which makes it possible to ask below
    // whether the dialog is gone without touching freed memory.
    const QPointer<frmGraphSettings> watched(&dialog);
    QTest::keyClick(field, Qt::Key_Escape);
    EXPECT_FALSE(Globals::GraphSettingsWindowOpen);
    EXPECT_FALSE(GraphSettingsWindow.Loaded());
    EXPECT_EQ(chart->AxisMax(ChartAxis::X), 100.0);
    // An object given to deleteLater goes only when its deferred delete event is handled. Sending
    // those events here makes that happen before the check.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(watched.isNull()) << "discarded, as CANCEL discards it";
}

TEST_F(Keyboard, EscapeClosesProgramParametersAsItsCloseBoxDoes)
{
    frmProgramParameters &parameters = ProgramParametersWindow();
    ASSERT_TRUE(MadeActive(&parameters));
    ASSERT_TRUE(ProgramParametersWindow.Loaded());
    auto *list = ControlOf<QComboBox>(&parameters, "comCommPort");
    list->setFocus();
    // The key goes to the list that has the focus, not to the window, so the test also shows that
    // the list does not swallow it.
    QTest::keyClick(list, Qt::Key_Escape);
    EXPECT_FALSE(parameters.isVisible());
    EXPECT_FALSE(ProgramParametersWindow.Loaded());
}

// What closing a window can change, as text, so that two ways of closing
// can be compared: the windows shown and loaded, the modes and the menu
// items they govern, the cursor, and the shutdowns run.
QStringList ProgramState(frmMain *main, int shutdowns)
{
    // Existing() can give null for a window that is not there, which counts as not shown, the same
    // as one that is hidden. A window discarded on closing and one merely hidden therefore read
    // alike here; the loaded entries are separate.
    auto shown = [](const QWidget *w) { return w && w->isVisible() ? QStringLiteral("shown") : QStringLiteral("-"); };
    auto yes = [](bool b) { return b ? QStringLiteral("yes") : QStringLiteral("no"); };
    QStringList state;
    state << "KORVANEX " + shown(main) << "shutdowns " + QString::number(shutdowns)
          << "ABOUT KORVANEX " + shown(AboutWindow.Existing())
          << "STORED DATA POINTS " + shown(AcquiredPointsWindow.Existing()) + " loaded " +
                 yes(Globals::AcquiredPointsWindowOpen)
          << "GRAPH SETTINGS " + shown(GraphSettingsWindow.Existing()) + " loaded " +
                 yes(Globals::GraphSettingsWindowOpen)
          << "CURSOR DATA " + shown(MarkerDataWindow.Existing()) + " loaded " + yes(MarkerDataWindow.Loaded())
          << "PROGRAM PARAMETERS " + shown(ProgramParametersWindow.Existing()) + " loaded " +
                 yes(ProgramParametersWindow.Loaded())
          << "IR-SYSTEM STATUS " + shown(SystStatusWindow.Existing()) + " loaded " +
                 yes(Globals::SystemStatusWindowOpen)
          << "TEMP BAR " + shown(TempBarWindow.Existing()) + " loaded " + yes(Globals::TempBarWindowOpen)
          << "TEMPERATURE BAR SETTINGS " + shown(TempBarSettingsWindow.Existing()) + " loaded " +
                 yes(TempBarSettingsWindow.Loaded())
          << "cursor button " + ControlOf<QPushButton>(main, "cmdMarkers")->text();
    // The checked and enabled marks tell whether closing a window also ended its mode and gave the
    // menus back.
    for (const char *item : {"mnuDownloadData", "mnuSenseTemperature", "mnuViewTempBar", "mnuFile", "mnuCharting",
                             "mnuAbout", "mnuSystemSetup"}) {
        const QAction *action = ItemOf(main, item);
        state << QString::fromLatin1(item) + " checked " + yes(action->isChecked()) + " enabled " +
                     yes(action->isEnabled());
    }
    return state;
}

TEST_F(Keyboard, EscapeInEveryWindowDoesWhatItsCloseBoxDoes)
{
    int shutdowns = 0;
    // Counts the shutdowns instead of carrying them out, so the main window can be closed twice
    // and the test goes on.
    window->ShutDownProgram = [&shutdowns] { ++shutdowns; };
    struct Case {
        const char *window;
        std::function<QWidget *()> open;
    };
    // Each opened by its own command; the main window last, since closing it ends the program.
    const Case cases[] = {
        {"ABOUT KORVANEX", ShownAbout},
        {"STORED DATA POINTS",
         [this] {
             ItemOf(window, "mnuDownloadData")->trigger();
             return static_cast<QWidget *>(&AcquiredPointsWindow());
         }},
        {"GRAPH SETTINGS", ShownGraphSettings},
        {"CURSOR DATA", [this] { return ShownCursorData(window); }},
        {"PROGRAM PARAMETERS", ShownProgramParameters},
        {"IR-SYSTEM STATUS", ShownSystemStatus},
        {"TEMP BAR",
         [this] {
             ItemOf(window, "mnuViewTempBar")->trigger();
             return static_cast<QWidget *>(&TempBarWindow());
         }},
        {"TEMPERATURE BAR SETTINGS", ShownTempBarSettings},
        {"KORVANEX",
         [this] {
             window->show();
             return static_cast<QWidget *>(window);
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.window);
        QStringList after[2];
        // The close box goes first and sets the pattern, then Escape has to match it. The bool is
        // also the index into after: false is 0, the close box, and true is 1, Escape.
        for (const bool escape : {false, true}) {
            // Opened anew for each way of closing, and held in a QPointer because closing may
            // destroy the window.
            const QPointer<QWidget> shown = c.open();
            ASSERT_TRUE(shown && shown->isVisible());
            if (escape) {
                // Where the focus is in the window, as the user presses it.
                QWidget *focus = shown->focusWidget();
                // A window in which nothing has the focus gets the key itself.
                QTest::keyClick(focus ? focus : shown.data(), Qt::Key_Escape);
            } else {
                shown->close();
            }
            // Windows closed with deleteLater are destroyed before the state is read, so both ways
            // are compared at the same stage.
            QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            EXPECT_TRUE(shown.isNull() || !shown->isVisible()) << (escape ? "Esc" : "close box");
            after[escape] = ProgramState(window, shutdowns);
            // Each way counts from 0. Without this, closing the main window by Escape would read 2
            // against 1 for the close box.
            shutdowns = 0;
        }
        EXPECT_EQ(after[true], after[false]);
    }
}

TEST_F(Keyboard, TheArrowsStepTheChartFromTheKeyboard)
{
    // The keypad's Enter is a key of its own and arrives with the keypad modifier, so it is tried
    // beside Return.
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    } keys[] = {{Qt::Key_Space, Qt::NoModifier}, {Qt::Key_Return, Qt::NoModifier}, {Qt::Key_Enter, Qt::KeypadModifier}};
    frmGraphSettings &dialog = GraphSettingsWindow();
    dialog.ShowWindow();
    ASSERT_TRUE(MadeActive(&dialog));
    for (const auto &k : keys) {
        SCOPED_TRACE(k.key);
        // Every key starts again from 100. Otherwise the second would step on from the 120 the
        // first one left. The panel is refreshed so that its field agrees with the chart.
        chart->SetAxisMax(ChartAxis::X, 100.0);
        dialog.UpdatePanelWithCurrentChartSettings();
        // From the X maximum, Tab goes to its up arrow.
        auto *field = ControlOf<QLineEdit>(&dialog, "txtMaxX");
        field->setFocus(Qt::TabFocusReason);
        QTest::keyClick(field, Qt::Key_Tab);
        QWidget *arrow = QApplication::focusWidget();
        // Makes sure Tab really reached the arrow; a key sent to another control would say nothing
        // about it.
        ASSERT_EQ(arrow, ControlOf<UpDownButtons>(&dialog, "XMaxIncrement")->UpButton());
        QTest::keyClick(arrow, k.key, k.modifiers);
        EXPECT_EQ(chart->AxisMax(ChartAxis::X), 120.0) << "one step of 20 %";
        EXPECT_EQ(field->text(), QStringLiteral("120."));
        EXPECT_TRUE(GraphSettingsWindow.Loaded()) << "the key pressed the arrow and nothing else";
    }
}

TEST_F(Keyboard, AMenuLetterInTheTempBarWindowOpensItsOwnMenu)
{
    struct Case {
        const char *keys;
        std::function<void(QWidget *)> press;
    };
    const Case cases[] = {
        {"Alt+C", [](QWidget *at) { QTest::keyClick(at, Qt::Key_C, Qt::AltModifier); }},
        {"Alt, then C",
         [](QWidget *at) {
             // Pressing and releasing Alt alone can move the focus to the menu bar, so the letter
             // is sent to whatever has the focus after that and not to the control the test began
             // with.
             QTest::keyClick(at, Qt::Key_Alt, Qt::AltModifier);
             QWidget *focus = QApplication::focusWidget();
             QTest::keyClick(focus ? focus : at, Qt::Key_C);
         }},
    };
    const auto *chartMenu = ControlOf<QMenu>(window, "mnuCharting");
    for (const Case &c : cases) {
        SCOPED_TRACE(c.keys);
        // The main window stays shown behind its tool window, its CHART menu on the same letter.
        QWidget *bar = ShownTempBar();
        ASSERT_TRUE(MadeActive(bar));
        // The bar may have no control with the focus, in which case the window takes the keys.
        QWidget *focus = bar->focusWidget();
        c.press(focus ? focus : bar);
        QApplication::processEvents();
        EXPECT_TRUE(TempBarSettingsWindow.Existing() && TempBarSettingsWindow.Existing()->isVisible())
            << "CONFIGURE opens TEMPERATURE BAR SETTINGS";
        EXPECT_FALSE(chartMenu->isVisible()) << "the main window's CHART menu stays shut";
        // A menu left open would catch the next case's keys, so menu, settings and bar are all
        // shut before the next round.
        if (QMenu *open = qobject_cast<QMenu *>(QApplication::activePopupWidget()))
            open->close();
        if (TempBarSettingsWindow.Existing())
            TempBarSettingsWindow.Existing()->close();
        bar->close();
    }
}

// How much of the control and what lies just around it changes by a ratio
// of at least 3:1 when it takes the keyboard focus, in lengths of its
// outline: a ring two pixels wide all round gives about 2.
double FocusMarkStrength(QWidget *control)
{
    QWidget *window = control->window();
    // Given in the window's coordinates, with five pixels more on each side, so that a ring drawn
    // outside the control is counted too.
    const QRect around = QRect(control->mapTo(window, QPoint(0, 0)), control->size()).adjusted(-5, -5, 5, 5);
    // Styles may draw the focus mark only in a window marked as used from the keyboard. It is set
    // before the first picture, so that both are taken under the same condition.
    window->setAttribute(Qt::WA_KeyboardFocusChange);
    // The picture without focus comes first. Events are handled before each grab so that the
    // change of focus has taken effect.
    control->clearFocus();
    QApplication::processEvents();
    const QImage before = window->grab(around).toImage();
    control->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    const QImage after = window->grab(around).toImage();
    int changed = 0;
    for (int y = 0; y < before.height(); ++y)
        for (int x = 0; x < before.width(); ++x)
            if (ContrastRatio(before.pixelColor(x, y), after.pixelColor(x, y)) >= 3.0)
                ++changed;
    // A control of 100 by 20 has an outline of 240. A ring two pixels wide around it covers 104 ×
    // 24 − 100 × 20 = 496 pixels, or 2.07; one pixel wide it covers 244, or 1.02.
    return changed / (2.0 * (control->width() + control->height()));
}

TEST_F(Keyboard, EveryColouredControlShowsItsFocusClearly)
{
    struct Case {
        const char *window;
        std::function<QWidget *()> open;
        QStringList controls;
    };
    const Case cases[] = {
        {"KORVANEX", [this] { return MainWithResetChart(); }, {"TempChart", "cmdExit", "cmdMarkers", "cmdResetChart"}},
        {"GRAPH SETTINGS", ShownGraphSettings, {"cmdAccept", "cmdResetChartParameters", "cmdClose"}},
        {"TEMP BAR", ShownTempBar, {"TempBar1"}},
        {"TEMPERATURE BAR SETTINGS",
         ShownTempBarSettings,
         {"chkAudibleAlarms", "chkEnableAlarms", "txtHighLimit", "txtLowLimit", "txtMaxTemp", "txtMinTemp", "cmdAccept",
          "cmdCancel"}},
        {"STORED DATA POINTS", ShownStoredDataPoints, {"txtDataPointsDisplay", "cmdStartDownload"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.window);
        QWidget *shown = c.open();
        ASSERT_TRUE(MadeActive(shown));
        // The bound of 1.5 lies between a ring one pixel wide, about 1, and one of two pixels,
        // about 2, so a thin line is not enough.
        for (const QString &name : c.controls)
            EXPECT_GE(FocusMarkStrength(ControlOf(shown, name)), 1.5) << name.toStdString();
        if (shown != window)
            shown->hide();
    }
}

} // namespace
