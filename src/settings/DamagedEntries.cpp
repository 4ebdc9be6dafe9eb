// SPDX-License-Identifier: GPL-3.0-or-later
// Numbers in Settings.dat that no setting can be: found at load, replaced by
// the shipped values, and told to the user.
#include "settings/DamagedEntries.h"

#include <algorithm>
#include <iterator>

#include <QStringList>

#include "platform/Failure.h"
#include "platform/NumberRules.h"
#include "settings/ShippedSettings.h"

namespace DamagedEntries {

namespace {

// The numeric entries, with the meaning the message gives each.
struct NumericEntry {
    SettingsEntry entry;
    const char *meaning;
};

constexpr NumericEntry NumericEntries[] = {
    {SettingsEntry::ChartYMax, "Y AXIS MAXIMUM"},       {SettingsEntry::ChartYMin, "Y AXIS MINIMUM"},
    {SettingsEntry::ChartXMax, "X AXIS MAXIMUM"},       {SettingsEntry::ChartXMin, "X AXIS MINIMUM"},
    {SettingsEntry::BarMax, "TEMPERATURE BAR MAXIMUM"}, {SettingsEntry::BarMin, "TEMPERATURE BAR MINIMUM"},
    {SettingsEntry::HighAlarm, "HIGH ALARM LIMIT"},     {SettingsEntry::LowAlarm, "LOW ALARM LIMIT"},
    {SettingsEntry::TimeUnits, "TIME UNITS"},           {SettingsEntry::SerialPort, "SERIAL PORT NUMBER"},
};

const NumericEntry *Find(SettingsEntry entry)
{
    const auto *found = std::find_if(std::begin(NumericEntries), std::end(NumericEntries),
                                     [entry](const NumericEntry &e) { return e.entry == entry; });
    return found == std::end(NumericEntries) ? nullptr : found;
}

// What a number writer puts down for a value that is no number: "nan",
// "-nan(ind)", "inf", "+Infinity", after the blanks a leading value skips.
bool SpellsNoNumber(QStringView text)
{
    qsizetype i = 0;
    while (i < text.size() && (text[i] == u' ' || text[i] == u'\t' || text[i] == u'\n'))
        ++i;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-'))
        ++i;
    const QStringView rest = text.sliced(i);
    return rest.startsWith(u"inf", Qt::CaseInsensitive) || rest.startsWith(u"nan", Qt::CaseInsensitive);
}

// A damaged text may be a whole line of garbage; the box shows its start.
QString Shown(const QString &held)
{
    constexpr qsizetype ShownLength = 24;
    QString shown = held.left(ShownLength);
    for (QChar &c : shown) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            c = u'?';
    }
    return held.size() > ShownLength ? shown + QStringLiteral("...") : shown;
}

} // namespace

bool HoldsNumber(SettingsEntry entry)
{
    return Find(entry) != nullptr;
}

bool IsDamagedNumber(QStringView text)
{
    if (SpellsNoNumber(text))
        return true;
    try {
        return !NumberRules::IsChartValue(NumberRules::LeadingValue(text));
    } catch (const Failure &) {
        return true; // beyond the range of a double
    }
}

std::vector<DamagedEntry> Repair()
{
    std::vector<DamagedEntry> damaged;
    for (const NumericEntry &numeric : NumericEntries) {
        const QString &text = Settings::Text(numeric.entry);
        if (!IsDamagedNumber(text))
            continue;
        damaged.push_back({numeric.entry, text});
        Settings::SetText(numeric.entry, ShippedValue(numeric.entry));
    }
    return damaged;
}

QString MessageTitle()
{
    return QStringLiteral("WARNING - SETTINGS.DAT DAMAGED");
}

QString MessageText(const std::vector<DamagedEntry> &damaged)
{
    QStringList lines;
    for (const DamagedEntry &d : damaged) {
        const int index = static_cast<int>(d.entry);
        const NumericEntry *numeric = Find(d.entry);
        lines << QStringLiteral("SETTINGS.DAT LINE %1 (%2) HELD \"%3\" - %4 IS USED INSTEAD.")
                     .arg(index + 1)
                     .arg(QLatin1String(numeric ? numeric->meaning : ""), Shown(d.held), ShippedValue(d.entry));
    }
    lines << QString()
          << QStringLiteral("YOUR FILE IS KEPT AS ") + KeptFileName +
                 QStringLiteral(" WHEN THE PROGRAM SAVES ITS SETTINGS AT THE END.");
    return lines.join(QStringLiteral("\r\n"));
}

} // namespace DamagedEntries
