// SPDX-License-Identifier: GPL-3.0-or-later
// Finding the desktop's system-information program for the about box.
#include "ui/SystemInfoTool.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include "platform/Desktop.h"
#include "platform/MsgBox.h"

namespace SystemInfoTool {

namespace {

// The value buffer holds 1024 characters, the last for the terminator.
constexpr int ValueBufferSize = 1024;
// A desktop entry is a few kilobytes; anything far larger is not one.
constexpr qint64 MaxEntrySize = 1024 * 1024;

// Resolves the backslash escapes of a desktop entry value in one pass from left to right. Each
// escape consumes two characters, so a double backslash followed by n gives one backslash and the
// letter n, not a line break.
QString Unescape(const QString &raw)
{
    QString out;
    out.reserve(raw.size());
    for (qsizetype i = 0; i < raw.size(); ++i) {
        const QChar c = raw.at(i);
        // A backslash at the very end has no partner and is kept as it is; the test also keeps the
        // ++i below inside the text.
        if (c != QLatin1Char('\\') || i + 1 == raw.size()) {
            out += c;
            continue;
        }
        const QChar next = raw.at(++i);
        switch (next.unicode()) {
        case 's':
            out += QLatin1Char(' ');
            break;
        case 'n':
            out += QLatin1Char('\n');
            break;
        case 't':
            out += QLatin1Char('\t');
            break;
        case 'r':
            out += QLatin1Char('\r');
            break;
        case '\\':
            out += QLatin1Char('\\');
            break;
        // An unknown escape keeps both characters, so a later reader such as CommandWord still
        // sees its own backslash quoting.
        default:
            out += c;
            out += next;
            break;
        }
    }
    return out;
}

// Turns a key name into a path relative to an applications folder: "\kde\tool" becomes
// "kde/tool.desktop", while "tool.desktop" stays as it is.
QString EntryFileName(const QString &keyName)
{
    QString name = keyName;
    name.replace(QLatin1Char('\\'), QLatin1Char('/'));
    while (name.startsWith(QLatin1Char('/')))
        name.remove(0, 1);
    if (!name.endsWith(QLatin1String(".desktop")))
        name += QLatin1String(".desktop");
    return name;
}

// Reads a colon-separated folder list from the environment, keeping its order because the first
// folder holding an entry wins. The fallback applies when the variable is unset or empty, and also
// when it holds nothing but relative paths.
QStringList DataFolders(const QByteArray &variable, const QString &fallback)
{
    QStringList folders;
    const QString value = QString::fromLocal8Bit(qgetenv(variable.constData()));
    for (const QString &folder : value.split(QLatin1Char(':'), Qt::SkipEmptyParts)) {
        // Relative entries are not part of the search, by the XDG rules.
        if (QDir::isAbsolutePath(folder))
            folders << folder;
    }
    if (folders.isEmpty())
        folders = fallback.split(QLatin1Char(':'), Qt::SkipEmptyParts);
    return folders;
}

// The program a desktop entry announces, when it is the candidate itself.
QString ProgramOfEntry(const Candidate &candidate, const QString &entry, const QStringList &searchPath)
{
    QString command;
    // Exec is consulted only when TryExec can't be read. A TryExec that is present but empty ends
    // in the empty result below.
    if (!GetKeyValue(MachineRoot, entry, QStringLiteral("TryExec"), command)) {
        QString exec;
        if (!GetKeyValue(MachineRoot, entry, QStringLiteral("Exec"), exec))
            return QString();
        command = CommandWord(exec);
    }
    // Only the file name is compared, so "/usr/bin/hardinfo" matches the candidate hardinfo, while
    // an Exec line starting with a wrapper such as "env hardinfo" is rejected because its first
    // word is env.
    if (command.isEmpty() || QFileInfo(command).fileName() != candidate.program)
        return QString();
    // An absolute command is checked where it points and ignores searchPath; a bare name is looked
    // up below, which gives the empty text when nothing is found.
    if (QDir::isAbsolutePath(command)) {
        const QFileInfo file(command);
        return file.isFile() && file.isExecutable() ? command : QString();
    }
    return QStandardPaths::findExecutable(command, searchPath);
}

} // namespace

// With XDG_DATA_DIRS unset, the machine root gives /usr/local/share/applications and then
// /usr/share/applications. The folders are not checked for existence; GetKeyValue simply finds no
// file in a missing one.
QStringList RootFolders(uint32_t root)
{
    QStringList bases;
    if (root == MachineRoot) {
        bases = DataFolders("XDG_DATA_DIRS", QStringLiteral("/usr/local/share:/usr/share"));
    } else if (root == UserRoot) {
        const QString home = QDir::homePath();
        bases = DataFolders("XDG_DATA_HOME", home + QStringLiteral("/.local/share"));
    }
    QStringList folders;
    for (const QString &base : bases)
        folders << QDir::cleanPath(base + QStringLiteral("/applications"));
    return folders;
}

// Scans line by line and stops at the first match, so a repeated field gives its first value.
// value is left untouched when the result is false.
bool DesktopEntryField(const QByteArray &text, const QString &field, QString &value)
{
    bool inMainGroup = false;
    for (QByteArray line : text.split('\n')) {
        if (line.endsWith('\r'))
            line.chop(1);
        const QByteArray trimmed = line.trimmed();
        if (trimmed.isEmpty() || trimmed.startsWith('#'))
            continue;
        if (trimmed.startsWith('[')) {
            // Any other group header switches the flag off again, so an Exec in a "[Desktop Action
            // ...]" group is not taken for the program's own.
            inMainGroup = trimmed == "[Desktop Entry]";
            continue;
        }
        if (!inMainGroup)
            continue;
        // Splits at the first equals sign only: "Exec=tool --mode=full" gives the value "tool
        // --mode=full".
        const qsizetype equals = line.indexOf('=');
        if (equals < 0)
            continue;
        // The whole name must match, so a translated "Name[de]" does not answer a request for
        // "Name".
        if (QString::fromUtf8(line.left(equals).trimmed()) != field)
            continue;
        value = Unescape(QString::fromUtf8(line.mid(equals + 1).trimmed()));
        return true;
    }
    return false;
}

bool GetKeyValue(uint32_t root, const QString &keyName, const QString &valueName, QString &value)
{
    // Open the key.
    const QString fileName = EntryFileName(keyName);
    QFile entry;
    // The first folder with a file that opens decides. If that entry lacks the field, the lookup
    // fails without trying the same name in later folders.
    for (const QString &folder : RootFolders(root)) {
        entry.setFileName(folder + QLatin1Char('/') + fileName);
        if (QFileInfo(entry.fileName()).isFile() && entry.open(QIODevice::ReadOnly))
            break;
    }
    // The size is tested before readAll, so an oversized file is never loaded into memory.
    if (!entry.isOpen() || entry.size() > MaxEntrySize) {
        value.clear();
        return false;
    }
    // Query the value into the buffer.
    QString data;
    const bool found = DesktopEntryField(entry.readAll(), valueName, data);
    entry.close();
    // The length is counted after unescaping but before the cut at a NUL: 1023 characters pass,
    // 1024 fail.
    if (!found || data.size() >= ValueBufferSize) {
        value.clear();
        return false;
    }
    // Cut at the terminator, if the value carries one.
    const qsizetype terminator = data.indexOf(QChar(0));
    if (terminator >= 0)
        data.truncate(terminator);
    value = data;
    return true;
}

// Expects a value already unescaped by GetKeyValue, so only the quoting of the command line is
// left to resolve. An unquoted line is cut at its first space: "hardinfo -r" gives "hardinfo". A
// quoted path keeps its spaces, and whatever follows the closing quote is dropped.
QString CommandWord(const QString &exec)
{
    const QString text = exec.trimmed();
    if (!text.startsWith(QLatin1Char('"')))
        return text.section(QLatin1Char(' '), 0, 0);
    // A quoted word: backslash escapes the next character, the closing quote ends it.
    QString word;
    for (qsizetype i = 1; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('\\') && i + 1 < text.size()) {
            word += text.at(++i);
        } else if (c == QLatin1Char('"')) {
            return word;
        } else {
            word += c;
        }
    }
    return QString(); // no closing quote: not a usable line
}

// The list is built on the first call and lives until the program ends, so the returned reference
// stays valid. Its order is the order of preference in both passes of FindSystemInfoProgram.
const std::vector<Candidate> &Candidates()
{
    static const std::vector<Candidate> candidates = {
        {QStringLiteral("hardinfo"), {QStringLiteral("hardinfo")}},
        {QStringLiteral("hardinfo2"), {QStringLiteral("hardinfo2")}},
        {QStringLiteral("gnome-system-monitor"),
         {QStringLiteral("org.gnome.SystemMonitor"), QStringLiteral("gnome-system-monitor")}},
        {QStringLiteral("plasma-systemmonitor"), {QStringLiteral("org.kde.plasma-systemmonitor")}},
        {QStringLiteral("ksysguard"), {QStringLiteral("org.kde.ksysguard"), QStringLiteral("ksysguard")}},
        {QStringLiteral("mate-system-monitor"), {QStringLiteral("mate-system-monitor")}},
        {QStringLiteral("xfce4-taskmanager"),
         {QStringLiteral("xfce4-taskmanager"), QStringLiteral("org.xfce.taskmanager")}},
        {QStringLiteral("lxtask"), {QStringLiteral("lxtask")}},
        {QStringLiteral("qps"), {QStringLiteral("qps")}},
    };
    return candidates;
}

QString FindSystemInfoProgram(const QStringList &searchPath)
{
    // This pass covers all candidates before any is looked up by bare name, so a later candidate
    // with a usable desktop entry beats an earlier one that is merely on the search path.
    for (const Candidate &candidate : Candidates()) {
        for (const QString &entry : candidate.entries) {
            const QString program = ProgramOfEntry(candidate, entry, searchPath);
            if (!program.isEmpty())
                return program;
        }
    }
    for (const Candidate &candidate : Candidates()) {
        const QString program = QStandardPaths::findExecutable(candidate.program, searchPath);
        if (!program.isEmpty())
            return program;
    }
    return QString();
}

void StartSysInfo()
{
    const QString program = FindSystemInfoProgram();
    // An empty path short-circuits the test, so StartProgram is never called without a program;
    // both failures end in the same message.
    if (program.isEmpty() || !CurrentDesktop().StartProgram(program, QString()))
        MsgBox(QStringLiteral("System Information Is Unavailable At This Time"), MsgStyle::OKOnly);
}

} // namespace SystemInfoTool
