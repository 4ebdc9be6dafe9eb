// SPDX-License-Identifier: GPL-3.0-or-later
// GRAPH SETTINGS: Enter in the fields, OK, the window of 300 readings and the arrow buttons.
#include "ui/frmGraphSettings.h"

#include <QLineEdit>

#include "chart/ChartHost.h"
#include "chart/DeferredRedraw.h"
#include "chart/GraphingFunctions.h"
#include "platform/ChartComponent.h"
#include "platform/MsgBox.h"
#include "platform/NumberRules.h"
#include "settings/SettingsEntries.h"

using AxisStepping::ArrowAction;
using AxisStepping::StepApply;
using GraphSettingsRules::LimitField;
using NumberRules::IsNumeric;
using NumberRules::TextToDouble;

namespace {

ChartComponent &Chart()
{
    return GraphingFunctions::Chart();
}

// The conversion does no check of its own. Enter and OK run their problem check before calling it,
// and the arrows test the partner's text with IsNumeric.
double Value(const QLineEdit *field)
{
    return TextToDouble(field->text());
}

// Whether the range lo..hi holds the window of 300 readings on the chart.
bool HoldsFullWindow(double lo, double hi)
{
    return GraphingFunctions::RangeHoldsFullWindow(GraphingFunctions::ChartReadings(Chart()), lo, hi);
}

} // namespace

// Rewrites the X fields only; the chart keeps its range until ApplyFittedRange or OK reads the
// texts back. With 0 and 1000 in the fields, true keeps the 1000 and replaces the 0, while false
// keeps the 0 and replaces the 1000. Both numbers are read before either field is written, and
// even the kept one is rewritten through FittedFieldText.
void frmGraphSettings::FitFieldsToWindow(bool keepMaximum)
{
    double lo = Value(txtMinX);
    double hi = Value(txtMaxX);
    const int16_t spacing = GraphingFunctions::GetPointSpacing(GraphingFunctions::ChartReadings(Chart()));
    if (keepMaximum)
        lo = GraphingFunctions::FitXMinToWindow(lo, hi, spacing);
    else
        hi = GraphingFunctions::FitXMaxToWindow(lo, hi, spacing);
    txtMaxX->setText(GraphSettingsRules::FittedFieldText(hi));
    txtMinX->setText(GraphSettingsRules::FittedFieldText(lo));
}

// Call it after FitFieldsToWindow, since it takes the range from the field texts. The bracket
// lasts to the end of the function, so it spans both axis ends and the limit lines.
void frmGraphSettings::ApplyFittedRange()
{
    ChartComponent &chart = Chart();
    DeferredRedraw bracket(chart);
    chart.SetAxisMax(ChartAxis::X, Value(txtMaxX));
    chart.SetAxisMin(ChartAxis::X, Value(txtMinX));
    GraphingFunctions::DrawLimitLines();
}

// Applies one field as soon as Enter is pressed. The check comes before any conversion or chart
// change, so a refused entry leaves the axes and the settings as they were.
void frmGraphSettings::LimitField_Enter(LimitField field)
{
    if (const auto problem = GraphSettingsRules::EnterProblem(field, Texts())) {
        // Focus goes to the field the problem names, which is looked up separately from the one
        // entered and may have no control.
        if (QLineEdit *focus = Field(problem->field))
            focus->setFocus();
        MsgBox(problem->message, MsgStyle::OKOnly);
        // The refused text gives way to the chart's value again.
        UpdatePanelWithCurrentChartSettings();
        if (field == LimitField::MaxX || field == LimitField::MinX)
            GraphingFunctions::DrawLimitLines();
        return;
    }
    ChartComponent &chart = Chart();
    switch (field) {
    case LimitField::MaxX: {
        const double lo = Value(txtMinX);
        const double hi = Value(txtMaxX);
        if (!HoldsFullWindow(lo, hi)) {
            chart.SetAxisMax(ChartAxis::X, hi);
            // Only a maximum taken as typed is stored. When the range is fitted in the other
            // branch, the ChartXMax setting keeps its earlier value.
            Settings::SetText(SettingsEntry::ChartXMax, GraphSettingsRules::StoredLimitText(hi));
            GraphingFunctions::DrawLimitLines();
        } else {
            FitFieldsToWindow(true);
            ApplyFittedRange();
        }
        UpdateTimeUnitsAndPanel();
        break;
    }
    case LimitField::MinX: {
        const double lo = Value(txtMinX);
        const double hi = Value(txtMaxX);
        if (!HoldsFullWindow(lo, hi)) {
            chart.SetAxisMin(ChartAxis::X, lo);
            GraphingFunctions::DrawLimitLines();
        } else {
            // The mirror of the MaxX case: the minimum just entered stays and the maximum moves.
            // Neither branch here writes a setting.
            FitFieldsToWindow(false);
            ApplyFittedRange();
        }
        UpdatePanelWithCurrentChartSettings();
        break;
    }
    case LimitField::MaxY:
        chart.SetAxisMax(ChartAxis::Y, Value(txtMaxY));
        // Enter keeps the text as typed; OK stores it through "#.#".
        Settings::SetText(SettingsEntry::ChartYMax, txtMaxY->text());
        UpdateTimeUnitsAndPanel();
        break;
    case LimitField::MinY:
        chart.SetAxisMin(ChartAxis::Y, Value(txtMinY));
        UpdateTimeUnitsAndPanel();
        break;
    case LimitField::None:
        break;
    }
}

void frmGraphSettings::txtYTitle_Enter()
{
    Chart().SetAxisTitle(ChartAxis::Y, txtYTitle->text());
    UpdateTimeUnitsAndPanel();
}

// Applies all four limits and the Y title together, then closes. A problem in the texts returns
// before anything is applied and leaves the window open.
void frmGraphSettings::cmdAccept_Click()
{
    if (const auto problem = GraphSettingsRules::AcceptProblem(Texts())) {
        // The typed text stays so that it can be corrected.
        if (QLineEdit *focus = Field(problem->field))
            focus->setFocus();
        MsgBox(problem->message, MsgStyle::OKOnly);
        return;
    }
    // Remembered before the fields are rewritten, because the answer is needed again below to
    // decide whether ChartXMax is stored. Asking again later would test the fitted range instead
    // of the typed one.
    const bool fitted = HoldsFullWindow(Value(txtMinX), Value(txtMaxX));
    if (fitted)
        FitFieldsToWindow(true);
    {
        ChartComponent &chart = Chart();
        // The inner block ends this bracket before the title is set and the window closes.
        DeferredRedraw bracket(chart);
        chart.SetAxisMax(ChartAxis::X, Value(txtMaxX));
        chart.SetAxisMin(ChartAxis::X, Value(txtMinX));
        chart.SetAxisMax(ChartAxis::Y, Value(txtMaxY));
        chart.SetAxisMin(ChartAxis::Y, Value(txtMinY));
        Settings::SetText(SettingsEntry::ChartYMax, GraphSettingsRules::StoredLimitText(Value(txtMaxY)));
        if (!fitted)
            Settings::SetText(SettingsEntry::ChartXMax, GraphSettingsRules::StoredLimitText(Value(txtMaxX)));
    }
    Chart().SetAxisTitle(ChartAxis::Y, txtYTitle->text());
    close();
}

// The table entry for the control and arrow names the field to step, the partner to check it
// against, the change to apply and the refresh to finish with. The stepped text is written first,
// because ApplyStep reads the fields.
void frmGraphSettings::Arrow_Click(AxisStepping::ArrowControl control, AxisStepping::Arrow arrow)
{
    const ArrowAction action = AxisStepping::ArrowActionFor(control, arrow);
    if (QLineEdit *field = Field(action.field)) {
        const float v = NumberRules::ToSingle(NumberRules::LeadingValue(field->text()));
        // The field already shows the new value when the checks run, so a refusal relies on the
        // panel refresh to bring back the chart's values.
        field->setText(AxisStepping::Step(action.step, v));
        // A partner field holding no number cannot be compared with, nor can
        // an X range be counted against it: the click is refused like a failed check.
        const bool xRange = action.apply == StepApply::XMaxFitOrSet || action.apply == StepApply::XMinFitOrSet;
        const QLineEdit *partner = Field(action.partner);
        const bool partnerUnreadable = (partner && !IsNumeric(partner->text())) ||
                                       (xRange && !(IsNumeric(txtMinX->text()) && IsNumeric(txtMaxX->text())));
        // The order matters: an unreadable partner, such as "abc", ends the test before Value
        // would convert it. Without a partner there is no comparison.
        if (partnerUnreadable || (partner && AxisStepping::CheckRefuses(action.check, Value(field), Value(partner)))) {
            UpdatePanelWithCurrentChartSettings();
            return;
        }
    }
    // Also reached when the action has no field; the scroll steps read no field text.
    ApplyStep(action.apply);
    if (action.finish == AxisStepping::StepFinish::TimeUnitsAndPanel)
        UpdateTimeUnitsAndPanel();
    else
        UpdatePanelWithCurrentChartSettings();
}

void frmGraphSettings::ApplyStep(StepApply apply)
{
    ChartComponent &chart = Chart();
    switch (apply) {
    case StepApply::XMaxFitOrSet:
        if (HoldsFullWindow(Value(txtMinX), Value(txtMaxX))) {
            FitFieldsToWindow(true);
            ApplyFittedRange();
        } else {
            GraphingFunctions::DrawLimitLines();
            chart.SetAxisMax(ChartAxis::X, Value(txtMaxX));
        }
        break;
    // Sets the maximum as it stands in the field, without the window test that XMaxFitOrSet makes.
    case StepApply::LinesThenXMax:
        GraphingFunctions::DrawLimitLines();
        chart.SetAxisMax(ChartAxis::X, Value(txtMaxX));
        break;
    case StepApply::XMinThenLines:
        chart.SetAxisMin(ChartAxis::X, Value(txtMinX));
        GraphingFunctions::DrawLimitLines();
        break;
    case StepApply::XMinFitOrSet:
        if (HoldsFullWindow(Value(txtMinX), Value(txtMaxX))) {
            FitFieldsToWindow(false);
            ApplyFittedRange();
        } else {
            GraphingFunctions::DrawLimitLines();
            chart.SetAxisMin(ChartAxis::X, Value(txtMinX));
        }
        break;
    case StepApply::YMax:
        chart.SetAxisMax(ChartAxis::Y, Value(txtMaxY));
        break;
    case StepApply::YMin:
        chart.SetAxisMin(ChartAxis::Y, Value(txtMinY));
        break;
    case StepApply::ScrollXBack:
        GraphingFunctions::ScrollXBack();
        break;
    case StepApply::ScrollXForward:
        GraphingFunctions::ScrollXForward(Sensing());
        break;
    case StepApply::ScrollYDown:
        GraphingFunctions::ScrollYDown();
        break;
    case StepApply::ScrollYUp:
        GraphingFunctions::ScrollYUp();
        break;
    }
}
