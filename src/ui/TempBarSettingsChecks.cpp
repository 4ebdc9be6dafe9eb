// SPDX-License-Identifier: GPL-3.0-or-later
// The checks the temperature bar settings dialog runs on its four numbers before applying them.
#include "ui/TempBarSettingsChecks.h"

#include <cmath>

#include "platform/Failure.h"
#include "platform/NumberRules.h"

namespace {

// Closes both the empty and the non-numeric message; the text before it ends in a line break, so
// it stands on a line of its own.
const QString DisableHint = QStringLiteral("Disable the Enable Alarms Check Box.");

// Ties one text box to the wording of its messages. The checks copy field into the problem they
// return, which is how the dialog learns where to put the focus.
struct FieldWording {
    TempBarField field;
    QString title;
    QString name; // as the messages name the value
};

const FieldWording HighWording{TempBarField::HighLimit, QStringLiteral("HIGH ALARM LIMIT ERROR"),
                               QStringLiteral("The High Alarm Limit")};
const FieldWording LowWording{TempBarField::LowLimit, QStringLiteral("LOW ALARM LIMIT ERROR"),
                              QStringLiteral("The Low Alarm Limit")};
const FieldWording MaxWording{TempBarField::MaxTemp, QStringLiteral("RANGE MAX. TEMP. LIMIT ERROR"),
                              QStringLiteral("The Range Max. Temp.")};
const FieldWording MinWording{TempBarField::MinTemp, QStringLiteral("RANGE MIN. TEMP. LIMIT ERROR"),
                              QStringLiteral("The Range Min. Temp. ")};

// The empty and the numeric check of one text box.
std::optional<TempBarSettingsProblem> CheckPresentAndNumeric(const QString &text, const FieldWording &wording)
{
    // Tested before the numeric check so that an empty box gets its own message. A text of blanks
    // alone is not empty and goes on to the numeric check.
    if (text.isEmpty())
        return TempBarSettingsProblem{wording.title,
                                      QStringLiteral("Please Enter Value for ") + wording.name +
                                          QStringLiteral(", or\n") + DisableHint,
                                      wording.field};
    if (!NumberRules::IsNumeric(text))
        return TempBarSettingsProblem{wording.title,
                                      QStringLiteral("Please Enter Numeric Value for ") + wording.name +
                                          QStringLiteral(", or\n") + DisableHint,
                                      wording.field};
    // From here on the caller may convert the text to a double for its comparisons.
    return std::nullopt;
}

// The bar holds whole 16-bit degrees; a text it cannot hold is refused
// here rather than half applied.
std::optional<TempBarSettingsProblem> CheckFits16Bit(const QString &text, const FieldWording &wording)
{
    // The converted number is dropped; only whether the conversion throws Failure matters. An
    // exception of another type would pass through to the caller.
    try {
        NumberRules::ToInt16(text);
    } catch (const Failure &) {
        // The name ends the sentence here, so trimmed() drops the trailing blank that the
        // minimum's name carries.
        return TempBarSettingsProblem{
            wording.title, QStringLiteral("Please Enter a Value From -32768 To 32767 for ") + wording.name.trimmed(),
            wording.field};
    }
    return std::nullopt;
}

} // namespace

// Works in three stages, each relying on the one before: the alarm pair, then the range pair, each
// checked for presence and form before its values are compared, and last the 16-bit limits of all
// four. The first problem ends the run, so a bad alarm limit is reported even when the range boxes
// are empty too.
std::optional<TempBarSettingsProblem> CheckTempBarSettings(const TempBarSettingsTexts &texts)
{
    if (auto problem = CheckPresentAndNumeric(texts.highLimit, HighWording))
        return problem;
    if (auto problem = CheckPresentAndNumeric(texts.lowLimit, LowWording))
        return problem;
    // Both texts are known to be numeric by now. A high limit of 50 with a low limit of 60 is
    // refused; 50 with 50 passes.
    if (NumberRules::TextToDouble(texts.highLimit) < NumberRules::TextToDouble(texts.lowLimit))
        return TempBarSettingsProblem{
            QStringLiteral("ALARM LIMITS ERROR"),
            QStringLiteral("Your Low Alarm Limit is Greater Than Your High Alarm Limit. Please Correct."),
            TempBarField::HighLimit};

    if (auto problem = CheckPresentAndNumeric(texts.maxTemp, MaxWording))
        return problem;
    if (auto problem = CheckPresentAndNumeric(texts.minTemp, MinWording))
        return problem;
    const double maxTemp = NumberRules::TextToDouble(texts.maxTemp);
    const double minTemp = NumberRules::TextToDouble(texts.minTemp);
    // Has to come before the width test, which takes the absolute difference: a maximum of 10 and
    // a minimum of 50 are 40 apart and would pass there.
    if (maxTemp < minTemp)
        return TempBarSettingsProblem{
            QStringLiteral("RANGE LIMITS ERROR"),
            QStringLiteral("Your Range Min. Temp. is Greater Than Your Max. Temp. Please Correct."),
            TempBarField::MaxTemp};
    // Measured on the numbers as typed, before any conversion to whole degrees: 100 and 70.5 are
    // 29.5 apart and refused, 100 and 70 pass.
    if (std::fabs(maxTemp - minTemp) < 30)
        return TempBarSettingsProblem{QStringLiteral("RANGE LIMITS ERROR - GRAPH RESOLUTION"),
                                      QStringLiteral("Difference Between Max. Temp. and Min. Temp. Cannot\n"
                                                     " Be Less Than 30, Due To Accuracy Of The IR-System And\n"
                                                     " Graphical Scaling of Temp. Bar Graph."),
                                      TempBarField::MaxTemp};

    // The order of the list decides which box is reported when several values do not fit.
    for (const auto &[text, wording] : {std::pair{texts.highLimit, HighWording}, std::pair{texts.lowLimit, LowWording},
                                        std::pair{texts.maxTemp, MaxWording}, std::pair{texts.minTemp, MinWording}})
        if (auto problem = CheckFits16Bit(text, wording))
            return problem;
    // Neither conversion can fail now, as both texts have just passed it. The difference is held
    // in an int because two values that fit 16 bits can lie further apart than 16 bits hold: 20000
    // and -20000 give 40000, which is refused.
    const int span = NumberRules::ToInt16(texts.maxTemp) - NumberRules::ToInt16(texts.minTemp);
    if (span > 32767)
        return TempBarSettingsProblem{QStringLiteral("RANGE LIMITS ERROR"),
                                      QStringLiteral("Difference Between Max. Temp. and Min. Temp. Cannot\n"
                                                     " Be Greater Than 32767."),
                                      TempBarField::MaxTemp};
    return std::nullopt;
}
