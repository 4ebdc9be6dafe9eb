// SPDX-License-Identifier: GPL-3.0-or-later
// Waiting for a lost thermometer device to come back, and opening it again.
#include "link/ReconnectWait.h"

#include <QFileInfo>

#include "platform/Failure.h"
#include "platform/LinkChain.h"
#include "platform/SerialPort.h"

ReconnectWait::ReconnectWait(SerialPort &port, QObject *parent) : QObject(parent), port_(port)
{
    regularLook_.setInterval(LookIntervalMs);
    changeLook_.setInterval(ChangeGatheringMs);
    changeLook_.setSingleShot(true);
    connect(&regularLook_, &QTimer::timeout, this, &ReconnectWait::Look);
    connect(&changeLook_, &QTimer::timeout, this, &ReconnectWait::Look);
    // A busy folder such as /dev changes often: the changes of a moment
    // bring one look.
    connect(&watcher_, &QFileSystemWatcher::directoryChanged, this, [this] {
        if (waiting_ && !changeLook_.isActive())
            changeLook_.start();
    });
}

QString LostDeviceName(const SerialPort &port)
{
    return AwaitedName(LinkChain(port.OpenedName()));
}

void ReconnectWait::Begin()
{
    // Not the name the port number means now: with its COM<N> link gone it
    // would mean another device.
    start_ = port_.OpenedName();
    awaited_ = LostDeviceName(port_);
    const QStringList chain = LinkChain(start_);
    waiting_ = true;
    WatchFolders(chain);
    regularLook_.start();
}

void ReconnectWait::SetLookIntervalMs(int ms)
{
    // An active timer starts over with the new period.
    regularLook_.setInterval(ms);
}

void ReconnectWait::End()
{
    waiting_ = false;
    regularLook_.stop();
    changeLook_.stop();
    if (!watcher_.directories().isEmpty())
        watcher_.removePaths(watcher_.directories());
}

void ReconnectWait::WatchFolders(const QStringList &chain)
{
    const auto notIn = [](const QStringList &these, const QStringList &those) {
        QStringList left;
        for (const QString &folder : these) {
            if (!those.contains(folder))
                left.append(folder);
        }
        return left;
    };
    const QStringList wanted = FoldersOfChain(chain);
    const QStringList watched = watcher_.directories();
    if (const QStringList gone = notIn(watched, wanted); !gone.isEmpty())
        watcher_.removePaths(gone);
    if (const QStringList added = notIn(wanted, watched); !added.isEmpty())
        watcher_.addPaths(added);
}

void ReconnectWait::Look()
{
    if (!waiting_)
        return;
    ++looks_;
    const QStringList chain = LinkChain(start_);
    // The folders that matter change as names come back.
    WatchFolders(chain);
    if (chain.isEmpty() || !QFileInfo::exists(chain.last()))
        return;
    try {
        port_.Open();
    } catch (const Failure &) {
        // Present but not ready: the next look tries again.
        return;
    }
    End();
    emit Reconnected();
}
