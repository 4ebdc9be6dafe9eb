// SPDX-License-Identifier: GPL-3.0-or-later
// Finding the desktop's system-information program for the about box.
//
// The machine-wide store the lookup reads is the desktop's application
// entries: a root handle names a set of folders (the machine root is every
// "applications" folder of XDG_DATA_DIRS, the user root the one of
// XDG_DATA_HOME), a key is a desktop entry file in them (".desktop" may be
// left off; "\" and "/" both separate sub-folders), and a value is a field of
// the entry's [Desktop Entry] group. Every value of this store is text.
#pragma once

#include <cstdint>
#include <vector>

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace SystemInfoTool {

constexpr uint32_t MachineRoot = 0x80000002u;
constexpr uint32_t UserRoot = 0x80000001u;

// The folders a root handle stands for, most important first; an unknown
// handle has none.
QStringList RootFolders(uint32_t root);

// Reads one value. Opening the key fails when no readable entry of that name
// is in the root's folders; querying fails when the group has no such field
// or its value would not fit the 1024-character buffer (1023 characters and
// a terminator). On either failure value is emptied and the result is false.
// A found value is unescaped (\s \n \t \r \\), cut at a terminating NUL if it
// carries one, and returned unchanged otherwise.
bool GetKeyValue(uint32_t root, const QString &keyName, const QString &valueName, QString &value);

// The field of the [Desktop Entry] group in a desktop entry's text, unescaped;
// false when the group or the field is missing.
bool DesktopEntryField(const QByteArray &text, const QString &field, QString &value);

// The program an Exec line runs: its first word, quotes removed.
QString CommandWord(const QString &exec);

// The system-information programs the about box looks for, in order of
// preference, with the desktop entries that announce them.
struct Candidate {
    QString program;
    QStringList entries;
};
const std::vector<Candidate> &Candidates();

// The path of the first system-information program found: first through the
// desktop entries of the machine root (their TryExec, else the first word of
// Exec, taken only when it names the candidate itself), then by the programs'
// names on the search path (the process's PATH when searchPath is empty).
// Empty when none is installed.
QString FindSystemInfoProgram(const QStringList &searchPath = QStringList());

// The about box's System Info command: starts the program found, or shows
// "System Information Is Unavailable At This Time" (OK only, the program's
// title) when there is none or it cannot be started.
void StartSysInfo();

} // namespace SystemInfoTool
