// SPDX-License-Identifier: GPL-3.0-or-later
// Settings.dat: the 23 entries the program remembers between runs.
#include "settings/SettingsFileIO.h"

#include <cerrno>

#include <sys/stat.h>

#include <QFile>

#include "platform/AtomicFile.h"
#include "platform/Globals.h"
#include "platform/MsgBox.h"
#include "platform/RegularFile.h"
#include "settings/ShippedSettings.h"

namespace SettingsFileIO {

namespace {
std::function<void()> applyHandler;
std::function<void()> collectHandler;
std::vector<DamagedEntry> damagedAtLoad;

// Set by a load that found the file but could not read it: the user's
// settings are still in it, so this run must not replace them.
bool fileKept = false;

QString SettingsPath()
{
    return ProjectFile(SettingsFileName);
}

// Nothing at all of the name, or a link that leads to nothing.
bool IsMissing(const QString &path)
{
    struct stat info {};
    return ::stat(QFile::encodeName(path).constData(), &info) != 0 && errno == ENOENT;
}

// The user's file, as it is just before the save replaces it, copied beside
// it: the damaged texts are then still at hand after the file is repaired.
// A file no longer there has nothing to keep.
bool KeepDamagedFile(QString *error)
{
    const QString path = SettingsPath();
    if (IsMissing(path))
        return true;
    return CopyFileAtomically(path, ProjectFile(DamagedEntries::KeptFileName), error);
}
} // namespace

QString SettingsNotReadText(const QString &reason)
{
    return QStringLiteral("THE SETTINGS FILE CANNOT BE READ:\r\n") + reason +
           QStringLiteral("\r\nTHE SHIPPED SETTINGS ARE USED FOR THIS RUN, AND THE FILE IS LEFT AS IT IS.");
}

void SetApplyCollectHandlers(std::function<void()> apply, std::function<void()> collect)
{
    applyHandler = std::move(apply);
    collectHandler = std::move(collect);
}

ReadResult ReadSettingsFile(const QString &path, QString *reason)
{
    // A FIFO, a device, a folder or a socket of that name is refused at once:
    // opening or reading one could wait for ever.
    QFile file;
    if (!OpenRegularFile(file, path, QIODevice::ReadOnly, reason))
        return IsMissing(path) ? ReadResult::Missing : ReadResult::Unreadable;
    ReadSettingsEntries(file);
    if (file.error() != QFileDevice::NoError) {
        if (reason)
            *reason = QStringLiteral("Cannot read %1: %2").arg(path, file.errorString());
        return ReadResult::Unreadable;
    }
    return ReadResult::Read;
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

bool WriteSettingsFile(const QString &path, QString *error)
{
    // Replaced whole, so that a full disk or a crash never leaves a truncated
    // Settings.dat behind.
    return WriteFileAtomically(path, SettingsFileBytes(), error);
}

void LoadSettings()
{
    fileKept = false;
    damagedAtLoad.clear();
    QString reason;
    switch (ReadSettingsFile(SettingsPath(), &reason)) {
    case ReadResult::Missing:
        return;
    case ReadResult::Unreadable:
        // Whatever a failed read gave is not the user's settings as a whole.
        fileKept = true;
        ProgramSettings = ShippedSettings();
        MsgBox(SettingsNotReadText(reason), MsgStyle::OKOnly + MsgStyle::Exclamation, SettingsNotReadTitle);
        break;
    case ReadResult::Read:
        damagedAtLoad = DamagedEntries::Repair();
        break;
    }
    try {
        if (applyHandler)
            applyHandler();
    } catch (...) {
        // Whatever was applied before the failure stays; start-up goes on.
    }
}

bool SaveSettings(QString *error)
{
    if (fileKept)
        return true;
    try {
        if (collectHandler)
            collectHandler();
    } catch (...) {
        // The entries collected so far are still worth saving.
    }
    if (!damagedAtLoad.empty() && !KeepDamagedFile(error))
        return false;
    if (!WriteSettingsFile(SettingsPath(), error))
        return false;
    damagedAtLoad.clear();
    return true;
}

const std::vector<DamagedEntry> &DamagedAtLoad()
{
    return damagedAtLoad;
}

} // namespace SettingsFileIO
