// SPDX-License-Identifier: GPL-3.0-or-later
// The arrow buttons of the chart parameters dialog: step arithmetic and what each button does.
#include "chart/AxisStepping.h"

#include "platform/NumberRules.h"

namespace AxisStepping {

namespace {

constexpr double StepFactor = 0.2;
// A value at or below this floor steps to "0". Below it, 20 % is soon lost in the one-decimal
// text: 0.2 less 20 % is 0.16, which shows as 0.2 again.
constexpr double DecrementFloor = 0.5;
// The Y minimum jumps across zero from these two values (compared as floats).
constexpr float JumpUpFrom = -0.2f;
// A float constant, because the field's 0.2 arrives in single precision and would not equal the
// double 0.2.
constexpr float JumpDownFrom = 0.2f;
// The jumps land where one step from 1 and from -0.5 would.
constexpr double JumpUpBase = 1.0;
// One step down from -0.5 gives -0.6, and one step up from 1 gives 1.2.
constexpr double JumpDownBase = -0.5;

QString StepText(double value)
{
    return NumberRules::Format(value, QStringLiteral("0.0"));
}

// The step carries the sign of v, so a negative value moves away from zero: -10 gives -12, while
// Down(-10) gives -8.
double Up(double v)
{
    return v + StepFactor * v;
}
double Down(double v)
{
    return v - StepFactor * v;
}

} // namespace

QString IncrementValue(float v)
{
    // 20 % of zero is zero, so without this start value the field could never leave 0.
    if (v == 0.0f)
        return QStringLiteral("1");
    return StepText(Up(v));
}

QString IncrementValueYAxis(float v)
{
    if (v == 0.0f)
        return QStringLiteral("1");
    // Must come before the test for negative values: -0.2 would step to -0.16, show as -0.2 again
    // and never cross zero. Here it becomes 1.2.
    if (v == JumpUpFrom)
        return StepText(Up(JumpUpBase));
    // Negative values move towards zero.
    if (v < 0.0f)
        return StepText(Down(v));
    return StepText(Up(v));
}

QString DecrementValue(float v)
{
    // 0.6 becomes 0.48, shown as 0.5, and the next click gives 0. Negative values also end at 0.
    if (v > DecrementFloor)
        return StepText(Down(v));
    return QStringLiteral("0");
}

QString DecrementValueYAxis(float v)
{
    // Both 0 and 0.2 land on -0.6, which takes the Y minimum below zero.
    if (v == 0.0f || v == JumpDownFrom)
        return StepText(Up(JumpDownBase));
    // Negative values move away from zero.
    if (v < 0.0f)
        return StepText(Up(v));
    return StepText(Down(v));
}

QString Step(StepFunction function, float v)
{
    switch (function) {
    case StepFunction::Increment:
        return IncrementValue(v);
    case StepFunction::IncrementYAxis:
        return IncrementValueYAxis(v);
    case StepFunction::Decrement:
        return DecrementValue(v);
    case StepFunction::DecrementYAxis:
        return DecrementValueYAxis(v);
    case StepFunction::None:
        break;
    }
    return QString();
}

// The order of the arguments matters: the stepped field comes first and its partner second, so the
// partner is the minimum for one check and the maximum for the other.
bool CheckRefuses(StepCheck check, double stepped, double partner)
{
    switch (check) {
    case StepCheck::MaxNotGreaterThanMin:
        return GraphSettingsRules::MaxNotGreaterThanMin(stepped, partner);
    case StepCheck::MinNotLessThanMax:
        return GraphSettingsRules::MinNotLessThanMax(stepped, partner);
    case StepCheck::None:
        break;
    }
    return false;
}

ArrowAction ArrowActionFor(ArrowControl control, Arrow arrow)
{
    const bool up = arrow == Arrow::Up;
    using F = LimitField;
    using S = StepFunction;
    using C = StepCheck;
    using A = StepApply;
    using E = StepFinish;
    // Only the moves that bring two limits together carry a check: a maximum going down or a
    // minimum going up. The Y minimum alone uses the Y axis step functions and so can cross zero
    // by stepping.
    switch (control) {
    case ArrowControl::XMaxIncrement:
        return up ? ArrowAction{F::MaxX, S::Increment, C::None, F::None, A::XMaxFitOrSet, E::TimeUnitsAndPanel}
                  : ArrowAction{F::MaxX, S::Decrement,     C::MaxNotGreaterThanMin,
                                F::MinX, A::LinesThenXMax, E::TimeUnitsAndPanel};
    case ArrowControl::XMinIncrement:
        return up ? ArrowAction{F::MinX, S::Increment,     C::MinNotLessThanMax,
                                F::MaxX, A::XMinThenLines, E::TimeUnitsAndPanel}
                  : ArrowAction{F::MinX, S::Decrement, C::None, F::None, A::XMinFitOrSet, E::Panel};
    case ArrowControl::YMaxIncrement:
        return up ? ArrowAction{F::MaxY, S::Increment, C::None, F::None, A::YMax, E::TimeUnitsAndPanel}
                  : ArrowAction{F::MaxY, S::Decrement, C::MaxNotGreaterThanMin, F::MinY, A::YMax, E::TimeUnitsAndPanel};
    case ArrowControl::YMinIncrement:
        return up ? ArrowAction{F::MinY, S::IncrementYAxis, C::MinNotLessThanMax,
                                F::MaxY, A::YMin,           E::TimeUnitsAndPanel}
                  : ArrowAction{F::MinY, S::DecrementYAxis, C::None, F::None, A::YMin, E::TimeUnitsAndPanel};
    // The scroll buttons have no field to step or compare, so the arrow only picks the direction.
    case ArrowControl::XDomainScroll:
        return ArrowAction{F::None, S::None, C::None, F::None, up ? A::ScrollXForward : A::ScrollXBack, E::Panel};
    case ArrowControl::YDomainScroll:
        return ArrowAction{F::None, S::None, C::None, F::None, up ? A::ScrollYUp : A::ScrollYDown, E::Panel};
    }
    return ArrowAction{};
}

} // namespace AxisStepping
