// SPDX-License-Identifier: GPL-3.0-or-later
// Settings applied to the program at start and collected from it before a save.
#include "ui/SettingsApplyCollect.h"

#include <QAction>

#include <gtest/gtest.h>

#include "chart/ChartHost.h"
#include "chart/GraphingFunctions.h"
#include "platform/ChartComponent.h"
#include "platform/Failure.h"
#include "platform/Globals.h"
#include "support/ScriptedMessageBoxes.h"
#include "settings/SettingsFileIO.h"
#include "support/NamedControls.h"
#include "support/SettingsScope.h"
#include "support/QtPrinting.h"
#include "support/TempFolder.h"
#include "ui/frmGraphSettings.h"
#include "ui/frmMain.h"
#include "ui/frmTempBarSettings.h"

#include <QCheckBox>

namespace {

using namespace SettingsApplyCollect;

// Follows the settings between their text entries and the running program. The first tests pin how
// single entries are read and corrected; the rest run ApplySettings, which pushes entries into the
// chart, menu items, dialogs and port number, and CollectSettings, which writes the current state
// back as text. Entries, time unit and port number are global, so the fixture resets them and
// builds a new main window for each test. The chart parameters dialog takes part in both
// directions, but applying loads it only when a flag needs it.
TEST(SettingsRules, AxisEntriesAreAppliedAsWholeNumbersHalvesAwayFromZero)
{
    // A leading number is enough: " 12.5x" is read as 12.5 and rounds to 13, and -2.5 goes to -3.
    // Text without a number, and a number too large for a double such as 1e309, both count as 0.
    const struct {
        const char *entry;
        double value;
    } cases[] = {{"99.5", 100}, {"100.4", 100}, {"-2.5", -3}, {"2.5", 3},   {"abc", 0},
                 {"", 0},       {" 12.5x", 13}, {"120", 120}, {"1e309", 0}, {"-1e309", 0}};
    SettingsScope settings;
    for (const auto &c : cases) {
        Settings::SetText(SettingsEntry::ChartXMax, QString::fromLatin1(c.entry));
        EXPECT_EQ(Settings::Whole(SettingsEntry::ChartXMax), c.value) << c.entry;
    }
}

TEST(SettingsRules, ThePortEntryMustBeANumberAsAWhole)
{
    SettingsScope settings;
    // Stricter than the axis entries and rounded differently: 2.5 becomes port 2 here but 3 on an
    // axis. Surrounding spaces are allowed.
    const struct {
        const char *entry;
        int16_t port;
    } accepted[] = {{"2", 2}, {" 7 ", 7}, {"2.5", 2} /* halves to even */, {"3.5", 4}};
    for (const auto &c : accepted) {
        Settings::SetText(SettingsEntry::SerialPort, QString::fromLatin1(c.entry));
        EXPECT_EQ(StrictPortNumber(), c.port) << c.entry;
    }
    // "1x" fails because of its tail, although an axis entry would accept its leading number.
    // "99999" is a number but does not fit the 16-bit port.
    for (const char *bad : {"", "abc", "1x", "COM1", "99999", "1e309", "-1e309"}) {
        Settings::SetText(SettingsEntry::SerialPort, QString::fromLatin1(bad));
        EXPECT_THROW(StrictPortNumber(), Failure) << bad;
    }
}

TEST(SettingsRules, ASavedAxisNeverHasItsMaximumEqualToItsMinimum)
{
    // When both texts are the same, the maximum becomes the minimum plus 100, so 2.5 and 2.5 are
    // saved as 102.5 and 2.5. The texts decide, not the values: "50" against "50.0" stays as it
    // is.
    const struct {
        const char *maximum;
        const char *minimum;
        const char *saved;
    } cases[] = {
        {"50", "50", "150"},     {"0", "0", "100"},    {"-100", "-100", "0"},
        {"2.5", "2.5", "102.5"}, {"50", "50.0", "50"}, // different texts are left alone
        {"120", "40", "120"},
    };
    const SettingsScope settings;
    for (const auto &c : cases) {
        Settings::SetText(SettingsEntry::ChartYMax, QString::fromLatin1(c.maximum));
        Settings::SetText(SettingsEntry::ChartYMin, QString::fromLatin1(c.minimum));
        KeepAxisEntriesApart(SettingsEntry::ChartYMax, SettingsEntry::ChartYMin);
        EXPECT_EQ(Settings::Text(SettingsEntry::ChartYMax), QString::fromLatin1(c.saved))
            << c.maximum << " " << c.minimum;
        // Only the maximum may move; the minimum stays as entered.
        EXPECT_EQ(Settings::Text(SettingsEntry::ChartYMin), QString::fromLatin1(c.minimum));
    }
}

class ApplyAndCollect : public ::testing::Test {
protected:
    // The project path is set before the window is built, and any window left over is destroyed
    // first so that MainWindow() makes a new one. The port number and time unit live outside the
    // window and need their own reset.
    void SetUp() override
    {
        Globals::ProjectPath = folder.Path();
        MainWindow.Destroy();
        window = &MainWindow();
        Globals::CommPortNumber = 1;
        GraphingFunctions::TimeUnitsIndex = 0;
    }
    void TearDown() override { MainWindow.Destroy(); }

    // Fetched anew at each use, since a test may replace the main window halfway through.
    ChartComponent &Chart() { return GraphingFunctions::Chart(); }

    // One text per entry, in entry order: Y maximum and minimum, X maximum and minimum, and so on.
    // Limit markers are on in this set, so a test that needs the chart parameters dialog unloaded
    // has to turn them off.
    SettingsScope settings{{"120", "40",  "120", "0", "",  "",  "TEMPERATURE", "SECONDS", "0",   "0", "1", "120",
                            "40",  "100", "60",  "1", "0", "0", "0",           "1",       "300", "1", "1"}};
    TempFolder folder;
    ScriptedMessageBoxes boxes;
    frmMain *window = nullptr;
};

TEST_F(ApplyAndCollect, ApplyingPutsEveryEntryInPlace)
{
    Settings::SetText(SettingsEntry::ChartYMax, "1000");
    Settings::SetText(SettingsEntry::ChartYMin, "-20");
    Settings::SetText(SettingsEntry::ChartXMax, "99.5");
    Settings::SetText(SettingsEntry::ChartXMin, "10");
    Settings::SetText(SettingsEntry::ChartYTitle, "DEG F");
    Settings::SetText(SettingsEntry::AutoScaleAtStart, "1");
    // The two plotting modes get opposite values, so entries swapped between the two menu items
    // would be noticed.
    Settings::SetText(SettingsEntry::AutoCompressed, "1");
    Settings::SetText(SettingsEntry::StripChart, "0");
    Settings::SetText(SettingsEntry::TimeUnits, "2");
    Settings::SetText(SettingsEntry::Appearance, "2");
    Settings::SetText(SettingsEntry::SerialPort, "2");
    Settings::SetText(SettingsEntry::LimitMarkers, "1");
    Settings::SetText(SettingsEntry::AudibleAlarms, "0");
    ApplySettings();
    EXPECT_EQ(Chart().AxisMax(ChartAxis::Y), 1000);
    EXPECT_EQ(Chart().AxisMin(ChartAxis::Y), -20);
    EXPECT_EQ(Chart().AxisMax(ChartAxis::X), 100); // 99.5 applied as 100
    EXPECT_EQ(Chart().AxisMin(ChartAxis::X), 10);
    EXPECT_EQ(Chart().AxisTitle(ChartAxis::Y), "DEG F");
    // The X title follows the time unit, index 2 for hours, not the title entry, which still says
    // SECONDS.
    EXPECT_EQ(Chart().AxisTitle(ChartAxis::X), "HOURS");
    EXPECT_EQ(GraphingFunctions::TimeUnitsIndex, 2);
    EXPECT_TRUE(ItemOf(window, "mnuScopeChart")->isChecked());
    EXPECT_FALSE(ItemOf(window, "mnuStandardChart")->isChecked());
    EXPECT_EQ(Chart().ChartAreaBackground(), QColor(0, 0, 0));
    EXPECT_EQ(Chart().PlotAreaBackground(), QColor(0, 147, 0));
    EXPECT_TRUE(ItemOf(window, "mnuAutoScaleYAxis")->isChecked());
    EXPECT_TRUE(ItemOf(window, "mnuDispLimits")->isChecked());
    EXPECT_TRUE(ItemOf(window, "mnuAutoCompressed")->isChecked());
    EXPECT_FALSE(ItemOf(window, "mnuRealTimeGraphOn")->isChecked());
    EXPECT_FALSE(ControlOf<QCheckBox>(&TempBarSettingsWindow(), "chkAudibleAlarms")->isChecked());
    // Differs from the 1 set in SetUp, so the value must have come from the entry.
    EXPECT_EQ(Globals::CommPortNumber, 2);
    // The chart parameters dialog was loaded, hidden, for its two check boxes.
    ASSERT_TRUE(GraphSettingsWindow.Loaded());
    EXPECT_TRUE(Globals::GraphSettingsWindowOpen);
    EXPECT_FALSE(GraphSettingsWindow().isVisible());
    EXPECT_TRUE(GraphSettingsWindow().AutoRangeChecked());
    EXPECT_TRUE(GraphSettingsWindow().DisplayLimitsChecked());
    EXPECT_EQ(Settings::Text(SettingsEntry::AutoScale), "1"); // the check box's own handler ran
}

TEST_F(ApplyAndCollect, FlagsThatAreOffLeaveTheChartParametersDialogUnloaded)
{
    // Both flags have to be off, because either of them alone loads the dialog.
    Settings::SetText(SettingsEntry::AutoScaleAtStart, "0");
    Settings::SetText(SettingsEntry::LimitMarkers, "0");
    ApplySettings();
    EXPECT_FALSE(GraphSettingsWindow.Loaded());
}

TEST_F(ApplyAndCollect, TheDialogsCheckBoxesCountForTheRestoredFlags)
{
    ApplySettings();
    // The boxes are set before the menu items are cleared, because the handler of the limits box
    // changes its menu item too; in the other order the item would end up checked again.
    GraphSettingsWindow().SetAutoRangeChecked(true);
    GraphSettingsWindow().SetDisplayLimitsChecked(true);
    // The menu items unchecked behind the dialog's back.
    ItemOf(window, "mnuAutoScaleYAxis")->setChecked(false);
    ItemOf(window, "mnuDispLimits")->setChecked(false);
    CollectSettings();
    // A checked box in the dialog is enough for the flags restored at the next start, even with
    // the menu items unchecked.
    EXPECT_EQ(Settings::Text(SettingsEntry::AutoScaleAtStart), "1");
    EXPECT_EQ(Settings::Text(SettingsEntry::LimitMarkers), "1");
    EXPECT_EQ(Settings::Text(SettingsEntry::AutoScale), "0"); // the live state is the menu item's alone
}

TEST_F(ApplyAndCollect, AFlagOtherThanOneIsRewrittenAsZero)
{
    // Only "1" means on. Other text counts as off, and the entry itself is corrected to "0" during
    // the applying.
    Settings::SetText(SettingsEntry::AutoScaleAtStart, "yes");
    Settings::SetText(SettingsEntry::LimitMarkers, "on");
    // Checked beforehand, so that the applying has to clear it actively.
    ItemOf(window, "mnuDispLimits")->setChecked(true);
    ApplySettings();
    EXPECT_EQ(Settings::Text(SettingsEntry::AutoScaleAtStart), "0");
    EXPECT_EQ(Settings::Text(SettingsEntry::LimitMarkers), "0");
    EXPECT_FALSE(ItemOf(window, "mnuAutoScaleYAxis")->isChecked());
    EXPECT_FALSE(ItemOf(window, "mnuDispLimits")->isChecked());
}

TEST_F(ApplyAndCollect, AnUnknownTimeUnitLeavesTheXTitleAlone)
{
    // A title that no time unit produces, so any rewrite would show.
    Chart().SetAxisTitle(ChartAxis::X, "ELAPSED");
    Settings::SetText(SettingsEntry::LimitMarkers, "0"); // the chart parameters dialog stays unloaded
    Settings::SetText(SettingsEntry::TimeUnits, "5");
    ApplySettings();
    // The index is taken over even though no title belongs to it.
    EXPECT_EQ(GraphingFunctions::TimeUnitsIndex, 5);
    EXPECT_EQ(Chart().AxisTitle(ChartAxis::X), "ELAPSED");
}

TEST_F(ApplyAndCollect, TheSavedTimeUnitsSurviveTheChartParametersDialogsLoad)
{
    // Each flag gets its own pass, since either one loads the dialog and that load must not
    // disturb the time unit.
    for (const SettingsEntry flag : {SettingsEntry::AutoScaleAtStart, SettingsEntry::LimitMarkers}) {
        SCOPED_TRACE(static_cast<int>(flag));
        MainWindow.Destroy();
        window = &MainWindow();
        // Both flags are cleared and then just the one under test is set, so the load has a single
        // cause.
        Settings::SetText(SettingsEntry::AutoScaleAtStart, "0");
        Settings::SetText(SettingsEntry::LimitMarkers, "0");
        Settings::SetText(flag, "1");
        Settings::SetText(SettingsEntry::TimeUnits, "2");
        // Starts away from the saved 2, so the final value has to come from the entry.
        GraphingFunctions::TimeUnitsIndex = 0;
        ApplySettings();
        // If the dialog had not been loaded, the checks below would prove nothing.
        ASSERT_TRUE(GraphSettingsWindow.Loaded());
        EXPECT_EQ(GraphingFunctions::TimeUnitsIndex, 2);
        EXPECT_EQ(Settings::Text(SettingsEntry::TimeUnits), "2");
        EXPECT_EQ(Chart().AxisTitle(ChartAxis::X), "HOURS");
    }
}

TEST_F(ApplyAndCollect, AnUnknownAppearanceChangesNothing)
{
    // Picks a preset other than the standard one, so a fall back to standard would be seen.
    window->mnuPlainChart_Click();
    Settings::SetText(SettingsEntry::Appearance, "7");
    ApplySettings();
    EXPECT_TRUE(ItemOf(window, "mnuPlainChart")->isChecked());
    EXPECT_FALSE(ItemOf(window, "mnuStandardChart")->isChecked());
}

TEST_F(ApplyAndCollect, ANonNumericPortEndsTheApplyingWithTheEarlierStepsInForce)
{
    // One line per entry in entry order; the twentieth, COM1, is the port and cannot be read as a
    // number.
    folder.Write("Settings.dat", "500\r\n0\r\n60\r\n0\r\n\r\n\r\nKELVIN\r\nSECONDS\r\n0\r\n0\r\n1\r\n120\r\n40\r\n100\r"
                                 "\n60\r\n1\r\n1\r\n0\r\n0\r\n"
                                 "COM1\r\n300\r\n1\r\n1\r\n");
    Globals::CommPortNumber = 7;
    // Puts the real functions behind the file load. They stay registered until replaced, so they
    // are taken out again below and later loads do not call them.
    SettingsFileIO::SetApplyCollectHandlers(ApplySettings, CollectSettings);
    SettingsFileIO::LoadSettings(); // the failure stays inside the load
    SettingsFileIO::SetApplyCollectHandlers(nullptr, nullptr);
    // Still the 7 from above: the port is assigned only after its entry has been read
    // successfully.
    EXPECT_EQ(Globals::CommPortNumber, 7);
    EXPECT_EQ(Chart().AxisMax(ChartAxis::Y), 500);
    EXPECT_EQ(Chart().AxisTitle(ChartAxis::Y), "KELVIN");
    // The file's title line says SECONDS, but its time unit is 1, so the title becomes MINUTES.
    // Both were applied before the port failed.
    EXPECT_EQ(Chart().AxisTitle(ChartAxis::X), "MINUTES");
    EXPECT_EQ(GraphingFunctions::TimeUnitsIndex, 1);
}

TEST_F(ApplyAndCollect, BothFiftyIsSavedAsOneHundredFiftyAndFifty)
{
    ApplySettings();
    // Both axes are given no width: Y at 50 and 50, X at 0 and 0. Collecting saves each maximum as
    // its minimum plus 100, hence 150 and 100.
    Chart().SetAxisMin(ChartAxis::Y, 50);
    Chart().SetAxisMax(ChartAxis::Y, 50);
    Chart().SetAxisMin(ChartAxis::X, 0);
    Chart().SetAxisMax(ChartAxis::X, 0);
    CollectSettings();
    EXPECT_EQ(Settings::Text(SettingsEntry::ChartYMax), "150");
    EXPECT_EQ(Settings::Text(SettingsEntry::ChartYMin), "50");
    EXPECT_EQ(Settings::Text(SettingsEntry::ChartXMax), "100");
    EXPECT_EQ(Settings::Text(SettingsEntry::ChartXMin), "0");
}

TEST_F(ApplyAndCollect, CollectingTakesTheProgramsStateAsItIsNow)
{
    // Applying first gives a known starting state, and the changes below then bypass the entries.
    ApplySettings();
    Chart().SetAxisMax(ChartAxis::Y, 212.25);
    Chart().SetAxisMin(ChartAxis::Y, -5);
    Chart().SetAxisMax(ChartAxis::X, 12.5);
    Chart().SetAxisTitle(ChartAxis::Y, "FURNACE");
    Chart().SetAxisTitle(ChartAxis::X, "MINUTES");
    ItemOf(window, "mnuAutoScaleYAxis")->setChecked(true);
    GraphSettingsWindow().SetDisplayLimitsChecked(false); // its handler unchecks the menu item too
    ItemOf(window, "mnuAutoCompressed")->setChecked(true);
    ItemOf(window, "mnuRealTimeGraphOn")->setChecked(false);
    window->mnuPlainChart_Click();
    ControlOf<QCheckBox>(&TempBarSettingsWindow(), "chkAudibleAlarms")->setChecked(false);
    GraphingFunctions::TimeUnitsIndex = 1;
    Globals::CommPortNumber = 2;
    // An entry the program has no use for must come through the collecting untouched.
    Settings::SetText(SettingsEntry::Unused4, "kept");
    // This value must not survive: it appears nowhere in the expected list, so collecting has to
    // write its own.
    Settings::SetText(SettingsEntry::Fixed, "999");
    CollectSettings();
    // Axis values are saved with their fractions, 212.25 and 12.5; the rounding to whole numbers
    // belongs to the applying alone.
    const QStringList expected = {"212.25", "-5", "12.5", "0",   "kept", "",    "FURNACE", "MINUTES",
                                  "1",      "1",  "0",    "120", "40",   "100", "60",      "1",
                                  "1",      "1",  "1",    "2",   "300",  "0",   "0"};
    // Reads the array by index rather than by entry name, so entries no other check mentions are
    // compared too. The expected list needs exactly one text per entry.
    for (int i = 0; i < SettingsEntryCount; ++i)
        EXPECT_EQ(ProgramSettings[static_cast<size_t>(i)], expected[i]) << "entry " << i;
}

TEST_F(ApplyAndCollect, WithNoPresetCheckedTheAppearanceEntryKeepsItsValue)
{
    // Clears all three marks directly, a state in which no preset can supply a number.
    ItemOf(window, "mnuStandardChart")->setChecked(false);
    ItemOf(window, "mnuScopeChart")->setChecked(false);
    ItemOf(window, "mnuPlainChart")->setChecked(false);
    // A text no preset would write, so any overwriting is noticed.
    Settings::SetText(SettingsEntry::Appearance, "kept");
    CollectSettings();
    EXPECT_EQ(Settings::Text(SettingsEntry::Appearance), "kept");
}

} // namespace
