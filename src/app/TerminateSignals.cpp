// SPDX-License-Identifier: GPL-3.0-or-later
// SIGTERM, SIGINT and SIGHUP as an event of the user-interface thread.
#include "app/TerminateSignals.h"

#include <array>
#include <cerrno>
#include <csignal>

#include <QObject>
#include <QPointer>
#include <QSocketNotifier>

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace TerminateSignals {

namespace {

constexpr std::array<int, 3> Signals = {SIGTERM, SIGINT, SIGHUP};

// Read by the signal handler, so a plain volatile int: -1 while not installed.
volatile sig_atomic_t writeEnd = -1;
int readEnd = -1;
std::array<struct sigaction, 3> previousActions{};
QPointer<QSocketNotifier> notifier;
std::function<void()> onSignal;

extern "C" void WriteSignalByte(int signalNumber)
{
    // Only async-signal-safe calls here; errno is the interrupted code's.
    const int savedErrno = errno;
    const int fd = writeEnd;
    if (fd >= 0) {
        const char byte = static_cast<char>(signalNumber);
        // A full pipe already holds a pending request; losing this byte is fine.
        [[maybe_unused]] const ssize_t written = ::write(fd, &byte, 1);
    }
    errno = savedErrno;
}

void Drain()
{
    char buffer[64];
    while (::read(readEnd, buffer, sizeof buffer) > 0) {
    }
}

void CloseFds()
{
    if (writeEnd >= 0)
        ::close(writeEnd);
    if (readEnd >= 0)
        ::close(readEnd);
    writeEnd = -1;
    readEnd = -1;
}

} // namespace

bool Install(QObject *context, std::function<void()> handler)
{
    Uninstall();
    int fds[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, fds) != 0)
        return false;
    readEnd = fds[0];
    writeEnd = fds[1];
    onSignal = std::move(handler);

    notifier = new QSocketNotifier(readEnd, QSocketNotifier::Read, context);
    QObject::connect(notifier, &QSocketNotifier::activated, context, [] {
        Drain();
        if (onSignal) {
            const std::function<void()> handler = onSignal;
            handler();
        }
    });

    struct sigaction action {};
    action.sa_handler = WriteSignalByte;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (size_t i = 0; i < Signals.size(); ++i) {
        if (::sigaction(Signals[i], &action, &previousActions[i]) != 0) {
            for (size_t j = 0; j < i; ++j)
                ::sigaction(Signals[j], &previousActions[j], nullptr);
            delete notifier.data();
            CloseFds();
            onSignal = nullptr;
            return false;
        }
    }
    return true;
}

void Uninstall()
{
    if (readEnd < 0)
        return;
    for (size_t i = 0; i < Signals.size(); ++i)
        ::sigaction(Signals[i], &previousActions[i], nullptr);
    // The notifier may be the one whose signal is being handled right now.
    if (notifier) {
        notifier->setEnabled(false);
        notifier->deleteLater();
    }
    CloseFds();
    onSignal = nullptr;
}

} // namespace TerminateSignals
