// SPDX-License-Identifier: GPL-3.0-or-later
// The number rules every window and file relies on.
#include "platform/NumberRules.h"

#include <cmath>
#include <cstdlib>
#include <limits>
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "platform/Failure.h"

using namespace NumberRules;

// Pins the conversions between text and numbers with tables of inputs and results, plus a random
// comparison against the C library. LeadingValue is the lenient reader, giving 0 when no number
// leads the text, while NumericValue and TextToDouble want the whole text to be a number. Rounding
// depends on the direction: conversion to an integer takes halves to the even neighbour, but
// Format takes them away from zero.
TEST(NumberRules, LeadingValue)
{
    // Blanks are skipped even between digits, so "1 2 3" reads as 123. Reading stops where the
    // number cannot go on: "3.14.15" gives 3.14, and "1e" gives 1 as its exponent has no digits. D
    // marks an exponent as E does, so "1D2" is 100, yet "72  DEG F" stays 72.
    const struct {
        const char *text;
        double value;
    } cases[] = {
        {"", 0},          {"abc", 0},     {"  72.5", 72.5},  {"72  DEG F", 72}, {"1 2 3", 123},
        {"\t-12\n", -12}, {"- 5", -5},    {"3.14.15", 3.14}, {"1e3x", 1000},    {"1e", 1},
        {"2.5E-1", 0.25}, {"1D2", 100},   {".5", 0.5},       {"+7", 7},         {"-", 0},
        {".", 0},         {"  1 SEC", 1}, {"100.", 100},     {"12abc34", 12},
    };
    for (const auto &c : cases)
        EXPECT_DOUBLE_EQ(LeadingValue(QString::fromLatin1(c.text)), c.value) << c.text;
}

// Every number text gives the double nearest to its decimal value, as the C
// library's conversion does: short and long digit runs, points anywhere,
// exponents near and far beyond the exactly representable powers of ten.
TEST(NumberRules, LeadingValueIsTheNearestDouble)
{
    // The fixed seed repeats the same texts on each run with the same library, so a failure can be
    // reproduced.
    std::mt19937 random(12345);
    const auto pick = [&random](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
    for (int n = 0; n < 20000; ++n) {
        std::string text;
        if (pick(0, 3) == 0)
            text += pick(0, 1) ? '-' : '+';
        // About one text in five may have up to 25 digits, more than a double holds exactly; the
        // others stop at 8.
        const int digits = pick(1, pick(0, 4) == 0 ? 25 : 8);
        // Both -1 and a value equal to digits leave the point out, as the loop never reaches them;
        // 0 puts it before the first digit.
        const int point = pick(-1, digits);
        for (int d = 0; d < digits; ++d) {
            if (d == point)
                text += '.';
            text += static_cast<char>('0' + pick(0, 9));
        }
        if (pick(0, 2) == 0)
            text += "E" + std::to_string(pick(-40, 40));
        const double expected = std::strtod(text.c_str(), nullptr);
        const double value = LeadingValue(QString::fromLatin1(text.c_str()));
        ASSERT_EQ(value, expected) << text;
        // Negative zero equals zero in the comparison above, so the sign is checked separately for
        // texts such as "-0".
        ASSERT_EQ(std::signbit(value), std::signbit(expected)) << text;
    }
}

TEST(NumberRules, NumericTestAndConversion)
{
    // Blanks around a number are accepted, but a blank inside it, a leading tab or trailing text
    // is not, even where LeadingValue would find a value, as in "7 2".
    const struct {
        const char *text;
        bool numeric;
    } cases[] = {
        {"72", true},     {"  72  ", true}, {"-12", true},   {"98.6", true}, {"1e3", true},  {".5", true},
        {"5.", true},     {"", false},      {"   ", false},  {"ERR", false}, {"7 2", false}, {"72a", false},
        {"1.2.3", false}, {"-", false},     {"\t72", false}, {"1e", false},  {"+", false},   {"0", true},
    };
    for (const auto &c : cases) {
        const QString text = QString::fromLatin1(c.text);
        EXPECT_EQ(IsNumeric(text), c.numeric) << c.text;
        const std::optional<double> value = NumericValue(text);
        EXPECT_EQ(value.has_value(), c.numeric) << c.text;
        if (value) {
            EXPECT_EQ(*value, LeadingValue(text)) << c.text;
        }
    }
    EXPECT_FALSE(NumericValue(QStringLiteral("1e999"))) << "beyond a double's range";
    EXPECT_DOUBLE_EQ(TextToDouble(QStringLiteral(" 12.5 ")), 12.5);
    EXPECT_THROW(TextToDouble(QStringLiteral("yes")), Failure);
}

TEST(NumberRules, IntegerConversionRoundsHalvesToEven)
{
    // 72.5 goes to 72 and 73.5 to 74, the even neighbours. The range applies after rounding, so
    // -32768.5 still fits as -32768.
    const struct {
        double value;
        int expected;
    } cases[] = {
        {72.5, 72}, {73.5, 74}, {98.6, 99}, {-12, -12},  {-2.5, -2},       {-3.5, -4},
        {0.5, 0},   {1.5, 2},   {12.5, 12}, {99.5, 100}, {32767.4, 32767}, {-32768.5, -32768},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(ToInt16(c.value), c.expected) << c.value;
        EXPECT_EQ(ToInt32(c.value), c.expected) << c.value;
    }
    // The half rounds to the even 32768, one above the 16-bit maximum.
    EXPECT_THROW(ToInt16(32767.5), Failure);
    EXPECT_THROW(ToInt16(-32769.0), Failure);
    EXPECT_THROW(ToInt16(std::nan("")), Failure);
    EXPECT_EQ(ToInt32(2147483647.0), 2147483647);
    EXPECT_THROW(ToInt32(2147483647.5), Failure);
    EXPECT_EQ(ToInt16(QStringLiteral("12.5")), 12);
    EXPECT_THROW(ToInt16(QStringLiteral("abc")), Failure);
    EXPECT_THROW(ToSingle(1e300), Failure);
    EXPECT_FLOAT_EQ(ToSingle(0.1), 0.1f);
}

TEST(NumberRules, FormatPatternsRoundHalvesAwayAndKeepThePoint)
{
    // A 0 in the pattern forces a digit and a # shows one only when needed, but the point stays: 0
    // with "#.#" is a lone point. Halves are judged on the decimal text, so 1.005 gives 1.01
    // although the stored double lies slightly below it. A value that rounds to zero loses its
    // minus.
    const struct {
        double value;
        const char *pattern;
        const char *expected;
    } cases[] = {
        {300, "0.##", "300."},    {300, "0.#", "300."},    {72.45, "0.#", "72.5"},
        {72.5, "0", "73"},        {-72.5, "0", "-73"},     {2.5, "0.", "3."},
        {3.5, "0.", "4."},        {0.4, "0.", "0."},       {12.25, "0.0", "12.3"},
        {12.35, "0.0", "12.4"},   {1.005, "0.00", "1.01"}, {1, "0.00", "1.00"},
        {0.5, "#.#", ".5"},       {0, "#.#", "."},         {16.666, "#.##", "16.67"},
        {83.333, "0.0", "83.3"},  {32.768, ".0", "32.8"},  {0.512, ".0", ".5"},
        {0.04, "0.0", "0.0"},     {-0.04, "0.0", "0.0"},   {9.96, "0.0", "10.0"},
        {99.999, "0.##", "100."}, {5, "0.#", "5."},        {1234567.891, "0.00", "1234567.89"},
        {0.15, "0.#", "0.2"},     {0.25, "0.#", "0.3"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(Format(c.value, QString::fromLatin1(c.pattern)), QString::fromLatin1(c.expected))
            << c.value << " " << c.pattern;
}

TEST(NumberRules, FormatTakesAnyDoubleAndFailsOnlyWithoutDigits)
{
    EXPECT_EQ(Format(1e300, QStringLiteral("0")), QStringLiteral("1") + QString(300, QLatin1Char('0')));
    // A minus, 309 digits and the point that the pattern keeps.
    EXPECT_EQ(Format(-1.7976931348623157e308, QStringLiteral("0.##")).size(), 1 + 309 + 1);
    EXPECT_EQ(Format(4.9e-324, QStringLiteral("0.00")), QStringLiteral("0.00"));
    for (const double value : {std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
                               std::numeric_limits<double>::quiet_NaN()}) {
        for (const char *pattern : {"0", "0.##", "#.#"})
            EXPECT_THROW(Format(value, QString::fromLatin1(pattern)), Failure) << value << " " << pattern;
    }
}

TEST(NumberRules, GeneralFormatIsTheShortestText)
{
    // The sum 0.1 + 0.2 is stored as slightly more than 0.3 and still prints as 0.3, so the text
    // need not read back as the identical double. Exponents carry a sign and at least two digits.
    const struct {
        double value;
        const char *expected;
    } cases[] = {
        {1, "1"},        {0.95, "0.95"},     {72.5, "72.5"},
        {-12, "-12"},    {0, "0"},           {-0.0, "0"},
        {1e16, "1E+16"}, {0.1 + 0.2, "0.3"}, {123456789012345.0, "123456789012345"},
        {1e-5, "1E-05"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(GeneralFormat(c.value), QString::fromLatin1(c.expected)) << c.value;
    EXPECT_EQ(GeneralFormatSingle(0.1f), QStringLiteral("0.1"));
    // A single gets fewer digits than a double: seven significant ones here.
    EXPECT_EQ(GeneralFormatSingle(1.0f / 60.0f), QStringLiteral("0.01666667"));
}
