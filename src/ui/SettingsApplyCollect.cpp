// SPDX-License-Identifier: GPL-3.0-or-later
// The settings entries pushed into the running program at start, and taken
// back from it before every save.
#include "ui/SettingsApplyCollect.h"

#include "chart/ChartCommands.h"
#include "chart/ChartHost.h"
#include "chart/ChartNumbers.h"
#include "chart/GraphSettingsRules.h"
#include "chart/GraphingFunctions.h"
#include "platform/ChartComponent.h"
#include "platform/Globals.h"
#include "platform/NumberRules.h"
#include "settings/SettingsEntries.h"
#include "settings/SettingsFileIO.h"
#include "ui/frmGraphSettings.h"
#include "ui/frmTempBarSettings.h"

namespace SettingsApplyCollect {

using Settings::Flag;
using Settings::SetFlag;
using Settings::SetText;
using Settings::Text;
using Settings::Whole;

int16_t StrictPortNumber()
{
    return NumberRules::ToInt16(Text(SettingsEntry::SerialPort));
}

void KeepAxisEntriesApart(SettingsEntry maximum, SettingsEntry minimum)
{
    if (Text(maximum) == Text(minimum))
        SetText(maximum, NumberRules::GeneralFormat(Settings::Number(maximum) + 100.0));
}

void ApplySettings()
{
    ChartHost &host = GraphingFunctions::Host();
    ChartComponent &chart = host.Chart();

    // 1. The axis ranges, 2. the Y title.
    using ChartNumbers::AxisSetting;
    chart.SetAxisMax(ChartAxis::Y, AxisSetting(Whole(SettingsEntry::ChartYMax)));
    chart.SetAxisMin(ChartAxis::Y, AxisSetting(Whole(SettingsEntry::ChartYMin)));
    chart.SetAxisMax(ChartAxis::X, AxisSetting(Whole(SettingsEntry::ChartXMax)));
    chart.SetAxisMin(ChartAxis::X, AxisSetting(Whole(SettingsEntry::ChartXMin)));
    chart.SetAxisTitle(ChartAxis::Y, Text(SettingsEntry::ChartYTitle));

    // The chart parameters dialog, loaded by steps 5 and 6, sets the time
    // units from the chart as it finds it and writes them into TimeUnits
    // before step 8 reads that entry: the units saved in the file would be
    // lost on every start. Step 8 takes the entry as the file gave it.
    const QString savedTimeUnits = Text(SettingsEntry::TimeUnits);

    // 3. The appearance preset, as if its item had been chosen.
    const QString appearance = Text(SettingsEntry::Appearance);
    if (appearance == QLatin1String("1"))
        ChartCommands::SelectPlainChart();
    else if (appearance == QLatin1String("2"))
        ChartCommands::SelectScopeChart();
    else if (appearance == QLatin1String("0"))
        ChartCommands::SelectStandardChart();

    // 4. The audible-alarm check box of the temperature bar settings.
    frmTempBarSettings::ApplyAudibleAlarmSetting();

    // 5. Auto-scaling restored, in the menu and in the chart parameters
    // dialog (whose check box's handler runs as for a click); any other text becomes "0".
    if (Flag(SettingsEntry::AutoScaleAtStart)) {
        host.SetMenuChecked(ChartMenuItem::AutoScaleYAxis, true);
        GraphSettingsWindow().SetAutoRangeChecked(true);
    } else {
        SetFlag(SettingsEntry::AutoScaleAtStart, false);
    }

    // 6. The limit markers, in the menu and the dialog.
    if (Flag(SettingsEntry::LimitMarkers)) {
        host.SetMenuChecked(ChartMenuItem::DispLimits, true);
        GraphSettingsWindow().SetDisplayLimitsChecked(true);
    } else {
        SetFlag(SettingsEntry::LimitMarkers, false);
        host.SetMenuChecked(ChartMenuItem::DispLimits, false);
    }

    // 7. The two plotting modes.
    host.SetMenuChecked(ChartMenuItem::AutoCompressed, Flag(SettingsEntry::AutoCompressed));
    host.SetMenuChecked(ChartMenuItem::RealTimeGraphOn, Flag(SettingsEntry::StripChart));

    // 8. The time units, naming the X axis when they are one of the four.
    SetText(SettingsEntry::TimeUnits, savedTimeUnits);
    GraphingFunctions::TimeUnitsIndex = NumberRules::ToInt16(Settings::Number(SettingsEntry::TimeUnits));
    const QString unitTitle = GraphSettingsRules::TimeUnitsTitle(GraphingFunctions::TimeUnitsIndex);
    if (!unitTitle.isEmpty())
        chart.SetAxisTitle(ChartAxis::X, unitTitle);

    // 9. The port number: strict, a text that is not a number ends the applying here.
    Globals::CommPortNumber = StrictPortNumber();
}

void CollectSettings()
{
    ChartHost &host = GraphingFunctions::Host();
    const ChartComponent &chart = host.Chart();

    // 1. The axis ranges as they are, 2. the titles.
    SetText(SettingsEntry::ChartYMax, NumberRules::GeneralFormat(chart.AxisMax(ChartAxis::Y)));
    SetText(SettingsEntry::ChartYMin, NumberRules::GeneralFormat(chart.AxisMin(ChartAxis::Y)));
    SetText(SettingsEntry::ChartXMax, NumberRules::GeneralFormat(chart.AxisMax(ChartAxis::X)));
    SetText(SettingsEntry::ChartXMin, NumberRules::GeneralFormat(chart.AxisMin(ChartAxis::X)));
    SetText(SettingsEntry::ChartYTitle, chart.AxisTitle(ChartAxis::Y));
    SetText(SettingsEntry::ChartXTitle, chart.AxisTitle(ChartAxis::X));

    // 3. No saved axis is empty.
    KeepAxisEntriesApart(SettingsEntry::ChartYMax, SettingsEntry::ChartYMin);
    KeepAxisEntriesApart(SettingsEntry::ChartXMax, SettingsEntry::ChartXMin);

    // 4. The audible-alarm check box.
    frmTempBarSettings::CollectAudibleAlarmSetting();

    // 5. and 6. Auto-scaling and the limit markers: the menu item or the
    // chart parameters dialog's check box.
    frmGraphSettings &dialog = GraphSettingsWindow();
    SetFlag(SettingsEntry::AutoScaleAtStart,
            host.IsMenuChecked(ChartMenuItem::AutoScaleYAxis) || dialog.AutoRangeChecked());
    SetFlag(SettingsEntry::LimitMarkers,
            host.IsMenuChecked(ChartMenuItem::DispLimits) || dialog.DisplayLimitsChecked());
    // 7. and 8. The menu's own check marks.
    SetFlag(SettingsEntry::AutoScale, host.IsMenuChecked(ChartMenuItem::AutoScaleYAxis));
    SetFlag(SettingsEntry::AutoCompressed, host.IsMenuChecked(ChartMenuItem::AutoCompressed));
    SetFlag(SettingsEntry::StripChart, host.IsMenuChecked(ChartMenuItem::RealTimeGraphOn));

    // 9. The appearance; none checked keeps the entry.
    if (host.IsMenuChecked(ChartMenuItem::PlainChart))
        SetText(SettingsEntry::Appearance, QStringLiteral("1"));
    else if (host.IsMenuChecked(ChartMenuItem::ScopeChart))
        SetText(SettingsEntry::Appearance, QStringLiteral("2"));
    else if (host.IsMenuChecked(ChartMenuItem::StandardChart))
        SetText(SettingsEntry::Appearance, QStringLiteral("0"));

    // 10. Units, port and the fixed entry.
    Settings::SetWhole(SettingsEntry::TimeUnits, GraphingFunctions::TimeUnitsIndex);
    Settings::SetWhole(SettingsEntry::SerialPort, Globals::CommPortNumber);
    Settings::SetWhole(SettingsEntry::Fixed, 300);
}

void InstallSettingsHandlers()
{
    SettingsFileIO::SetApplyCollectHandlers(ApplySettings, CollectSettings);
}

} // namespace SettingsApplyCollect
