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
#include "support/QtPrinting.h"
#include "support/TempFolder.h"
#include "ui/frmGraphSettings.h"
#include "ui/frmMain.h"
#include "ui/frmTempBarSettings.h"

#include <QCheckBox>

namespace {

using namespace SettingsApplyCollect;

TEST(SettingsRules, AxisEntriesAreAppliedAsWholeNumbersHalvesAwayFromZero)
{
    const struct {
        const char *entry;
        double value;
    } cases[] = {{"99.5", 100}, {"100.4", 100}, {"-2.5", -3},   {"2.5", 3},
                 {"abc", 0},    {"", 0},        {" 12.5x", 13}, {"120", 120}};
    for (const auto &c : cases)
        EXPECT_EQ(WholeAxisValue(QString::fromLatin1(c.entry)), c.value) << c.entry;
}

TEST(SettingsRules, ThePortEntryMustBeANumberAsAWhole)
{
    EXPECT_EQ(StrictPortNumber("2"), 2);
    EXPECT_EQ(StrictPortNumber(" 7 "), 7);
    EXPECT_EQ(StrictPortNumber("2.5"), 2); // halves to even
    EXPECT_EQ(StrictPortNumber("3.5"), 4);
    for (const char *bad : {"", "abc", "1x", "COM1", "99999"})
        EXPECT_THROW(StrictPortNumber(QString::fromLatin1(bad)), Failure) << bad;
}

TEST(SettingsRules, ASavedAxisNeverHasItsMaximumEqualToItsMinimum)
{
    const struct {
        const char *maximum;
        const char *minimum;
        const char *saved;
    } cases[] = {
        {"50", "50", "150"},     {"0", "0", "100"},    {"-100", "-100", "0"},
        {"2.5", "2.5", "102.5"}, {"50", "50.0", "50"}, // different texts are left alone
        {"120", "40", "120"},
    };
    for (const auto &c : cases) {
        QString maximum = QString::fromLatin1(c.maximum);
        KeepAxisEntriesApart(maximum, QString::fromLatin1(c.minimum));
        EXPECT_EQ(maximum, QString::fromLatin1(c.saved)) << c.maximum << " " << c.minimum;
    }
}

class ApplyAndCollect : public ::testing::Test {
protected:
    void SetUp() override
    {
        Globals::ProjectPath = folder.Path();
        UnloadMainWindow();
        window = &MainWindow();
        const char *shipped[] = {"120", "40",  "120", "0", "",  "",  "TEMPERATURE", "SECONDS", "0",   "0", "1", "120",
                                 "40",  "100", "60",  "1", "0", "0", "0",           "1",       "300", "1", "1"};
        for (int i = 0; i < SettingsEntryCount; ++i)
            ProgramSettings[static_cast<size_t>(i)] = QString::fromLatin1(shipped[i]);
        Globals::CommPortNumber = 1;
        GraphingFunctions::TimeUnitsIndex = 0;
    }
    void TearDown() override { UnloadMainWindow(); }

    ChartComponent &Chart() { return GraphingFunctions::Chart(); }

    TempFolder folder;
    ScriptedMessageBoxes boxes;
    frmMain *window = nullptr;
};

TEST_F(ApplyAndCollect, ApplyingPutsEveryEntryInPlace)
{
    ProgramSettings[0] = "1000";
    ProgramSettings[1] = "-20";
    ProgramSettings[2] = "99.5";
    ProgramSettings[3] = "10";
    ProgramSettings[6] = "DEG F";
    ProgramSettings[8] = "1";
    ProgramSettings[9] = "1";
    ProgramSettings[10] = "0";
    ProgramSettings[16] = "2";
    ProgramSettings[18] = "2";
    ProgramSettings[19] = "2";
    ProgramSettings[21] = "1";
    ProgramSettings[22] = "0";
    ApplySettings();
    EXPECT_EQ(Chart().AxisMax(ChartAxis::Y), 1000);
    EXPECT_EQ(Chart().AxisMin(ChartAxis::Y), -20);
    EXPECT_EQ(Chart().AxisMax(ChartAxis::X), 100); // 99.5 applied as 100
    EXPECT_EQ(Chart().AxisMin(ChartAxis::X), 10);
    EXPECT_EQ(Chart().AxisTitle(ChartAxis::Y), "DEG F");
    EXPECT_EQ(Chart().AxisTitle(ChartAxis::X), "HOURS");
    EXPECT_EQ(GraphingFunctions::TimeUnitsIndex, 2);
    EXPECT_TRUE(window->mnuScopeChart->isChecked());
    EXPECT_FALSE(window->mnuStandardChart->isChecked());
    EXPECT_EQ(Chart().ChartAreaBackground(), QColor(0, 0, 0));
    EXPECT_EQ(Chart().PlotAreaBackground(), QColor(0, 147, 0));
    EXPECT_TRUE(window->mnuAutoScaleYAxis->isChecked());
    EXPECT_TRUE(window->mnuDispLimits->isChecked());
    EXPECT_TRUE(window->mnuAutoCompressed->isChecked());
    EXPECT_FALSE(window->mnuRealTimeGraphOn->isChecked());
    EXPECT_FALSE(frmTempBarSettings::Instance().chkAudibleAlarms->isChecked());
    EXPECT_EQ(Globals::CommPortNumber, 2);
    // The chart parameters dialog was loaded, hidden, for its two check boxes.
    ASSERT_TRUE(GraphSettingsLoaded());
    EXPECT_TRUE(Globals::GraphSettingsWindowOpen);
    EXPECT_FALSE(GraphSettings().isVisible());
    EXPECT_TRUE(GraphSettings().AutoRangeChecked());
    EXPECT_TRUE(GraphSettings().DisplayLimitsChecked());
    EXPECT_EQ(ProgramSettings[17], "1"); // the check box's own handler ran
}

TEST_F(ApplyAndCollect, FlagsThatAreOffLeaveTheChartParametersDialogUnloaded)
{
    ProgramSettings[8] = "0";
    ProgramSettings[21] = "0";
    ApplySettings();
    EXPECT_FALSE(GraphSettingsLoaded());
}

TEST_F(ApplyAndCollect, TheDialogsCheckBoxesCountForTheRestoredFlags)
{
    ApplySettings();
    GraphSettings().SetAutoRangeChecked(true);
    GraphSettings().SetDisplayLimitsChecked(true);
    // The menu items unchecked behind the dialog's back.
    window->mnuAutoScaleYAxis->setChecked(false);
    window->mnuDispLimits->setChecked(false);
    CollectSettings();
    EXPECT_EQ(ProgramSettings[8], "1");
    EXPECT_EQ(ProgramSettings[21], "1");
    EXPECT_EQ(ProgramSettings[17], "0"); // the live state is the menu item's alone
}

TEST_F(ApplyAndCollect, AFlagOtherThanOneIsRewrittenAsZero)
{
    ProgramSettings[8] = "yes";
    ProgramSettings[21] = "on";
    window->mnuDispLimits->setChecked(true);
    ApplySettings();
    EXPECT_EQ(ProgramSettings[8], "0");
    EXPECT_EQ(ProgramSettings[21], "0");
    EXPECT_FALSE(window->mnuAutoScaleYAxis->isChecked());
    EXPECT_FALSE(window->mnuDispLimits->isChecked());
}

TEST_F(ApplyAndCollect, AnUnknownTimeUnitLeavesTheXTitleAlone)
{
    Chart().SetAxisTitle(ChartAxis::X, "ELAPSED");
    ProgramSettings[21] = "0"; // the chart parameters dialog stays unloaded
    ProgramSettings[16] = "5";
    ApplySettings();
    EXPECT_EQ(GraphingFunctions::TimeUnitsIndex, 5);
    EXPECT_EQ(Chart().AxisTitle(ChartAxis::X), "ELAPSED");
}

TEST_F(ApplyAndCollect, TheSavedTimeUnitsSurviveTheChartParametersDialogsLoad)
{
    for (const char *flag : {"8", "21"}) {
        SCOPED_TRACE(flag);
        UnloadMainWindow();
        window = &MainWindow();
        ProgramSettings[8] = "0";
        ProgramSettings[21] = "0";
        ProgramSettings[QString::fromLatin1(flag).toInt()] = "1";
        ProgramSettings[16] = "2";
        GraphingFunctions::TimeUnitsIndex = 0;
        ApplySettings();
        ASSERT_TRUE(GraphSettingsLoaded());
        EXPECT_EQ(GraphingFunctions::TimeUnitsIndex, 2);
        EXPECT_EQ(ProgramSettings[16], "2");
        EXPECT_EQ(Chart().AxisTitle(ChartAxis::X), "HOURS");
    }
}

TEST_F(ApplyAndCollect, AnUnknownAppearanceChangesNothing)
{
    window->mnuPlainChart_Click();
    ProgramSettings[18] = "7";
    ApplySettings();
    EXPECT_TRUE(window->mnuPlainChart->isChecked());
    EXPECT_FALSE(window->mnuStandardChart->isChecked());
}

TEST_F(ApplyAndCollect, ANonNumericPortEndsTheApplyingWithTheEarlierStepsInForce)
{
    folder.Write("Settings.dat", "500\r\n0\r\n60\r\n0\r\n\r\n\r\nKELVIN\r\nSECONDS\r\n0\r\n0\r\n1\r\n120\r\n40\r\n100\r"
                                 "\n60\r\n1\r\n1\r\n0\r\n0\r\n"
                                 "COM1\r\n300\r\n1\r\n1\r\n");
    Globals::CommPortNumber = 7;
    SettingsFileIO::SetApplyCollectHandlers(ApplySettings, CollectSettings);
    SettingsFileIO::LoadSettings(); // the failure stays inside the load
    SettingsFileIO::SetApplyCollectHandlers(nullptr, nullptr);
    EXPECT_EQ(Globals::CommPortNumber, 7);
    EXPECT_EQ(Chart().AxisMax(ChartAxis::Y), 500);
    EXPECT_EQ(Chart().AxisTitle(ChartAxis::Y), "KELVIN");
    EXPECT_EQ(Chart().AxisTitle(ChartAxis::X), "MINUTES");
    EXPECT_EQ(GraphingFunctions::TimeUnitsIndex, 1);
}

TEST_F(ApplyAndCollect, BothFiftyIsSavedAsOneHundredFiftyAndFifty)
{
    ApplySettings();
    Chart().SetAxisMin(ChartAxis::Y, 50);
    Chart().SetAxisMax(ChartAxis::Y, 50);
    Chart().SetAxisMin(ChartAxis::X, 0);
    Chart().SetAxisMax(ChartAxis::X, 0);
    CollectSettings();
    EXPECT_EQ(ProgramSettings[0], "150");
    EXPECT_EQ(ProgramSettings[1], "50");
    EXPECT_EQ(ProgramSettings[2], "100");
    EXPECT_EQ(ProgramSettings[3], "0");
}

TEST_F(ApplyAndCollect, CollectingTakesTheProgramsStateAsItIsNow)
{
    ApplySettings();
    Chart().SetAxisMax(ChartAxis::Y, 212.25);
    Chart().SetAxisMin(ChartAxis::Y, -5);
    Chart().SetAxisMax(ChartAxis::X, 12.5);
    Chart().SetAxisTitle(ChartAxis::Y, "FURNACE");
    Chart().SetAxisTitle(ChartAxis::X, "MINUTES");
    window->mnuAutoScaleYAxis->setChecked(true);
    GraphSettings().SetDisplayLimitsChecked(false); // its handler unchecks the menu item too
    window->mnuAutoCompressed->setChecked(true);
    window->mnuRealTimeGraphOn->setChecked(false);
    window->mnuPlainChart_Click();
    frmTempBarSettings::Instance().chkAudibleAlarms->setChecked(false);
    GraphingFunctions::TimeUnitsIndex = 1;
    Globals::CommPortNumber = 2;
    ProgramSettings[4] = "kept";
    ProgramSettings[20] = "999";
    CollectSettings();
    const QStringList expected = {"212.25", "-5", "12.5", "0",   "kept", "",    "FURNACE", "MINUTES",
                                  "1",      "1",  "0",    "120", "40",   "100", "60",      "1",
                                  "1",      "1",  "1",    "2",   "300",  "0",   "0"};
    for (int i = 0; i < SettingsEntryCount; ++i)
        EXPECT_EQ(ProgramSettings[static_cast<size_t>(i)], expected[i]) << "entry " << i;
}

TEST_F(ApplyAndCollect, WithNoPresetCheckedTheAppearanceEntryKeepsItsValue)
{
    window->mnuStandardChart->setChecked(false);
    window->mnuScopeChart->setChecked(false);
    window->mnuPlainChart->setChecked(false);
    ProgramSettings[18] = "kept";
    CollectSettings();
    EXPECT_EQ(ProgramSettings[18], "kept");
}

} // namespace
