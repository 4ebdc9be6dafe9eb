// SPDX-License-Identifier: GPL-3.0-or-later
// The settings entries pushed into the running program at start, and taken
// back from it before every save.
#include "ui/SettingsApplyCollect.h"

#include "chart/ChartCommands.h"
#include "chart/ChartHost.h"
#include "chart/GraphSettingsRules.h"
#include "chart/GraphingFunctions.h"
#include "platform/ChartComponent.h"
#include "platform/Globals.h"
#include "platform/NumberRules.h"
#include "settings/SettingsFileIO.h"
#include "ui/frmGraphSettings.h"
#include "ui/frmTempBarSettings.h"

namespace SettingsApplyCollect {

namespace {

// The entries by their roles.
constexpr int YAxisMaxEntry = 0;
constexpr int YAxisMinEntry = 1;
constexpr int XAxisMaxEntry = 2;
constexpr int XAxisMinEntry = 3;
constexpr int YTitleEntry = 6;
constexpr int XTitleEntry = 7;
constexpr int AutoScaleAtStartEntry = 8;
constexpr int AutoCompressedEntry = 9;
constexpr int StripChartEntry = 10;
constexpr int TimeUnitsEntry = 16;
constexpr int AutoScaleEntry = 17;
constexpr int AppearanceEntry = 18;
constexpr int SerialPortEntry = 19;
constexpr int FixedEntry = 20;
constexpr int LimitMarkersEntry = 21;

QString &Entry(int index)
{
    return ProgramSettings[static_cast<size_t>(index)];
}

QString Flag(bool on)
{
    return on ? QStringLiteral("1") : QStringLiteral("0");
}

bool IsOne(int index)
{
    return Entry(index) == QLatin1String("1");
}

} // namespace

double WholeAxisValue(const QString &entry)
{
    return NumberRules::TextToDouble(NumberRules::Format(NumberRules::LeadingValue(entry), QStringLiteral("0")));
}

int16_t StrictPortNumber(const QString &entry)
{
    return NumberRules::ToInt16(entry);
}

void KeepAxisEntriesApart(QString &maximumEntry, const QString &minimumEntry)
{
    if (maximumEntry == minimumEntry)
        maximumEntry = NumberRules::GeneralFormat(NumberRules::LeadingValue(maximumEntry) + 100.0);
}

void ApplySettings()
{
    ChartHost &host = GraphingFunctions::Host();
    ChartComponent &chart = host.Chart();

    // 1. The axis ranges, 2. the Y title.
    chart.SetAxisMax(ChartAxis::Y, WholeAxisValue(Entry(YAxisMaxEntry)));
    chart.SetAxisMin(ChartAxis::Y, WholeAxisValue(Entry(YAxisMinEntry)));
    chart.SetAxisMax(ChartAxis::X, WholeAxisValue(Entry(XAxisMaxEntry)));
    chart.SetAxisMin(ChartAxis::X, WholeAxisValue(Entry(XAxisMinEntry)));
    chart.SetAxisTitle(ChartAxis::Y, Entry(YTitleEntry));

    // The chart parameters dialog, loaded by steps 5 and 6, sets the time
    // units from the chart as it finds it and writes them into entry 16
    // before step 8 reads that entry: the units saved in the file would be
    // lost on every start. Step 8 takes the entry as the file gave it.
    const QString savedTimeUnits = Entry(TimeUnitsEntry);

    // 3. The appearance preset, as if its item had been chosen.
    const QString appearance = Entry(AppearanceEntry);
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
    if (IsOne(AutoScaleAtStartEntry)) {
        host.SetMenuChecked(ChartMenuItem::AutoScaleYAxis, true);
        GraphSettings().SetAutoRangeChecked(true);
    } else {
        Entry(AutoScaleAtStartEntry) = QStringLiteral("0");
    }

    // 6. The limit markers, in the menu and the dialog.
    if (IsOne(LimitMarkersEntry)) {
        host.SetMenuChecked(ChartMenuItem::DispLimits, true);
        GraphSettings().SetDisplayLimitsChecked(true);
    } else {
        Entry(LimitMarkersEntry) = QStringLiteral("0");
        host.SetMenuChecked(ChartMenuItem::DispLimits, false);
    }

    // 7. The two plotting modes.
    host.SetMenuChecked(ChartMenuItem::AutoCompressed, IsOne(AutoCompressedEntry));
    host.SetMenuChecked(ChartMenuItem::RealTimeGraphOn, IsOne(StripChartEntry));

    // 8. The time units, naming the X axis when they are one of the four.
    Entry(TimeUnitsEntry) = savedTimeUnits;
    GraphingFunctions::TimeUnitsIndex = NumberRules::ToInt16(NumberRules::LeadingValue(savedTimeUnits));
    const QString unitTitle = GraphSettingsRules::TimeUnitsTitle(GraphingFunctions::TimeUnitsIndex);
    if (!unitTitle.isEmpty())
        chart.SetAxisTitle(ChartAxis::X, unitTitle);

    // 9. The port number: strict, a text that is not a number ends the applying here.
    Globals::CommPortNumber = StrictPortNumber(Entry(SerialPortEntry));
}

void CollectSettings()
{
    ChartHost &host = GraphingFunctions::Host();
    const ChartComponent &chart = host.Chart();

    // 1. The axis ranges as they are, 2. the titles.
    Entry(YAxisMaxEntry) = NumberRules::GeneralFormat(chart.AxisMax(ChartAxis::Y));
    Entry(YAxisMinEntry) = NumberRules::GeneralFormat(chart.AxisMin(ChartAxis::Y));
    Entry(XAxisMaxEntry) = NumberRules::GeneralFormat(chart.AxisMax(ChartAxis::X));
    Entry(XAxisMinEntry) = NumberRules::GeneralFormat(chart.AxisMin(ChartAxis::X));
    Entry(YTitleEntry) = chart.AxisTitle(ChartAxis::Y);
    Entry(XTitleEntry) = chart.AxisTitle(ChartAxis::X);

    // 3. No saved axis is empty.
    KeepAxisEntriesApart(Entry(YAxisMaxEntry), Entry(YAxisMinEntry));
    KeepAxisEntriesApart(Entry(XAxisMaxEntry), Entry(XAxisMinEntry));

    // 4. The audible-alarm check box.
    frmTempBarSettings::CollectAudibleAlarmSetting();

    // 5. and 6. Auto-scaling and the limit markers: the menu item or the
    // chart parameters dialog's check box.
    frmGraphSettings &dialog = GraphSettings();
    Entry(AutoScaleAtStartEntry) = Flag(host.IsMenuChecked(ChartMenuItem::AutoScaleYAxis) || dialog.AutoRangeChecked());
    Entry(LimitMarkersEntry) = Flag(host.IsMenuChecked(ChartMenuItem::DispLimits) || dialog.DisplayLimitsChecked());
    // 7. and 8. The menu's own check marks.
    Entry(AutoScaleEntry) = Flag(host.IsMenuChecked(ChartMenuItem::AutoScaleYAxis));
    Entry(AutoCompressedEntry) = Flag(host.IsMenuChecked(ChartMenuItem::AutoCompressed));
    Entry(StripChartEntry) = Flag(host.IsMenuChecked(ChartMenuItem::RealTimeGraphOn));

    // 9. The appearance; none checked keeps the entry.
    if (host.IsMenuChecked(ChartMenuItem::PlainChart))
        Entry(AppearanceEntry) = QStringLiteral("1");
    else if (host.IsMenuChecked(ChartMenuItem::ScopeChart))
        Entry(AppearanceEntry) = QStringLiteral("2");
    else if (host.IsMenuChecked(ChartMenuItem::StandardChart))
        Entry(AppearanceEntry) = QStringLiteral("0");

    // 10. Units, port and the fixed entry.
    Entry(TimeUnitsEntry) = QString::number(GraphingFunctions::TimeUnitsIndex);
    Entry(SerialPortEntry) = QString::number(Globals::CommPortNumber);
    Entry(FixedEntry) = QStringLiteral("300");
}

void InstallSettingsHandlers()
{
    SettingsFileIO::SetApplyCollectHandlers(ApplySettings, CollectSettings);
}

} // namespace SettingsApplyCollect
