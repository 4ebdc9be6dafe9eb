// SPDX-License-Identifier: GPL-3.0-or-later
// The record parsers against the line protocol's edge cases.
#include "link/RecordParsers.h"

#include <gtest/gtest.h>

namespace {

struct TemperatureCase {
    const char *record;
    bool valid;
    double value;
};

class ParseTemperatureLineTest : public ::testing::TestWithParam<TemperatureCase> {};

TEST_P(ParseTemperatureLineTest, ReadsTheFirstField)
{
    const TemperatureCase &c = GetParam();
    bool valid = !c.valid; // the parser must set it either way
    const double value = ParseTemperatureLine(QString::fromLatin1(c.record), valid);
    EXPECT_EQ(valid, c.valid) << c.record;
    EXPECT_DOUBLE_EQ(value, c.value) << c.record;
}

INSTANTIATE_TEST_SUITE_P(Records, ParseTemperatureLineTest,
                         ::testing::Values(
                             // digits CR LF arrive as digits and two blanks
                             TemperatureCase{"72  ", true, 72.0}, TemperatureCase{"-12", true, -12.0},
                             TemperatureCase{"ERR", false, 0.0}, TemperatureCase{"  ", false, 0.0},
                             // 12 characters: still judged as a whole, and the unit makes it invalid
                             TemperatureCase{"72.5 DEG F  ", false, 72.5},
                             // 15 characters: the first field is the text before SpacesToTabs' first tab
                             TemperatureCase{"  98.6  DEG F  ", true, 98.6},
                             TemperatureCase{"101  DEG F   ", true, 101.0},
                             TemperatureCase{"ERR  DEG F   ", false, 0.0},
                             // 13 characters with no run of blanks after the number: one field
                             TemperatureCase{"72.5DEGFxxxxx", false, 72.5},
                             TemperatureCase{"\x0b  DEG F\r\n  INT 5\r\n", false, 0.0}));

TEST(ParseTemperatureLine, EmptyRecordLeavesValidAsTheCallerSetIt)
{
    for (const bool preset : {false, true}) {
        bool valid = preset;
        EXPECT_EQ(ParseTemperatureLine(QString(), valid), 0.0);
        EXPECT_EQ(valid, preset);
    }
}

TEST(ReadingTemperature, RoundsHalvesToEvenAndRefusesWhatDoesNotFit)
{
    EXPECT_EQ(ReadingTemperature(72.5), int16_t(72));
    EXPECT_EQ(ReadingTemperature(73.5), int16_t(74));
    EXPECT_EQ(ReadingTemperature(98.6), int16_t(99));
    EXPECT_EQ(ReadingTemperature(-12.5), int16_t(-12));
    EXPECT_EQ(ReadingTemperature(32767.0), int16_t(32767));
    EXPECT_EQ(ReadingTemperature(-32768.0), int16_t(-32768));
    EXPECT_FALSE(ReadingTemperature(32768.0).has_value());
    EXPECT_FALSE(ReadingTemperature(-40000.0).has_value());
    EXPECT_FALSE(ReadingTemperature(1e300).has_value());
}

TEST(IsStoredDataPoint, LooksForAHashAnywhere)
{
    EXPECT_TRUE(IsStoredDataPoint(QStringLiteral("   #  12  75 DEG F")));
    EXPECT_TRUE(IsStoredDataPoint(QStringLiteral("#")));
    EXPECT_TRUE(IsStoredDataPoint(QStringLiteral("72  #")));
    EXPECT_FALSE(IsStoredDataPoint(QStringLiteral("72  ")));
    EXPECT_FALSE(IsStoredDataPoint(QString()));
}

struct FormatCase {
    const char *record;
    const char *shown;
};

class FormatStoredDataLineTest : public ::testing::TestWithParam<FormatCase> {};

TEST_P(FormatStoredDataLineTest, SplitsFieldsAtRunsOfBlanks)
{
    const FormatCase &c = GetParam();
    EXPECT_EQ(FormatStoredDataLine(QString::fromLatin1(c.record)), QString::fromLatin1(c.shown)) << c.record;
}

INSTANTIATE_TEST_SUITE_P(Records, FormatStoredDataLineTest,
                         ::testing::Values(FormatCase{"   #  12  75 DEG F", "\t#\r\n\t12\r\n\t75 DEG F"},
                                           // a memory record sent with CR LF ends in a run of two blanks
                                           FormatCase{"#  3  70 DEG F  ", "\t#\r\n\t3\r\n\t70 DEG F\r\n\t"},
                                           FormatCase{"junk#A    B", "\t#A\r\n\tB"},
                                           // only the first "#" starts the record
                                           FormatCase{"#1#2", "\t#1#2"}, FormatCase{"#", "\t#"},
                                           // a single blank at the very end stays a blank
                                           FormatCase{"#  12 ", "\t#\r\n\t12 "}, FormatCase{"# ", "\t# "},
                                           FormatCase{"no hash here", ""}, FormatCase{"", ""}));

} // namespace
