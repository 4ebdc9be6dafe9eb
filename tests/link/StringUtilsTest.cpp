// SPDX-License-Identifier: GPL-3.0-or-later
// The text routines applied to thermometer records.
#include "link/StringUtils.h"

#include <gtest/gtest.h>

using namespace StringUtils;

TEST(StringUtils, SpacesToTabs)
{
    // Leading blanks stay, and in a run after a word only the first blank becomes a tab. A single
    // character right after a tab keeps the blank behind it: "A B C" gets one tab, not two. The
    // blank after the BEL is left alone too.
    const struct {
        QString in;
        QString out;
    } cases[] = {
        {QStringLiteral("72  DEG F"), QStringLiteral("72\t DEG\tF")},
        {QStringLiteral("A B C"), QStringLiteral("A\tB C")},
        {QStringLiteral("  AB  CD"), QStringLiteral("  AB\t CD")},
        {QStringLiteral("  98.6  DEG F  "), QStringLiteral("  98.6\t DEG\tF  ")},
        {QString(), QString()},
        {QStringLiteral("   "), QStringLiteral("   ")},
        {QStringLiteral("A B") + QChar(7) + QStringLiteral("C D"),
         QStringLiteral("A\tB") + QChar(7) + QStringLiteral("C D")},
        {QStringLiteral("AB "), QStringLiteral("AB\t")},
    };
    for (const auto &c : cases)
        EXPECT_EQ(SpacesToTabs(c.in), c.out) << c.in.toStdString();
}

TEST(StringUtils, RemoveControlCharsDropsCodesBelow32)
{
    EXPECT_EQ(RemoveControlChars(QChar(11) + QStringLiteral("  DEG F\r")), QStringLiteral("  DEG F"));
    EXPECT_EQ(RemoveControlChars(QString()), QString());
    // Both sides of the limit: codes 0 and 31 go, the blank at 32 stays, and so does a letter
    // beyond ASCII.
    EXPECT_EQ(RemoveControlChars(QString(QChar(0)) + QChar(31) + QChar(32) + QChar(0xE9)),
              QStringLiteral(" ") + QChar(0xE9));
}

TEST(StringUtils, CharArrayRoundTrip)
{
    std::vector<QString> chars;
    int count = 0;
    StringToCharArray(QString(), chars, count);
    EXPECT_EQ(count, 0);
    EXPECT_TRUE(chars.empty());
    StringToCharArray(QStringLiteral("72 F"), chars, count);
    // Stops the test if the count is wrong, since the next check indexes into the list.
    ASSERT_EQ(count, 4);
    EXPECT_EQ(chars[2], QStringLiteral(" "));
    EXPECT_EQ(CharArrayToString(chars, count), QStringLiteral("72 F"));
    // The count limits how much is joined: 2 gives the first two characters, 99 is cut to the four
    // there are, and a negative count gives an empty string.
    EXPECT_EQ(CharArrayToString(chars, 2), QStringLiteral("72"));
    EXPECT_EQ(CharArrayToString(chars, 99), QStringLiteral("72 F"));
    EXPECT_EQ(CharArrayToString(chars, -1), QString());
}
