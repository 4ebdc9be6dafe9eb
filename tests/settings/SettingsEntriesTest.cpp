// SPDX-License-Identifier: GPL-3.0-or-later
// The named entries: the table, and how each kind of entry is read and written.
#include "settings/SettingsEntries.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/Failure.h"
#include "support/SettingsScope.h"

namespace {

// Puts texts into the shared ProgramSettings array and reads them back through each accessor, then
// checks the opposite way, what the setters leave in the array, and last that an index outside the
// table throws. The array outlives a single test, so the fixture holds a SettingsScope to start
// each one from empty entries.
class SettingsEntries : public ::testing::Test {
protected:
    SettingsScope settings_; // every entry empty, as they were afterwards
};

TEST_F(SettingsEntries, ReadsEachKindOfTextItsOwnWay)
{
    struct Case {
        const char *text;
        double number;    // leading-number rule
        double wholeText; // the whole text as one number
        double whole;     // leading number, halves away from zero
        bool flag;        // exactly "1"
        bool flagByValue; // a number equal to 1
    };
    const double huge = 1e300;
    // For " 12.5x" the leading number is 12.5, the text as a whole is no number and gives 0, and
    // 12.5 rounds away from zero to 13, as -2.5 goes to -3. " 1" and "1.0" are flags by value
    // only, because the strict flag wants exactly "1".
    const Case cases[] = {
        {"", 0, 0, 0, false, false},
        {"1", 1, 1, 1, true, true},
        {"0", 0, 0, 0, false, false},
        {" 1", 1, 1, 1, false, true},
        {"1.0", 1, 1, 1, false, true},
        {"1 ", 1, 1, 1, false, true},
        {" 1.0 ", 1, 1, 1, false, true},
        {"100.4", 100.4, 100.4, 100, false, false},
        {" 12.5x", 12.5, 0, 13, false, false},
        {"yes", 0, 0, 0, false, false},
        {"12abc", 12, 0, 12, false, false},
        {"99.5", 99.5, 99.5, 100, false, false},
        {"-2.5", -2.5, -2.5, -3, false, false},
        {"12.347", 12.347, 12.347, 12, false, false},
        {"1e300", huge, huge, huge, false, false},
        // Beyond a double: read as no number at all, never a failure.
        {"1e309", 0, 0, 0, false, false},
        {"-1e309", 0, 0, 0, false, false},
        {"1.7976931348623157e308", 1.7976931348623157e308, 1.7976931348623157e308, 1.7976931348623157e308, false,
         false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        // One entry serves for all rows: the accessor called decides how the text is read, not the
        // entry.
        Settings::SetText(SettingsEntry::HighAlarm, QString::fromLatin1(c.text));
        // Exact comparison works, since text and literal both convert to the nearest double.
        EXPECT_EQ(Settings::Number(SettingsEntry::HighAlarm), c.number);
        EXPECT_EQ(Settings::WholeTextNumber(SettingsEntry::HighAlarm), c.wholeText);
        EXPECT_EQ(Settings::Whole(SettingsEntry::HighAlarm), c.whole);
        EXPECT_EQ(Settings::Flag(SettingsEntry::HighAlarm), c.flag);
        EXPECT_EQ(Settings::FlagByValue(SettingsEntry::HighAlarm), c.flagByValue);
    }
    // 400 nines are about 1e400, past the largest double of about 1.8e308, so this too reads as no
    // number.
    Settings::SetText(SettingsEntry::HighAlarm, QString(400, QLatin1Char('9')));
    EXPECT_EQ(Settings::Number(SettingsEntry::HighAlarm), 0.0);
    EXPECT_EQ(Settings::Whole(SettingsEntry::HighAlarm), 0.0);
}

TEST_F(SettingsEntries, WritesFlagsAndWholeNumbersAsTheFileHoldsThem)
{
    Settings::SetFlag(SettingsEntry::LimitMarkers, true);
    Settings::SetFlag(SettingsEntry::AudibleAlarms, false);
    Settings::SetWhole(SettingsEntry::SerialPort, -3);
    Settings::SetText(SettingsEntry::ChartYTitle, QStringLiteral("DEG F"));
    // Checked by position in the array, because the position is also the line in the file. Moving
    // an entry in the enumeration would make existing files read wrongly.
    EXPECT_EQ(ProgramSettings[21], QStringLiteral("1"));
    EXPECT_EQ(ProgramSettings[22], QStringLiteral("0"));
    EXPECT_EQ(ProgramSettings[19], QStringLiteral("-3"));
    EXPECT_EQ(Settings::Text(SettingsEntry::ChartYTitle), QStringLiteral("DEG F"));
}

TEST_F(SettingsEntries, AnEntryOutsideTheTableIsAFailureNotAReadOutOfBounds)
{
    // The count is the first index past the end and -1 the last before the start, so both edges
    // are tried, one by a read and one by a write.
    const auto outside = static_cast<SettingsEntry>(SettingsEntryCount);
    EXPECT_THROW(Settings::Text(outside), Failure);
    EXPECT_THROW(Settings::SetFlag(static_cast<SettingsEntry>(-1), true), Failure);
}

} // namespace
