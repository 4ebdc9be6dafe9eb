// SPDX-License-Identifier: GPL-3.0-or-later
// Step arithmetic of the arrow buttons and the table of what each button does.
#include "chart/AxisStepping.h"

#include <gtest/gtest.h>

using namespace AxisStepping;

TEST(AxisStepping, StepFunctionsFollowTheirTable)
{
    const struct {
        StepFunction function;
        float v;
        const char *text;
    } cases[] = {
        // Up and down on a maximum of 100, up on 0.
        {StepFunction::Increment, 100.0f, "120.0"},
        {StepFunction::Decrement, 100.0f, "80.0"},
        {StepFunction::Increment, 0.0f, "1"},
        // An X maximum climbing from 1: 1.44 is shown with one decimal.
        {StepFunction::Increment, 1.0f, "1.2"},
        {StepFunction::Increment, 1.2f, "1.4"},
        {StepFunction::Increment, 1.4f, "1.7"},
        // Negative values only move further below zero on the plain increment.
        {StepFunction::Increment, -10.0f, "-12.0"},
        // Down to the floor and past it.
        {StepFunction::Decrement, 0.6f, "0.5"},
        {StepFunction::Decrement, 0.5f, "0"},
        {StepFunction::Decrement, -10.0f, "0"},
        {StepFunction::Decrement, 0.51f, "0.4"},
        // Small values stop moving: 0.12 shows as 0.1.
        {StepFunction::Increment, 0.1f, "0.1"},
        // The Y minimum moves towards and away from zero and jumps across it.
        {StepFunction::IncrementYAxis, -10.0f, "-8.0"},
        {StepFunction::IncrementYAxis, -0.2f, "1.2"},
        {StepFunction::IncrementYAxis, 0.0f, "1"},
        {StepFunction::IncrementYAxis, 10.0f, "12.0"},
        {StepFunction::IncrementYAxis, -0.3f, "-0.2"},
        {StepFunction::DecrementYAxis, 0.0f, "-0.6"},
        {StepFunction::DecrementYAxis, 0.2f, "-0.6"},
        {StepFunction::DecrementYAxis, -10.0f, "-12.0"},
        {StepFunction::DecrementYAxis, 10.0f, "8.0"},
        {StepFunction::DecrementYAxis, 0.3f, "0.2"},
        {StepFunction::None, 5.0f, ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(Step(c.function, c.v), QString::fromLatin1(c.text)) << static_cast<int>(c.function) << " on " << c.v;
    EXPECT_EQ(IncrementValue(100.0f), QStringLiteral("120.0"));
    EXPECT_EQ(DecrementValueYAxis(0.2f), QStringLiteral("-0.6"));
}

TEST(AxisStepping, JumpsCompareInSinglePrecision)
{
    // 0.2 as a double is not the float 0.2; only the float jumps.
    EXPECT_EQ(IncrementValueYAxis(static_cast<float>(-0.2)), QStringLiteral("1.2"));
    EXPECT_EQ(IncrementValueYAxis(-0.2000001f), QStringLiteral("-0.2"));
    // The product comes from the float input widened: 1.2f is 1.20000005.
    EXPECT_EQ(IncrementValue(1.2f), QStringLiteral("1.4"));
    EXPECT_EQ(IncrementValue(2.0833333f), QStringLiteral("2.5"));
}

TEST(AxisStepping, ButtonTable)
{
    using F = LimitField;
    using S = StepFunction;
    using C = StepCheck;
    using A = StepApply;
    using E = StepFinish;
    const struct {
        ArrowControl control;
        Arrow arrow;
        ArrowAction action;
    } table[] = {
        {ArrowControl::XMaxIncrement,
         Arrow::Up,
         {F::MaxX, S::Increment, C::None, F::None, A::XMaxFitOrSet, E::TimeUnitsAndPanel}},
        {ArrowControl::XMaxIncrement,
         Arrow::Down,
         {F::MaxX, S::Decrement, C::MaxNotGreaterThanMin, F::MinX, A::LinesThenXMax, E::TimeUnitsAndPanel}},
        {ArrowControl::XMinIncrement,
         Arrow::Up,
         {F::MinX, S::Increment, C::MinNotLessThanMax, F::MaxX, A::XMinThenLines, E::TimeUnitsAndPanel}},
        {ArrowControl::XMinIncrement,
         Arrow::Down,
         {F::MinX, S::Decrement, C::None, F::None, A::XMinFitOrSet, E::Panel}},
        {ArrowControl::YMaxIncrement,
         Arrow::Up,
         {F::MaxY, S::Increment, C::None, F::None, A::YMax, E::TimeUnitsAndPanel}},
        {ArrowControl::YMaxIncrement,
         Arrow::Down,
         {F::MaxY, S::Decrement, C::MaxNotGreaterThanMin, F::MinY, A::YMax, E::TimeUnitsAndPanel}},
        {ArrowControl::YMinIncrement,
         Arrow::Up,
         {F::MinY, S::IncrementYAxis, C::MinNotLessThanMax, F::MaxY, A::YMin, E::TimeUnitsAndPanel}},
        {ArrowControl::YMinIncrement,
         Arrow::Down,
         {F::MinY, S::DecrementYAxis, C::None, F::None, A::YMin, E::TimeUnitsAndPanel}},
        {ArrowControl::XDomainScroll, Arrow::Down, {F::None, S::None, C::None, F::None, A::ScrollXBack, E::Panel}},
        {ArrowControl::XDomainScroll, Arrow::Up, {F::None, S::None, C::None, F::None, A::ScrollXForward, E::Panel}},
        {ArrowControl::YDomainScroll, Arrow::Down, {F::None, S::None, C::None, F::None, A::ScrollYDown, E::Panel}},
        {ArrowControl::YDomainScroll, Arrow::Up, {F::None, S::None, C::None, F::None, A::ScrollYUp, E::Panel}},
    };
    for (const auto &row : table) {
        const ArrowAction got = ArrowActionFor(row.control, row.arrow);
        SCOPED_TRACE(testing::Message() << static_cast<int>(row.control) << "/" << static_cast<int>(row.arrow));
        EXPECT_EQ(got.field, row.action.field);
        EXPECT_EQ(got.step, row.action.step);
        EXPECT_EQ(got.check, row.action.check);
        EXPECT_EQ(got.partner, row.action.partner);
        EXPECT_EQ(got.apply, row.action.apply);
        EXPECT_EQ(got.finish, row.action.finish);
    }
}

TEST(AxisStepping, ChecksRefuseWholeNumberOverlaps)
{
    // A Y maximum stepped down from -10 to 0 is refused against a minimum
    // that rounds to 0 or more.
    EXPECT_TRUE(CheckRefuses(StepCheck::MaxNotGreaterThanMin, 0.0, 0.4));
    EXPECT_TRUE(CheckRefuses(StepCheck::MaxNotGreaterThanMin, 0.0, 0.5));
    EXPECT_FALSE(CheckRefuses(StepCheck::MaxNotGreaterThanMin, 0.0, -0.6));
    // A Y minimum stepped up to reach the maximum after rounding.
    EXPECT_TRUE(CheckRefuses(StepCheck::MinNotLessThanMax, 99.6, 100.0));
    EXPECT_FALSE(CheckRefuses(StepCheck::MinNotLessThanMax, 99.4, 100.0));
    EXPECT_FALSE(CheckRefuses(StepCheck::None, 5.0, 5.0));
}
