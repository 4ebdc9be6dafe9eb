// SPDX-License-Identifier: GPL-3.0-or-later
// The settings entries pushed into the running program at start, and taken
// back from it before every save.
#pragma once

#include <cstdint>

#include <QString>

#include "settings/SettingsEntries.h"

namespace SettingsApplyCollect {

// The serial port entry, converted strictly: a text that is not a number as
// a whole (or one beyond the 16-bit range) is a Failure.
int16_t StrictPortNumber();

// A saved axis never has its maximum equal to its minimum: when the two
// entries hold the same text, the maximum becomes that number plus 100.
void KeepAxisEntriesApart(SettingsEntry maximum, SettingsEntry minimum);

// Applies settings entries to the chart, the menus, the two dialogs' check
// boxes, the time units and the port number, in the program's fixed order;
// a failure stops it at that step (the earlier steps stay). Touching a check
// box of the chart parameters dialog or of the temperature bar settings
// loads that dialog, hidden, as its first use does.
void ApplySettings();
// Refreshes every entry but Unused4, Unused5 and the bar's own (BarMax to
// AlarmIndicators) from the program's state.
void CollectSettings();

// Makes LoadSettings and SaveSettings run the two sequences above.
void InstallSettingsHandlers();

} // namespace SettingsApplyCollect
