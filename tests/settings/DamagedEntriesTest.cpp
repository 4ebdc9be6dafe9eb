// SPDX-License-Identifier: GPL-3.0-or-later
// Damaged numbers in Settings.dat: which texts are damage, which entries can
// hold it, and how the box tells it.
#include "settings/DamagedEntries.h"

#include <gtest/gtest.h>

#include "settings/ShippedSettings.h"
#include "support/SettingsScope.h"

namespace {

// Checks the handling of damaged numbers from the single text up to the message shown to the user.
// IsDamagedNumber judges one text, Repair applies that judgement to the global ProgramSettings and
// returns what it replaced, and MessageText turns such a list into the box's wording. The repair
// test changes global state, so it holds a SettingsScope; the other two work on values of their
// own.
TEST(DamagedNumber, IsANumberBeyondTheChartOrANonNumberWrittenOutButNeverAMissingNumber)
{
    struct Case {
        QString text;
        bool damaged;
    };
    // The limit is inclusive: 1e15 of either sign is still good, -1.5e15 is not. A value too small
    // for a double, such as 1e-400, is no damage, and text after a number does not change how the
    // number is judged.
    const Case cases[] = {
        // Beyond a double, beyond the chart's limit, or no number written out.
        {"1e309", true},
        {"-1e309", true},
        {QString(400, u'9'), true},
        {"1e16", true},
        {"-1.5e15", true},
        {"NaN", true},
        {"-nan", true},
        {"inf", true},
        {" +Infinity", true},
        {"\tINF", true},
        {"1e309 DEG", true},
        // Numbers the chart can take, and texts that hold no number at all.
        {"120", false},
        {"-1e15", false},
        {"1e15", false},
        {"72.5 DEG F", false},
        {"1e-400", false},
        {"", false},
        {"abc", false},
        {"in", false},
        {"na", false},
        {"DEG", false},
        {"-", false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(DamagedEntries::IsDamagedNumber(c.text), c.damaged) << c.text.left(20).toStdString();
}

TEST(DamagedEntries, OnlyTheNumericEntriesAreRepairedEachWithItsShippedText)
{
    SettingsScope settings;
    // Every entry gets the same damaged text, so an entry that keeps it afterwards was passed over
    // because of its kind, not its content.
    ProgramSettings.fill(QStringLiteral("NaN"));
    const std::vector<DamagedEntry> damaged = DamagedEntries::Repair();

    const SettingsEntry numeric[] = {SettingsEntry::ChartYMax, SettingsEntry::ChartYMin, SettingsEntry::ChartXMax,
                                     SettingsEntry::ChartXMin, SettingsEntry::BarMax,    SettingsEntry::BarMin,
                                     SettingsEntry::HighAlarm, SettingsEntry::LowAlarm,  SettingsEntry::TimeUnits,
                                     SettingsEntry::SerialPort};
    // Has to stop the test on a mismatch, since the loop below indexes numeric by the size of
    // damaged. The entries are compared by position, so the order Repair returns them in counts
    // too.
    ASSERT_EQ(damaged.size(), std::size(numeric));
    for (size_t i = 0; i < damaged.size(); ++i) {
        EXPECT_EQ(damaged[i].entry, numeric[i]);
        EXPECT_EQ(damaged[i].held, QStringLiteral("NaN"));
    }
    for (int i = 0; i < SettingsEntryCount; ++i) {
        const auto entry = static_cast<SettingsEntry>(i);
        const bool isNumber = std::find(std::begin(numeric), std::end(numeric), entry) != std::end(numeric);
        EXPECT_EQ(DamagedEntries::HoldsNumber(entry), isNumber) << "entry " << i;
        EXPECT_EQ(Settings::Text(entry), isNumber ? ShippedSettings()[static_cast<size_t>(i)] : QStringLiteral("NaN"))
            << "entry " << i;
    }
    // Repaired entries are damaged no longer.
    EXPECT_TRUE(DamagedEntries::Repair().empty());
}

TEST(DamagedEntries, TheBoxNamesEachLineItsMeaningWhatItHeldAndWhatIsUsedInstead)
{
    const std::vector<DamagedEntry> damaged = {
        {SettingsEntry::ChartYMax, QStringLiteral("1e309")},
        // A line of garbage is shown by its start, with no control characters.
        {SettingsEntry::LowAlarm, QStringLiteral("1e999\t\x01") + QString(100, u'x')},
    };
    EXPECT_EQ(DamagedEntries::MessageTitle(), QStringLiteral("WARNING - SETTINGS.DAT DAMAGED"));
    EXPECT_EQ(DamagedEntries::MessageText(damaged),
              QStringLiteral("SETTINGS.DAT LINE 1 (Y AXIS MAXIMUM) HELD \"1e309\" - 120 IS USED INSTEAD.\r\n"
                             "SETTINGS.DAT LINE 15 (LOW ALARM LIMIT) HELD \"1e999??xxxxxxxxxxxxxxxxx...\" - 60 IS "
                             "USED INSTEAD.\r\n"
                             "\r\n"
                             "YOUR FILE IS KEPT AS Settings.dat.damaged WHEN THE PROGRAM SAVES ITS SETTINGS AT THE "
                             "END."));
}

} // namespace
