// SPDX-License-Identifier: GPL-3.0-or-later
// The settings the program is shipped with, as its installed Settings.dat holds them.
#pragma once

#include <array>

#include <QString>

#include "settings/SettingsEntries.h"

// The 23 entries of the Settings.dat a new working folder is given, compiled
// into the program: what a run uses when the user's file cannot be read.
const std::array<QString, SettingsEntryCount> &ShippedSettings();

// The shipped text of one entry.
const QString &ShippedValue(SettingsEntry entry);
