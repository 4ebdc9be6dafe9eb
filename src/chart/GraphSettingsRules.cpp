// SPDX-License-Identifier: GPL-3.0-or-later
// The chart parameters dialog's rules: limit checks, their messages and the number texts of fields and settings.
#include "chart/GraphSettingsRules.h"

#include <array>

#include "platform/NumberRules.h"

namespace GraphSettingsRules {

using NumberRules::IsNumeric;
using NumberRules::LeadingValue;
using NumberRules::TextToDouble;
namespace M = GraphSettingsMessages;

namespace {

// The position of a title is its list index, and both lookups below rely on it, so the order must
// stay that of TimeUnitsIndex: 0 seconds to 3 days.
const std::array<QString, 4> UnitTitles = {QStringLiteral("SECONDS"), QStringLiteral("MINUTES"),
                                           QStringLiteral("HOURS"), QStringLiteral("DAYS")};

FieldProblem Problem(LimitField field, const QString &message)
{
    return FieldProblem{field, message};
}

} // namespace

const QString &LimitTexts::Text(LimitField field) const
{
    // Static because the function returns a reference: the empty text for None has to outlive the
    // call.
    static const QString none;
    switch (field) {
    case LimitField::MinX:
        return minX;
    case LimitField::MaxX:
        return maxX;
    case LimitField::MinY:
        return minY;
    case LimitField::MaxY:
        return maxY;
    case LimitField::None:
        break;
    }
    return none;
}

bool MaxNotGreaterThanMin(double a, double b)
{
    // Limits that round to the same number count as equal and are refused: a maximum of 2.5 over a
    // minimum of 2.4 gives 2 <= 2. A maximum of 3.5 over a minimum of 2.5 passes, as 4 and 2.
    return NumberRules::RoundHalfEven(a) <= NumberRules::RoundHalfEven(b);
}

bool MinNotLessThanMax(double a, double b)
{
    return NumberRules::RoundHalfEven(a) >= NumberRules::RoundHalfEven(b);
}

std::optional<FieldProblem> EnterProblem(LimitField field, const LimitTexts &t)
{
    switch (field) {
    case LimitField::MaxX:
        if (!IsNumeric(t.maxX))
            return Problem(LimitField::MaxX, M::EnterMaxXNumeric);
        if (!IsNumeric(t.minX))
            return Problem(LimitField::MinX, M::EnterMinXNumeric);
        // Both texts are known to be numeric by now; the two checks above must stay ahead of this
        // conversion.
        if (MaxNotGreaterThanMin(TextToDouble(t.maxX), TextToDouble(t.minX)))
            return Problem(LimitField::MaxX, M::EnterMaxXAboveMin);
        break;
    case LimitField::MinX:
        if (!IsNumeric(t.minX))
            return Problem(LimitField::MinX, M::EnterMinXNumeric);
        // Only the X minimum has a sign rule here; Y limits may be negative.
        if (LeadingValue(t.minX) < 0.0)
            return Problem(LimitField::MinX, M::EnterMinXNonNegative);
        // LeadingValue reads the number a text begins with, so this comparison can run before the
        // maximum has had its numeric check.
        if (MinNotLessThanMax(LeadingValue(t.minX), LeadingValue(t.maxX)))
            return Problem(LimitField::MinX, M::EnterMinXBelowMax);
        // The range test that follows reads the maximum as a whole number.
        if (!IsNumeric(t.maxX))
            return Problem(LimitField::MaxX, M::EnterMaxXNumeric);
        break;
    case LimitField::MaxY:
        if (!IsNumeric(t.maxY))
            return Problem(LimitField::MaxY, M::EnterMaxYNumeric);
        if (!IsNumeric(t.minY))
            return Problem(LimitField::MinY, M::EnterMinYNumeric);
        if (MaxNotGreaterThanMin(TextToDouble(t.maxY), TextToDouble(t.minY)))
            return Problem(LimitField::MaxY, M::EnterMaxYAboveMin);
        break;
    case LimitField::MinY:
        if (!IsNumeric(t.minY))
            return Problem(LimitField::MinY, M::EnterMinYNumeric);
        if (!IsNumeric(t.maxY))
            return Problem(LimitField::MaxY, M::EnterMaxYNumeric);
        if (MinNotLessThanMax(TextToDouble(t.minY), TextToDouble(t.maxY)))
            return Problem(LimitField::MinY, M::EnterMinYBelowMax);
        break;
    case LimitField::None:
        break;
    }
    return std::nullopt;
}

std::optional<FieldProblem> AcceptProblem(const LimitTexts &t)
{
    // The Y pair is judged before the X pair and the first refusal ends the checks, so one message
    // is shown at a time. When a pair conflicts, the focus goes to the maximum, whereas Enter puts
    // it on the field being entered.
    if (!IsNumeric(t.minY))
        return Problem(LimitField::MinY, M::AcceptMinYNumeric);
    if (!IsNumeric(t.maxY))
        return Problem(LimitField::MaxY, M::AcceptMaxYNumeric);
    if (MinNotLessThanMax(TextToDouble(t.minY), TextToDouble(t.maxY)))
        return Problem(LimitField::MaxY, M::AcceptMaxYAboveMin);
    if (!IsNumeric(t.minX))
        return Problem(LimitField::MinX, M::AcceptMinXNumeric);
    if (!IsNumeric(t.maxX))
        return Problem(LimitField::MaxX, M::AcceptMaxXNumeric);
    if (MinNotLessThanMax(LeadingValue(t.minX), LeadingValue(t.maxX)))
        return Problem(LimitField::MaxX, M::AcceptMaxXAboveMin);
    return std::nullopt;
}

QString FieldText(double value)
{
    // The leading "0" keeps a digit before the point: 0.5 shows as "0.5", and 20.456 is rounded to
    // "20.46".
    return NumberRules::Format(value, QStringLiteral("0.##"));
}

QString StoredLimitText(double value)
{
    // One decimal survives, so 20.26 is stored as "20.3".
    return NumberRules::Format(value, QStringLiteral("#.#"));
}

QString FittedFieldText(double value)
{
    return NumberRules::GeneralFormat(value);
}

int TimeUnitsIndexOfTitle(const QString &title)
{
    // The comparison is exact, including case: "Minutes" gives -1. Callers have to rule out -1
    // before using the result as an index.
    for (int i = 0; i < static_cast<int>(UnitTitles.size()); ++i)
        if (title == UnitTitles[static_cast<size_t>(i)])
            return i;
    return -1;
}

QString TimeUnitsTitle(int index)
{
    // Tested before the cast to size_t, which would turn -1 into a huge index. A -1 from
    // TimeUnitsIndexOfTitle thus comes back as an empty title.
    if (index < 0 || index >= static_cast<int>(UnitTitles.size()))
        return QString();
    return UnitTitles[static_cast<size_t>(index)];
}

} // namespace GraphSettingsRules
