// SPDX-License-Identifier: GPL-3.0-or-later
// Settings.dat: the 23 entries the program remembers between runs.
#include "settings/SettingsFileIO.h"

#include <QFile>
#include <QFileInfo>

#include "platform/AtomicFile.h"
#include "platform/Globals.h"
#include "platform/RegularFile.h"

namespace SettingsFileIO {

namespace {
std::function<void()> applyHandler;
std::function<void()> collectHandler;
std::vector<DamagedEntry> damagedAtLoad;

QString SettingsPath()
{
    return ProjectFile(SettingsFileName);
}

// The user's file, as it is just before the save replaces it, copied beside
// it: the damaged texts are then still at hand after the file is repaired.
// A file no longer there has nothing to keep.
bool KeepDamagedFile()
{
    const QString path = SettingsPath();
    if (!QFileInfo::exists(path))
        return true;
    return CopyFileAtomically(path, ProjectFile(DamagedEntries::KeptFileName));
}
} // namespace

void SetApplyCollectHandlers(std::function<void()> apply, std::function<void()> collect)
{
    applyHandler = std::move(apply);
    collectHandler = std::move(collect);
}

bool ReadSettingsFile(const QString &path)
{
    // A FIFO, a device, a folder or a socket of that name is as good as no
    // file: opening or reading one could wait for ever.
    QFile file;
    if (!OpenRegularFile(file, path, QIODevice::ReadOnly))
        return false;
    ReadSettingsEntries(file);
    return true;
}

void ReadSettingsEntries(QIODevice &file)
{
    for (int index = 0; index < SettingsEntryCount && !file.atEnd(); ++index) {
        // readLine's limit leaves room for the closing NUL of its C form: one
        // more lets a line of MaxEntryLength bytes through whole.
        QByteArray line = file.readLine(MaxEntryLength + 1);
        // An over-long line is cut at the limit; the rest of it is passed over
        // so that it does not spill into the following entries.
        if (!line.endsWith('\n')) {
            while (!file.atEnd()) {
                const QByteArray rest = file.readLine(MaxEntryLength + 1);
                // Nothing read is a read error: stop rather than try for ever.
                if (rest.isEmpty() || rest.endsWith('\n'))
                    break;
            }
        }
        if (line.endsWith('\n'))
            line.chop(1);
        if (line.endsWith('\r'))
            line.chop(1);
        ProgramSettings[static_cast<size_t>(index)] = QString::fromLatin1(line);
    }
}

QByteArray SettingsFileBytes()
{
    QByteArray bytes;
    for (const QString &entry : ProgramSettings) {
        QString text = entry;
        text.remove(QLatin1Char('\r')).remove(QLatin1Char('\n'));
        bytes += text.toLatin1();
        bytes += "\r\n";
    }
    return bytes;
}

bool WriteSettingsFile(const QString &path)
{
    // Replaced whole, so that a full disk or a crash never leaves a truncated
    // Settings.dat behind.
    return WriteFileAtomically(path, SettingsFileBytes());
}

void LoadSettings()
{
    damagedAtLoad.clear();
    if (!ReadSettingsFile(SettingsPath()))
        return;
    damagedAtLoad = DamagedEntries::Repair();
    try {
        if (applyHandler)
            applyHandler();
    } catch (...) {
        // Whatever was applied before the failure stays; start-up goes on.
    }
}

bool SaveSettings()
{
    try {
        if (collectHandler)
            collectHandler();
    } catch (...) {
        // The entries collected so far are still worth saving.
    }
    if (!damagedAtLoad.empty() && !KeepDamagedFile())
        return false;
    if (!WriteSettingsFile(SettingsPath()))
        return false;
    damagedAtLoad.clear();
    return true;
}

const std::vector<DamagedEntry> &DamagedAtLoad()
{
    return damagedAtLoad;
}

} // namespace SettingsFileIO
