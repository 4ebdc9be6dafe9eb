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

// The message of a Settings.dat that is there but cannot be read.
inline const QString SettingsNotReadTitle = QStringLiteral("SETTINGS NOT READ");
QString SettingsNotReadText(const QString &reason);

// Reads ProjectPath/Settings.dat into ProgramSettings, gives each damaged
// number its shipped value, then applies them. A missing file ends it
// silently, every entry left as it was. A file that is there but cannot be
// read (no permission, a read error, not a regular file) is told in a
// message naming it and the reason; the shipped settings are applied
// instead, and the file is left as it is for the rest of the run.
void LoadSettings();
// The numeric entries the last load found damaged, until a save has replaced
// the file that held them.
const std::vector<DamagedEntry> &DamagedAtLoad();
// Collects the entries from the program, then writes ProjectPath/Settings.dat.
// A file that held damaged entries is first kept beside it as
// DamagedEntries::KeptFileName; when it cannot be kept, it is not replaced.
// Returns false when the file could not be written (the old file survives),
// with the reason in error. After a load that could not read the file,
// nothing is collected or written and the result is true.
bool SaveSettings(QString *error = nullptr);

// What reading the file found.
enum class ReadResult {
    Read,
    // Nothing of the name, or a link to nothing: a save makes the file.
    Missing,
    // There, but not readable, or not a regular file (a FIFO, a device, a
    // folder, a socket, which are never waited for).
    Unreadable,
};

// The file operations alone, on any path. A read that fails may have filled
// some entries; reason tells why it failed.
ReadResult ReadSettingsFile(const QString &path, QString *reason = nullptr);
bool WriteSettingsFile(const QString &path, QString *error = nullptr);
// The entries from the lines of an open file, as the load reads them, and
// the bytes a save writes (23 lines, CR LF, no line break inside an entry).
void ReadSettingsEntries(QIODevice &file);
QByteArray SettingsFileBytes();

// The program's windows install these so that LoadSettings applies the
// entries and SaveSettings refreshes them first.
void SetApplyCollectHandlers(std::function<void()> apply, std::function<void()> collect);

} // namespace SettingsFileIO
