// SPDX-License-Identifier: GPL-3.0-or-later
// The 23 entries of Settings.dat by name, and the one way each kind is read and written.
#include "settings/SettingsEntries.h"

#include <cmath>

#include "platform/Failure.h"
#include "platform/NumberRules.h"

namespace {

QString &At(SettingsEntry entry)
{
    // Every enumerator lies inside the array; a value cast from elsewhere is
    // a failure like any bad index, never a read out of bounds.
    const int index = static_cast<int>(entry);
    if (index < 0 || index >= SettingsEntryCount)
        throw Failure(QStringLiteral("Subscript out of range"));
    return ProgramSettings[static_cast<size_t>(index)];
}

} // namespace

namespace Settings {

const QString &Text(SettingsEntry entry)
{
    return At(entry);
}

void SetText(SettingsEntry entry, const QString &text)
{
    At(entry) = text;
}

bool Flag(SettingsEntry entry)
{
    return At(entry) == QLatin1String("1");
}

bool FlagByValue(SettingsEntry entry)
{
    return WholeTextNumber(entry) == 1.0;
}

QString FlagText(bool on)
{
    return on ? QStringLiteral("1") : QStringLiteral("0");
}

void SetFlag(SettingsEntry entry, bool on)
{
    At(entry) = FlagText(on);
}

double Number(SettingsEntry entry)
{
    try {
        return NumberRules::LeadingValue(At(entry));
    } catch (const Failure &) {
        return 0.0;
    }
}

double WholeTextNumber(SettingsEntry entry)
{
    return NumberRules::NumericValue(At(entry)).value_or(0.0);
}

double Whole(SettingsEntry entry)
{
    // From 2^53 on every double is whole already; below it the rounding goes
    // through the program's format rule, as a number written with "0" is.
    constexpr double AllWhole = 9007199254740992.0;
    const double value = Number(entry);
    if (std::fabs(value) >= AllWhole)
        return value;
    return NumberRules::TextToDouble(NumberRules::Format(value, QStringLiteral("0")));
}

void SetWhole(SettingsEntry entry, int value)
{
    At(entry) = QString::number(value);
}

} // namespace Settings
