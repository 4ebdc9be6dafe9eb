// SPDX-License-Identifier: GPL-3.0-or-later
// The names a serial port is reached through: COM<N>, the links it leads along, the device.
#include "platform/LinkChain.h"

#include "platform/SerialPort.h"

#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// What the link holds, as written; empty when it cannot be read.
QString LinkText(const QString &link)
{
    QByteArray target(4096, '\0');
    const ssize_t length = ::readlink(QFile::encodeName(link).constData(), target.data(), target.size());
    if (length <= 0 || length >= target.size())
        return QString();
    target.truncate(length);
    return QFile::decodeName(target);
}

// A link that exists counts even when it points nowhere.
bool NameExists(const QString &name)
{
    const QFileInfo info(name);
    return info.exists() || info.isSymLink();
}

} // namespace

QString ComPortName(int portNumber, const QString &folder)
{
    if (portNumber < 1)
        return QString();
    const QString name = QDir::cleanPath(QDir::current().absoluteFilePath(ComPortLinkPath(portNumber, folder)));
    if (NameExists(name))
        return name;
    return QStringLiteral("/dev/ttyS%1").arg(portNumber - 1);
}

QStringList LinkChain(const QString &name)
{
    QStringList chain;
    QString next = QDir::cleanPath(QDir::current().absoluteFilePath(name));
    while (!next.isEmpty() && !chain.contains(next)) {
        chain.append(next);
        const QFileInfo info(next);
        if (!info.isSymLink())
            break;
        // The link's own text, not where it finally leads: that is the name
        // the user wrote, and the one that may vanish.
        const QString target = LinkText(next);
        if (target.isEmpty())
            break;
        next = QDir::cleanPath(info.dir().absoluteFilePath(target));
    }
    return chain;
}

QString AwaitedName(const QStringList &chain)
{
    for (const QString &name : chain) {
        if (!NameExists(name))
            return name;
    }
    return chain.isEmpty() ? QString() : chain.last();
}

QStringList FoldersOfChain(const QStringList &chain)
{
    QStringList folders;
    for (const QString &name : chain) {
        QString folder = QFileInfo(name).path();
        while (!QFileInfo(folder).isDir() && folder != QLatin1String("/"))
            folder = QFileInfo(folder).path();
        if (!folders.contains(folder))
            folders.append(folder);
    }
    return folders;
}
