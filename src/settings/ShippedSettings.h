// SPDX-License-Identifier: GPL-3.0-or-later
// The entries of the Settings.dat the program comes with.
#pragma once

#include <array>

#include <QString>

#include "settings/SettingsEntries.h"

// The 23 entries of the shipped Settings.dat.
const std::array<QString, SettingsEntryCount> &ShippedSettings();
