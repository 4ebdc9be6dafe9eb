// SPDX-License-Identifier: GPL-3.0-or-later
// Alarm colours and beep against the readout limits, and the interval check.
#include "acquisition/LiveReadout.h"

#include <string>

#include <gtest/gtest.h>

#include "settings/SettingsEntries.h"
#include "support/SettingsScope.h"

namespace {

// The tests pin how a reading becomes an alarm state, and how that state becomes a colour and a
// beep. Most of them set limit texts through Settings, have ReadoutAlarmLimits turn these into
// numbers, and pass the numbers to ClassifyReading. AlarmColour and AlarmBeeps need only the
// resulting state. The captions for readings and intervals take no settings, so their tests do
// without the fixture. GoogleTest builds a new fixture for each TEST_F, so its SettingsScope lives
// for one test only.
class LiveReadoutTest : public ::testing::Test {
protected:
    SettingsScope settings;
};

TEST_F(LiveReadoutTest, ColoursAndBeepAgainstSettingsLimits)
{
    Settings::SetText(SettingsEntry::LowAlarm, QStringLiteral("50"));
    Settings::SetText(SettingsEntry::HighAlarm, QStringLiteral("100"));
    struct Case {
        int16_t reading;
        AlarmState state;
        uint32_t colour;
        bool beeps;
    };
    // Both limits belong to the permitted range: 50 and 100 are within, while 49 and 101 are the
    // first whole readings outside. -32768 is the lowest int16_t value and must still compare as
    // under the limit, without wrapping.
    const Case cases[] = {
        {49, AlarmState::UnderLimit, 65535, true},     {50, AlarmState::WithinLimits, 65280, false},
        {100, AlarmState::WithinLimits, 65280, false}, {101, AlarmState::OverLimit, 255, true},
        {-32768, AlarmState::UnderLimit, 65535, true},
    };
    const AlarmLimits limits = ReadoutAlarmLimits();
    for (const Case &c : cases) {
        const AlarmState state = ClassifyReading(c.reading, limits);
        EXPECT_EQ(state, c.state) << c.reading;
        EXPECT_EQ(AlarmColour(state), c.colour) << c.reading;
        EXPECT_EQ(AlarmBeeps(state), c.beeps) << c.reading;
    }
}

TEST_F(LiveReadoutTest, CrossedLimitsTestTheLowLimitFirst)
{
    // With low 100 above high 50, a reading of 70 breaks both limits, and UnderLimit shows which
    // comparison wins. 120 passes the low test and then fails the high one.
    const AlarmLimits crossed{100.0, 50.0};
    EXPECT_EQ(ClassifyReading(70, crossed), AlarmState::UnderLimit);
    EXPECT_EQ(ClassifyReading(120, crossed), AlarmState::OverLimit);
}

TEST_F(LiveReadoutTest, LimitsThatAreNoNumbersReadAsZero)
{
    // Both limits become 0, which leaves 0 as the only whole reading within them.
    Settings::SetText(SettingsEntry::HighAlarm, QString());
    Settings::SetText(SettingsEntry::LowAlarm, QStringLiteral("abc"));
    const AlarmLimits limits = ReadoutAlarmLimits();
    EXPECT_EQ(ClassifyReading(-1, limits), AlarmState::UnderLimit);
    EXPECT_EQ(ClassifyReading(0, limits), AlarmState::WithinLimits);
    EXPECT_EQ(ClassifyReading(1, limits), AlarmState::OverLimit);
}

TEST_F(LiveReadoutTest, LimitsReadTheirLeadingNumber)
{
    // The leading space and the trailing text are skipped, and an exponent is accepted. The
    // fraction counts: 50 lies under 50.5, so the limit must not be cut to a whole number.
    Settings::SetText(SettingsEntry::LowAlarm, QStringLiteral(" 50.5 DEG"));
    Settings::SetText(SettingsEntry::HighAlarm, QStringLiteral("1e2"));
    const AlarmLimits limits = ReadoutAlarmLimits();
    EXPECT_DOUBLE_EQ(limits.low, 50.5);
    EXPECT_DOUBLE_EQ(limits.high, 100.0);
    EXPECT_EQ(ClassifyReading(50, limits), AlarmState::UnderLimit);
}

// The limits are kept between readings: each change of an entry's text is
// seen by the next reading, also one back to a text read before.
TEST_F(LiveReadoutTest, LimitsFollowEveryChangeOfTheirEntries)
{
    const struct {
        const char *low;
        const char *high;
        double lowValue;
        // The second step repeats the first, the next two change one entry each, and the fifth
        // returns to the first pair. The last makes both limits 0.
        double highValue;
    } steps[] = {
        {"50", "100", 50.0, 100.0}, {"50", "100", 50.0, 100.0}, {"40", "100", 40.0, 100.0},
        {"40", "90 F", 40.0, 90.0}, {"50", "100", 50.0, 100.0}, {"", "x", 0.0, 0.0},
    };
    for (const auto &step : steps) {
        SCOPED_TRACE(std::string(step.low) + " / " + step.high);
        Settings::SetText(SettingsEntry::LowAlarm, QLatin1String(step.low));
        Settings::SetText(SettingsEntry::HighAlarm, QLatin1String(step.high));
        const AlarmLimits limits = ReadoutAlarmLimits();
        EXPECT_EQ(limits.low, step.lowValue);
        EXPECT_EQ(limits.high, step.highValue);
    }
}

TEST_F(LiveReadoutTest, TheBeepSoundsOnlyWithAudibleAlarms)
{
    Settings::SetText(SettingsEntry::AudibleAlarms, QStringLiteral("1"));
    EXPECT_TRUE(AudibleAlarmsOn());
    Settings::SetText(SettingsEntry::AudibleAlarms, QStringLiteral("0"));
    EXPECT_FALSE(AudibleAlarmsOn());
    Settings::SetText(SettingsEntry::AudibleAlarms, QString());
    EXPECT_FALSE(AudibleAlarmsOn());
}

TEST(ReadingCaption, WholeNumbersWithTheirSign)
{
    EXPECT_EQ(ReadingCaption(72), QStringLiteral("72"));
    EXPECT_EQ(ReadingCaption(-12), QStringLiteral("-12"));
    EXPECT_EQ(ReadingCaption(0), QStringLiteral("0"));
}

TEST(IntervalCheck, ThreeStatesOfTheIntervalCaption)
{
    EXPECT_EQ(CheckIntervalCaption(QString()), IntervalState::AskRestart);
    EXPECT_EQ(CheckIntervalCaption(QStringLiteral("NO-INT")), IntervalState::AlreadyAsked);
    EXPECT_EQ(CheckIntervalCaption(QStringLiteral("5")), IntervalState::Known);
    EXPECT_FALSE(IntervalKnown(QString()));
    EXPECT_FALSE(IntervalKnown(QStringLiteral("NO-INT")));
    EXPECT_TRUE(IntervalKnown(QStringLiteral("5")));
    EXPECT_EQ(IntervalOfCaption(QStringLiteral("5")), 5.0f);
    EXPECT_EQ(IntervalOfCaption(QStringLiteral("0.5")), 0.5f);
    // 1E+300 fits a double but exceeds the largest float, about 3.4E+38, so the result is empty
    // rather than infinite.
    EXPECT_FALSE(IntervalOfCaption(QStringLiteral("1E+300")).has_value());
}

} // namespace
