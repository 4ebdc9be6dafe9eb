// SPDX-License-Identifier: GPL-3.0-or-later
// A pseudo-terminal that stands in for the thermometer's serial line: the
// program opens its device (or a COM<N> link to it) like a serial port.
//
// Whether a program listens: this side keeps only the master open. While no
// process has the device (the slave) open, the kernel reports POLLHUP on the
// master; a program opening the device clears it and closing it sets it
// again. Nothing is written while no program listens, so nothing sent into
// an unopened port is queued for a later open.
#pragma once

#include <QByteArray>
#include <QString>

namespace simulator {

class PseudoTerminal {
public:
    // Creates the pair in raw mode at 4800 baud; a failure is a std::runtime_error.
    PseudoTerminal();
    // Removes the link and closes the master (a program still reading sees
    // the device fail).
    ~PseudoTerminal();
    PseudoTerminal(const PseudoTerminal &) = delete;
    PseudoTerminal &operator=(const PseudoTerminal &) = delete;

    // The device a program opens, e.g. /dev/pts/3.
    const QString &DeviceName() const { return device_; }
    int MasterFd() const { return master_; }

    // Makes path a symbolic link to the device. An earlier symlink there is
    // replaced; anything else there is left alone and is a std::runtime_error.
    void LinkAs(const QString &path);
    // Removes the link if it still points to this device.
    void RemoveLink();
    const QString &LinkPath() const { return link_; }

    // A program has the device open.
    bool HasListener() const;
    // Wait (in short polls) until a program has opened or closed the device;
    // false when the time ran out first.
    bool WaitForListener(int timeoutMs) const;
    bool WaitForNoListener(int timeoutMs) const;

    // Writes as much as the line takes now, without waiting: the count
    // written, or -1 when no program listens (nothing is written then).
    qsizetype WriteSome(const QByteArray &bytes);
    // Writes all bytes while a program listens, waiting up to timeoutMs for
    // room. False when the listener went away or the time ran out; what was
    // not written then is dropped.
    bool Write(const QByteArray &bytes, int timeoutMs = 5000);

private:
    int master_ = -1;
    QString device_;
    QString link_;
};

} // namespace simulator
