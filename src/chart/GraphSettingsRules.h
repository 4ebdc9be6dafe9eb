// SPDX-License-Identifier: GPL-3.0-or-later
// The chart parameters dialog's rules: limit checks, their messages and the number texts of fields and settings.
#pragma once

#include <optional>

#include <QString>

namespace GraphSettingsRules {

// The four axis-limit fields of the dialog.
enum class LimitField { None, MinX, MaxX, MinY, MaxY };

// The texts of the four fields as they stand.
struct LimitTexts {
    QString minX;
    QString maxX;
    QString minY;
    QString maxY;
    const QString &Text(LimitField field) const;
};

// A refused entry: the field that gets the focus and the message shown.
struct FieldProblem {
    LimitField field = LimitField::None;
    QString message;
    bool operator==(const FieldProblem &) const = default;
};

// Limits are compared as whole numbers, halves going to the even neighbour.
// True when the rounded maximum a does not exceed the rounded minimum b.
bool MaxNotGreaterThanMin(double a, double b);
// True when the rounded minimum a is not below the rounded maximum b.
bool MinNotLessThanMax(double a, double b);

// The first check that refuses Enter in the field, in the order they are made.
// A partner field whose text is no number is refused with its own message, as
// the comparison cannot be made against it.
std::optional<FieldProblem> EnterProblem(LimitField field, const LimitTexts &texts);
// The first check that refuses OK.
std::optional<FieldProblem> AcceptProblem(const LimitTexts &texts);

// Number texts: a field shows an axis limit as "0.##"; the ChartYMax and
// ChartXMax entries are stored by OK as "#.#" (100 as "100.", 0.5 as ".5"); a limit computed
// by the 300-reading window is shown in its shortest plain form.
QString FieldText(double value);
QString StoredLimitText(double value);
QString FittedFieldText(double value);

// The four unit words of the X axis, list index 0 to 3; -1 for any other title.
int TimeUnitsIndexOfTitle(const QString &title);
// The unit word of a list index, empty for an index outside 0..3.
QString TimeUnitsTitle(int index);

} // namespace GraphSettingsRules

// The texts of the dialog's messages, blanks exactly as shown to the user.
namespace GraphSettingsMessages {
// Enter in a field.
inline const QString EnterMaxXNumeric = QStringLiteral("Please Enter A Numeric Value For X Max.");
inline const QString EnterMaxXAboveMin = QStringLiteral("Please Enter An X Max Value That is Greater Than X Min.");
inline const QString EnterMinXNumeric = QStringLiteral("Please Enter A Numeric Value For X Min.");
inline const QString EnterMinXNonNegative = QStringLiteral("Please Enter A Non-Negative Value for  X Min.");
inline const QString EnterMinXBelowMax = QStringLiteral("Please Enter An X Min. Value That is Less Than X Max.");
inline const QString EnterMaxYNumeric = QStringLiteral("Please Enter A Numeric Value for Y Max.");
inline const QString EnterMaxYAboveMin = QStringLiteral("Please Enter A Y Max. Value That Is Greater Than Y Min.");
inline const QString EnterMinYNumeric = QStringLiteral("Please Enter A Numeric Value for Y Min.");
inline const QString EnterMinYBelowMax = QStringLiteral(" Please Enter A Y Min. Value That Less Than Y Max.");
// OK.
inline const QString AcceptMinYNumeric = QStringLiteral("Please Enter A Numeric Value for Y Min.");
inline const QString AcceptMaxYNumeric = QStringLiteral("Please Enter a Numeric Value for Y Max.");
inline const QString AcceptMaxYAboveMin = QStringLiteral("Please Enter A Y Max Value That is Greater Than The Y Min.");
inline const QString AcceptMinXNumeric = QStringLiteral("Please Enter A Numeric Value for X Min.");
inline const QString AcceptMaxXNumeric = QStringLiteral("Please Enter A Numeric Value for X Max.");
inline const QString AcceptMaxXAboveMin = QStringLiteral("Please Enter An X Max. Value That is Greater Than X Min.");
} // namespace GraphSettingsMessages
