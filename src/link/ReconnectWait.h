// SPDX-License-Identifier: GPL-3.0-or-later
// Waiting for a lost thermometer device to come back, and opening it again.
#pragma once

#include <QFileSystemWatcher>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

class SerialPort;

// The name the open port's device goes by once it has gone, as the user's
// links name it: the first name along the links the port was opened
// through that no longer exists.
QString LostDeviceName(const SerialPort &port);

// After the open port has lost its device, the name it is waited for is the
// first name along the port's links that has gone (the COM<N> link itself, a
// by-id link it points to, or the device). The folders of those names are
// watched, and looked at about once a second besides, since a watched folder
// may itself vanish and come back (a by-id folder with its last device);
// once every name is there again the port is opened, and a port that will
// not open yet (a device whose permissions are still being set) is tried
// again at the next look. Nothing runs between looks.
class ReconnectWait : public QObject {
    Q_OBJECT
public:
    explicit ReconnectWait(SerialPort &port, QObject *parent = nullptr);

    // Starts waiting for the port's device; the port is closed.
    void Begin();
    // Stops waiting (STOP, or the port is open again).
    void End();
    bool Waiting() const { return waiting_; }
    // The name waited for, as the user's links name it.
    const QString &AwaitedName() const { return awaited_; }
    // Looks taken since the program started: each one reads a few names.
    qint64 Looks() const { return looks_; }

    // The regular look's period, and how long a burst of changes in a
    // watched folder is gathered into one look.
    static constexpr int LookIntervalMs = 1000;
    static constexpr int ChangeGatheringMs = 100;
    // Another period for the regular look (a test that leaves the device's
    // return to the folder watcher alone makes it long); it counts from now.
    void SetLookIntervalMs(int ms);

signals:
    // The port is open on the device again.
    void Reconnected();

private:
    void Look();
    void WatchFolders(const QStringList &chain);

    SerialPort &port_;
    QFileSystemWatcher watcher_;
    QTimer regularLook_;
    QTimer changeLook_;
    // Where the port's chain of names starts: the name it was opened through.
    QString start_;
    QString awaited_;
    bool waiting_ = false;
    qint64 looks_ = 0;
};
