// SPDX-License-Identifier: GPL-3.0-or-later
// Parameter lines into numbers and panel captions.
#include "acquisition/ParameterSet.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace {

TEST(ExtractNumber, ReadsFromOneCharacterBeforeTheFirstDigit)
{
    struct Case {
        const char *line;
        double value;
    };
    // Starting one character early is what keeps a sign: "  MIN -12.5" is read from the minus. In
    // "LAL50" the same rule starts at the second L, so no number is found and the result is 0.
    const Case cases[] = {
        {"", 0.0},
        {"  1 SEC\r", 1.0},
        {"  INT    5 SEC\r", 5.0},
        {"  EMS 0.95\r", 0.95},
        {"  MIN -12.5\r", -12.5},
        {"  MIN  -3.0\r", -3.0},
        {"AVG -----\r", 0.0},
        {"BOGUS", 0.0},
        // the first character is not searched; a digit there and none later reads the whole line
        {"7 SEC", 7.0},
        {"7", 7.0},
        {"72", 72.0},
        {"\x0b  DEG F\r", 0.0},
        // the character before the digit is read too: a point there makes a fraction, a letter no number
        {"X.5", 0.5},
        {"A.75B", 0.75},
        {"LAL50", 0.0},
    };
    for (const Case &c : cases)
        EXPECT_DOUBLE_EQ(ExtractNumber(QString::fromLatin1(c.line)), c.value) << c.line;
}

ParameterLineArray Lines()
{
    return {QStringLiteral("\x0b  DEG F\r"), QStringLiteral("  5 SEC\r"),      QStringLiteral("  EMS 0.95\r"),
            QStringLiteral("  MAX 78.4\r"),  QStringLiteral("  MIN 70.2\r"),   QStringLiteral("  DIF 8.2\r"),
            QStringLiteral("  AVG 74.1\r"),  QStringLiteral("  HAL 100.0\r"),  QStringLiteral("  LAL 50.0\r"),
            QStringLiteral("  MEM 0\r"),     QStringLiteral("  72.5  DEG F\r")};
}

TEST(ConvertParameterValues, TakesIntervalToLowAlarmInOrder)
{
    ParameterValueArray values{};
    ConvertParameterValues(Lines(), values);
    // The extra parentheses keep the macro from splitting the braced list at its commas. The 72.5
    // of the last line is not among the values.
    EXPECT_EQ(values, (ParameterValueArray{5, 0.95, 78.4, 70.2, 8.2, 74.1, 100, 50}));
}

TEST(ParameterCaptions, ShowsUnitsAndGeneralNumbers)
{
    ParameterValueArray values{};
    ConvertParameterValues(Lines(), values);
    const auto captions = ParameterCaptions(Lines(), values);
    // The control character and the carriage return are gone, but both leading spaces stay, as
    // UnitsAreFahrenheit needs them for its exact match.
    EXPECT_EQ(captions[1], QStringLiteral("  DEG F"));
    const QStringList shown{captions[2], captions[3], captions[4], captions[5],
                            captions[6], captions[7], captions[8], captions[9]};
    // These captions are formatted from the numbers, so "100.0" in the line is shown as "100".
    EXPECT_EQ(shown, (QStringList{QStringLiteral("5"), QStringLiteral("0.95"), QStringLiteral("78.4"),
                                  QStringLiteral("70.2"), QStringLiteral("8.2"), QStringLiteral("74.1"),
                                  QStringLiteral("100"), QStringLiteral("50")}));
    EXPECT_TRUE(UnitsAreFahrenheit(captions[1]));
}

TEST(ParameterCaptions, AnUnavailableAverageShowsStarsAndCountsAsZero)
{
    ParameterLineArray lines = Lines();
    lines[6] = NoAverageMarker;
    ParameterValueArray values{};
    ConvertParameterValues(lines, values);
    EXPECT_EQ(values[5], 0.0);
    EXPECT_EQ(ParameterCaptions(lines, values)[7], QStringLiteral("******"));
}

TEST(ParameterCaptions, EmptyLinesShowZerosAndNoUnits)
{
    const ParameterLineArray lines{};
    const ParameterValueArray values{};
    const auto captions = ParameterCaptions(lines, values);
    EXPECT_EQ(captions[1], QString());
    EXPECT_EQ(captions[2], QStringLiteral("0"));
}

TEST(UnitsAreFahrenheit, OnlyTheExactUnitsText)
{
    EXPECT_TRUE(UnitsAreFahrenheit(QStringLiteral("  DEG F")));
    EXPECT_FALSE(UnitsAreFahrenheit(QStringLiteral("  DEG C")));
    EXPECT_FALSE(UnitsAreFahrenheit(QStringLiteral(" DEG F")));
    EXPECT_FALSE(UnitsAreFahrenheit(QStringLiteral("  DEG F ")));
    EXPECT_FALSE(UnitsAreFahrenheit(QString()));
}

} // namespace
