// SPDX-License-Identifier: GPL-3.0-or-later
// Numbers in Settings.dat that no setting can be: found at load, replaced by
// the shipped values, and told to the user.
#pragma once

#include <vector>

#include <QString>
#include <QStringView>

#include "settings/SettingsEntries.h"

// A numeric entry the load found damaged, with the text its line held.
struct DamagedEntry {
    SettingsEntry entry;
    QString held;
};

namespace DamagedEntries {

// The name the user's file is kept under, beside Settings.dat, before a save
// replaces a file that held damaged entries.
inline const QString KeptFileName = QStringLiteral("Settings.dat.damaged");

// Whether the entry holds a number (axis ranges, bar range, alarm limits,
// time units, serial port number).
bool HoldsNumber(SettingsEntry entry);

// Whether a numeric entry's text is damage rather than a setting: its number
// lies beyond a double or beyond ChartValueLimit, or it is a NaN or an
// infinity written out ("nan", "-inf", "Infinity"). A text that holds no
// number at all is not damage: it reads as 0, as it always did.
bool IsDamagedNumber(QStringView text);

// Gives every numeric entry of ProgramSettings whose text is damaged its
// shipped text, and returns the damaged entries in file order.
std::vector<DamagedEntry> Repair();

// The box that tells them at start-up: one line each, with its line in the
// file, its meaning, what it held and the value used instead.
QString MessageTitle();
QString MessageText(const std::vector<DamagedEntry> &damaged);

} // namespace DamagedEntries
