// SPDX-License-Identifier: GPL-3.0-or-later
// The chart parameters dialog's checks, messages and number texts.
#include "chart/GraphSettingsRules.h"

#include <gtest/gtest.h>

using namespace GraphSettingsRules;
namespace M = GraphSettingsMessages;

namespace {

// The arguments run minimum before maximum, X before Y, so in Texts("10.2", "10.4", "0", "100")
// the X maximum is the second text. Swapping two of them would still compile.
LimitTexts Texts(const char *minX, const char *maxX, const char *minY, const char *maxY)
{
    return LimitTexts{QString::fromLatin1(minX), QString::fromLatin1(maxX), QString::fromLatin1(minY),
                      QString::fromLatin1(maxY)};
}

// Wrapping the problem in an optional lets a table row hold either this or std::nullopt, which
// stands for input that is accepted.
std::optional<FieldProblem> Refused(LimitField field, const QString &message)
{
    return FieldProblem{field, message};
}

} // namespace

// Both bounds are rounded to whole numbers before they are compared, and a half goes to the even
// neighbour. So 10.4 over 9.5 is refused, as both become 10, while 11.5 over 10.5 passes as 12
// over 10. Equal rounded values count as refused.
TEST(GraphSettingsRules, WholeNumberComparisonsRoundHalvesToEven)
{
    const struct {
        double max;
        double min;
        bool maxRefused;
    } cases[] = {
        {10.4, 10.2, true},                                                     // both 10
        {10.4, 9.5, true},                                                      // 9.5 rounds to 10
        {11.5, 10.5, false},                                                    // 12 against 10
        {11, 10, false},     {10, 10, true}, {-5, -4, true}, {0.5, -0.5, true}, // both 0
        {1.5, 0.5, false},                                                      // 2 against 0
    };
    for (const auto &c : cases) {
        EXPECT_EQ(MaxNotGreaterThanMin(c.max, c.min), c.maxRefused) << c.max << " vs " << c.min;
        // The two predicates take their arguments in opposite order, the entered bound first, and
        // must give the same verdict on a pair. Otherwise a range could be accepted from one field
        // and refused from the other.
        EXPECT_EQ(MinNotLessThanMax(c.min, c.max), c.maxRefused) << c.min << " vs " << c.max;
    }
}

// EnterProblem looks at the axis of the entered field. The field's own text must be a number, an X
// minimum must not be negative, then the two bounds are compared, and last the neighbouring text
// must be a number. With 20 entered beside "100abc" the comparison reads 100 and passes, so the
// maximum is named; beside "10abc" it reads 10 and the minimum is refused first.
TEST(GraphSettingsRules, EnterChecksInOrderWithTheirMessages)
{
    const struct {
        LimitField field;
        LimitTexts texts;
        // Holds the field to be named as well as the message, since that field can be the
        // neighbour of the one entered.
        std::optional<FieldProblem> problem;
    } cases[] = {
        // X maximum.
        {LimitField::MaxX, Texts("0", "abc", "0", "100"), Refused(LimitField::MaxX, M::EnterMaxXNumeric)},
        {LimitField::MaxX, Texts("10.2", "10.4", "0", "100"), Refused(LimitField::MaxX, M::EnterMaxXAboveMin)},
        {LimitField::MaxX, Texts("9.5", "10.4", "0", "100"), Refused(LimitField::MaxX, M::EnterMaxXAboveMin)},
        {LimitField::MaxX, Texts("10.5", "11.5", "0", "100"), std::nullopt},
        {LimitField::MaxX, Texts(" 0 ", " 50 ", "0", "100"), std::nullopt},
        // The minimum beside it is no number: it is named, not the maximum.
        {LimitField::MaxX, Texts("x", "50", "0", "100"), Refused(LimitField::MinX, M::EnterMinXNumeric)},
        // X minimum: numeric test, then non-negative, then below the maximum.
        {LimitField::MinX, Texts("", "100", "0", "100"), Refused(LimitField::MinX, M::EnterMinXNumeric)},
        {LimitField::MinX, Texts("-5", "100", "0", "100"), Refused(LimitField::MinX, M::EnterMinXNonNegative)},
        {LimitField::MinX, Texts("-5", "-10", "0", "100"), Refused(LimitField::MinX, M::EnterMinXNonNegative)},
        {LimitField::MinX, Texts("99.5", "100.4", "0", "100"), Refused(LimitField::MinX, M::EnterMinXBelowMax)},
        {LimitField::MinX, Texts("20", "100", "0", "100"), std::nullopt},
        // The maximum's leading value is what the comparison reads.
        {LimitField::MinX, Texts("20", "10abc", "0", "100"), Refused(LimitField::MinX, M::EnterMinXBelowMax)},
        {LimitField::MinX, Texts("20", "100abc", "0", "100"), Refused(LimitField::MaxX, M::EnterMaxXNumeric)},
        // Y maximum.
        {LimitField::MaxY, Texts("0", "100", "0", "hot"), Refused(LimitField::MaxY, M::EnterMaxYNumeric)},
        {LimitField::MaxY, Texts("0", "100", "50", "50.4"), Refused(LimitField::MaxY, M::EnterMaxYAboveMin)},
        {LimitField::MaxY, Texts("0", "100", "-20", "-10"), std::nullopt},
        {LimitField::MaxY, Texts("0", "100", "", "10"), Refused(LimitField::MinY, M::EnterMinYNumeric)},
        // Y minimum: negative values are fine.
        {LimitField::MinY, Texts("0", "100", "cold", "100"), Refused(LimitField::MinY, M::EnterMinYNumeric)},
        {LimitField::MinY, Texts("0", "100", "100", "100"), Refused(LimitField::MinY, M::EnterMinYBelowMax)},
        {LimitField::MinY, Texts("0", "100", "-40", "100"), std::nullopt},
        {LimitField::MinY, Texts("0", "100", "5", "x"), Refused(LimitField::MaxY, M::EnterMaxYNumeric)},
    };
    for (const auto &c : cases) {
        // The rows have no names, so a failure is traced by the field's number and the four texts.
        // The bars keep empty texts and surrounding blanks visible.
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.field) << " " << c.texts.minX.toStdString() << "|"
                                        << c.texts.maxX.toStdString() << "|" << c.texts.minY.toStdString() << "|"
                                        << c.texts.maxY.toStdString());
        const auto got = EnterProblem(c.field, c.texts);
        // This has to be an ASSERT: if a problem came back where none was expected, the lines
        // below would read an empty optional.
        ASSERT_EQ(got.has_value(), c.problem.has_value());
        if (got) {
            EXPECT_EQ(got->field, c.problem->field);
            EXPECT_EQ(got->message, c.problem->message);
        }
    }
}

// The texts are compared letter by letter, with the double blank before "X Min." and the leading
// blank of the Y minimum message. Tidying the wording in the rules would fail here.
TEST(GraphSettingsRules, MessagesKeepTheirBlanks)
{
    EXPECT_EQ(M::EnterMinXNonNegative, QStringLiteral("Please Enter A Non-Negative Value for  X Min."));
    EXPECT_TRUE(M::EnterMinYBelowMax.startsWith(QLatin1Char(' ')));
    EXPECT_EQ(M::EnterMinYBelowMax, QStringLiteral(" Please Enter A Y Min. Value That Less Than Y Max."));
    // OK's Y maximum message differs from Enter's by one small letter.
    EXPECT_NE(M::AcceptMaxYNumeric, M::EnterMaxYNumeric);
    EXPECT_EQ(M::AcceptMaxYNumeric, QStringLiteral("Please Enter a Numeric Value for Y Max."));
}

// AcceptProblem looks at all four texts and reports the first problem: Y minimum, Y maximum, the Y
// comparison, then the same three steps for X. With "a", "b", "50", "50.2" the Y comparison is
// reported although neither X text is a number, because both Y bounds round to 50.
TEST(GraphSettingsRules, AcceptChecksInOrderWithTheirMessages)
{
    const struct {
        LimitTexts texts;
        std::optional<FieldProblem> problem;
    } cases[] = {
        // Everything wrong: the Y minimum comes first.
        {Texts("a", "b", "c", "d"), Refused(LimitField::MinY, M::AcceptMinYNumeric)},
        {Texts("a", "b", "0", "d"), Refused(LimitField::MaxY, M::AcceptMaxYNumeric)},
        {Texts("a", "b", "50", "50.2"), Refused(LimitField::MaxY, M::AcceptMaxYAboveMin)},
        {Texts("a", "b", "0", "100"), Refused(LimitField::MinX, M::AcceptMinXNumeric)},
        {Texts("0", "b", "0", "100"), Refused(LimitField::MaxX, M::AcceptMaxXNumeric)},
        {Texts("10.2", "10.4", "0", "100"), Refused(LimitField::MaxX, M::AcceptMaxXAboveMin)},
        // No non-negative test on OK.
        {Texts("-5", "100", "0", "100"), std::nullopt},
        {Texts("0", "100", "-50", "-10"), std::nullopt},
    };
    for (const auto &c : cases) {
        const auto got = AcceptProblem(c.texts);
        // A mismatch ends the test here, before an empty optional could be read below.
        ASSERT_EQ(got.has_value(), c.problem.has_value()) << c.texts.minX.toStdString();
        if (got) {
            EXPECT_EQ(got->field, c.problem->field);
            EXPECT_EQ(got->message, c.problem->message);
        }
    }
}

// The same value has three spellings. The field text has up to two decimals and keeps a bare
// point, so 12.347 gives "12.35" and 100 gives "100.". The stored text has up to one decimal and
// drops a leading zero, so 0.5 gives ".5" and 0 leaves just ".". The fitted text shows these
// values unrounded and without a bare point.
TEST(GraphSettingsRules, NumberTextsOfFieldsAndSettings)
{
    const struct {
        double value;
        const char *field;
        const char *stored;
        const char *fitted;
    } cases[] = {
        {100, "100.", "100.", "100"}, {2.5, "2.5", "2.5", "2.5"},
        {0.5, "0.5", ".5", "0.5"},    {12.347, "12.35", "12.3", "12.347"},
        {0, "0.", ".", "0"},          {-18, "-18.", "-18.", "-18"},
        {700, "700.", "700.", "700"}, {0.125, "0.13", ".1", "0.125"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(FieldText(c.value), QString::fromLatin1(c.field)) << c.value;
        EXPECT_EQ(StoredLimitText(c.value), QString::fromLatin1(c.stored)) << c.value;
        EXPECT_EQ(FittedFieldText(c.value), QString::fromLatin1(c.fitted)) << c.value;
    }
}

// The lookup is exact, capitals included, so "Minutes" is not found. A word that is not a unit
// gives -1, and feeding that -1 back gives an empty title instead of reading outside the list.
TEST(GraphSettingsRules, UnitWords)
{
    EXPECT_EQ(TimeUnitsIndexOfTitle(QStringLiteral("SECONDS")), 0);
    EXPECT_EQ(TimeUnitsIndexOfTitle(QStringLiteral("DAYS")), 3);
    EXPECT_EQ(TimeUnitsIndexOfTitle(QStringLiteral("Minutes")), -1);
    EXPECT_EQ(TimeUnitsIndexOfTitle(QStringLiteral("ELAPSED TIME")), -1);
    EXPECT_EQ(TimeUnitsTitle(2), QStringLiteral("HOURS"));
    EXPECT_EQ(TimeUnitsTitle(5), QString());
    EXPECT_EQ(TimeUnitsTitle(-1), QString());
}
