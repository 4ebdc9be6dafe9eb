// SPDX-License-Identifier: GPL-3.0-or-later
// Settings.dat: the 23 entries the program remembers between runs.
#pragma once

#include <functional>
#include <vector>

#include <QByteArray>
#include <QIODevice>
#include <QString>

#include "settings/DamagedEntries.h"
#include "settings/SettingsEntries.h"

// The file in the working folder that holds the entries.
inline const QString SettingsFileName = QStringLiteral("Settings.dat");

namespace SettingsFileIO {

// The longest entry read: a damaged file may hold one huge line, and no entry
// of the program comes near this. A longer line gives its first
// MaxEntryLength bytes; the rest of it is passed over, and the next line
// holds the next entry.
constexpr qsizetype MaxEntryLength = 64 * 1024;

// Reads ProjectPath/Settings.dat into ProgramSettings, gives each damaged
// number its shipped value, then applies them. A missing or unreadable file
// ends it silently; what was read stays.
void LoadSettings();
// The numeric entries the last load found damaged, until a save has replaced
// the file that held them.
const std::vector<DamagedEntry> &DamagedAtLoad();
// Collects the entries from the program, then writes ProjectPath/Settings.dat.
// A file that held damaged entries is first kept beside it as
// DamagedEntries::KeptFileName; when it cannot be kept, it is not replaced.
// Returns false when the file could not be written (the old file survives).
bool SaveSettings();

// The file operations alone, on any path. Reading a name that is not a
// regular file (a FIFO, a device, a folder, a socket) fails as a missing
// file does.
bool ReadSettingsFile(const QString &path);
bool WriteSettingsFile(const QString &path);
// The entries from the lines of an open file, as the load reads them, and
// the bytes a save writes (23 lines, CR LF, no line break inside an entry).
void ReadSettingsEntries(QIODevice &file);
QByteArray SettingsFileBytes();

// The program's windows install these so that LoadSettings applies the
// entries and SaveSettings refreshes them first.
void SetApplyCollectHandlers(std::function<void()> apply, std::function<void()> collect);

} // namespace SettingsFileIO
