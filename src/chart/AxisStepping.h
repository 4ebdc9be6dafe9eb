// SPDX-License-Identifier: GPL-3.0-or-later
// The arrow buttons of the chart parameters dialog: step arithmetic and what each button does.
#pragma once

#include <QString>

#include "chart/GraphSettingsRules.h"

namespace AxisStepping {

// One click steps a limit by 20 % of its value. The input is the field's
// value in single precision; the products are worked out in double precision
// and the result is the field's new text ("1", "0" or a "0.0" number).
QString IncrementValue(float v);
QString IncrementValueYAxis(float v);
QString DecrementValue(float v);
QString DecrementValueYAxis(float v);

// The six arrow-button pairs and their two arrows.
enum class ArrowControl { XMinIncrement, XMaxIncrement, YMinIncrement, YMaxIncrement, XDomainScroll, YDomainScroll };
enum class Arrow { Up, Down };

// The limit field a stepping button works on (None for the scroll buttons).
using LimitField = GraphSettingsRules::LimitField;

enum class StepFunction { None, Increment, IncrementYAxis, Decrement, DecrementYAxis };

// The check made on the fields after stepping; a failed check reloads the
// fields from the chart without a message.
enum class StepCheck {
    None,
    MaxNotGreaterThanMin, // refused when the stepped maximum does not exceed the minimum (whole numbers)
    MinNotLessThanMax,    // refused when the stepped minimum does not stay below the maximum (whole numbers)
};

// What reaches the chart.
enum class StepApply {
    XMaxFitOrSet,  // 300 readings or more: narrowed keeping the maximum; else limit lines, then X maximum
    LinesThenXMax, // limit lines for the old range, then X maximum
    XMinThenLines, // X minimum, then limit lines for the new range
    XMinFitOrSet,  // 300 readings or more: narrowed keeping the minimum; else limit lines, then X minimum
    YMax,
    YMin,
    ScrollXBack,
    ScrollXForward,
    ScrollYDown,
    ScrollYUp,
};

// How the dialog refreshes itself at the end.
enum class StepFinish { TimeUnitsAndPanel, Panel };

struct ArrowAction {
    LimitField field = LimitField::None;
    StepFunction step = StepFunction::None;
    StepCheck check = StepCheck::None;
    // The field the check compares the stepped field with.
    LimitField partner = LimitField::None;
    StepApply apply = StepApply::YMax;
    StepFinish finish = StepFinish::Panel;
};

// What a click on one arrow of one control does.
ArrowAction ArrowActionFor(ArrowControl control, Arrow arrow);

// The step function's text for v.
QString Step(StepFunction function, float v);

// Whether the check refuses the stepped value against its partner's value.
bool CheckRefuses(StepCheck check, double stepped, double partner);

} // namespace AxisStepping
