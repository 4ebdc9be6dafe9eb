// SPDX-License-Identifier: GPL-3.0-or-later
// The entries of the Settings.dat the program comes with.
#pragma once

#include <array>

#include <QString>

#include "settings/SettingsEntries.h"

// The 23 entries of the shipped Settings.dat, compiled into the program: what
// a run uses when the user's file cannot be read, and what a damaged number
// is replaced with.
const std::array<QString, SettingsEntryCount> &ShippedSettings();

// The shipped text of one entry.
const QString &ShippedValue(SettingsEntry entry);
