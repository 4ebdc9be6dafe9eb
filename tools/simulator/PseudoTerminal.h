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

#include <stdexcept>

#include <QByteArray>
#include <QString>

namespace simulator {

// What LinkAs does with a symbolic link that is already at the path.
enum class ExistingLink {
    Keep,    // refuse (it may lead to a real thermometer)
    Replace, // serve there instead, and put it back when the link goes
};

// LinkAs found a link there that this terminal did not make.
class LinkTaken : public std::runtime_error {
public:
    LinkTaken(const QString &path, const QString &target);
};

class PseudoTerminal {
public:
    // Creates the pair in raw mode at 4800 baud; a failure is a std::runtime_error.
    PseudoTerminal();
    // Removes the link (as RemoveLink, quietly) and closes the master (a
    // program still reading sees the device fail).
    ~PseudoTerminal();
    PseudoTerminal(const PseudoTerminal &) = delete;
    PseudoTerminal &operator=(const PseudoTerminal &) = delete;

    // The device a program opens, e.g. /dev/pts/3.
    const QString &DeviceName() const { return device_; }
    int MasterFd() const { return master_; }

    // Makes path a symbolic link to the device. A link there already is a
    // LinkTaken unless existing is Replace; but a stale one, which a
    // simulator killed without its clean-up leaves (to a /dev/pts device that
    // is gone or newer than the link), is always replaced. Anything else there
    // is left alone and is a std::runtime_error. Returns where a replaced
    // link led, or empty.
    QString LinkAs(const QString &path, ExistingLink existing = ExistingLink::Keep);
    // Takes the link away if it still points to this device, putting back
    // the link it replaced (unless that was stale); a link that cannot be
    // put back is a std::runtime_error.
    void RemoveLink();
    const QString &LinkPath() const { return link_; }
    // Where the replaced link led (to be put back), or empty.
    const QString &ReplacedTarget() const { return replaced_; }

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
    QString replaced_;
};

} // namespace simulator
