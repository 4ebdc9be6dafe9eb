// SPDX-License-Identifier: GPL-3.0-or-later
// The settings entries one test or benchmark works with, and the entries as they were afterwards.
#pragma once

#include <array>
#include <initializer_list>

#include <QString>

#include "settings/SettingsEntries.h"

class SettingsScope {
public:
    struct EntryText {
        SettingsEntry entry;
        const char *text;
    };

    // Every entry empty (as without a Settings.dat) except those given.
    SettingsScope(std::initializer_list<EntryText> entries = {}) : saved_(ProgramSettings)
    {
        ProgramSettings.fill(QString());
        for (const EntryText &e : entries)
            Settings::SetText(e.entry, QString::fromLatin1(e.text));
    }
    // All 23 entries in file order, as a whole Settings.dat would give them.
    explicit SettingsScope(const std::array<const char *, SettingsEntryCount> &file) : saved_(ProgramSettings)
    {
        for (size_t i = 0; i < file.size(); ++i)
            ProgramSettings[i] = QString::fromLatin1(file[i]);
    }
    ~SettingsScope() { ProgramSettings = saved_; }

    SettingsScope(const SettingsScope &) = delete;
    SettingsScope &operator=(const SettingsScope &) = delete;

private:
    std::array<QString, SettingsEntryCount> saved_;
};
