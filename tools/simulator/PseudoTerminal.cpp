// SPDX-License-Identifier: GPL-3.0-or-later
// The simulator's pseudo-terminal on openpty().
#include "simulator/PseudoTerminal.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <stdexcept>
#include <string>
#include <sys/stat.h>
#include <termios.h>
#include <time.h>
#include <unistd.h>

#include <QFile>

namespace simulator {

namespace {

std::runtime_error SystemError(const std::string &what)
{
    return std::runtime_error(what + ": " + std::strerror(errno));
}

qint64 NowMs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<qint64>(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

// Polls until wanted(listener) holds or the time runs out.
template <typename Pred> bool WaitFor(const PseudoTerminal &pty, int timeoutMs, Pred wanted)
{
    const qint64 end = NowMs() + timeoutMs;
    for (;;) {
        if (wanted(pty.HasListener()))
            return true;
        if (NowMs() >= end)
            return false;
        usleep(10000);
    }
}

} // namespace

PseudoTerminal::PseudoTerminal()
{
    int slave = -1;
    if (openpty(&master_, &slave, nullptr, nullptr, nullptr) != 0)
        throw SystemError("cannot create a pseudo-terminal");
    char name[128] = {};
    if (ptsname_r(master_, name, sizeof name) != 0) {
        const auto error = SystemError("cannot name the pseudo-terminal");
        ::close(slave);
        ::close(master_);
        throw error;
    }
    device_ = QString::fromLocal8Bit(name);

    termios settings{};
    if (tcgetattr(slave, &settings) == 0) {
        cfmakeraw(&settings);
        cfsetispeed(&settings, B4800);
        cfsetospeed(&settings, B4800);
        tcsetattr(slave, TCSANOW, &settings);
    }
    // Only the master stays open here, so the hang-up state tells whether a
    // program holds the device.
    ::close(slave);
    fcntl(master_, F_SETFL, fcntl(master_, F_GETFL) | O_NONBLOCK);
    fcntl(master_, F_SETFD, FD_CLOEXEC);
}

PseudoTerminal::~PseudoTerminal()
{
    RemoveLink();
    if (master_ >= 0)
        ::close(master_);
}

void PseudoTerminal::LinkAs(const QString &path)
{
    RemoveLink();
    const QByteArray where = QFile::encodeName(path);
    struct stat existing {};
    if (lstat(where.constData(), &existing) == 0) {
        if (!S_ISLNK(existing.st_mode))
            throw std::runtime_error(path.toStdString() + " exists and is not a symbolic link; not replacing it");
        if (unlink(where.constData()) != 0)
            throw SystemError("cannot replace " + path.toStdString());
    }
    if (symlink(QFile::encodeName(device_).constData(), where.constData()) != 0)
        throw SystemError("cannot link " + path.toStdString() + " to " + device_.toStdString());
    link_ = path;
}

void PseudoTerminal::RemoveLink()
{
    if (link_.isEmpty())
        return;
    const QByteArray where = QFile::encodeName(link_);
    char target[512] = {};
    const ssize_t length = readlink(where.constData(), target, sizeof target - 1);
    if (length > 0 && QFile::decodeName(QByteArray(target, static_cast<int>(length))) == device_)
        unlink(where.constData());
    link_.clear();
}

bool PseudoTerminal::HasListener() const
{
    pollfd fd{master_, POLLIN, 0};
    if (poll(&fd, 1, 0) < 0)
        return false;
    return (fd.revents & POLLHUP) == 0;
}

bool PseudoTerminal::WaitForListener(int timeoutMs) const
{
    return WaitFor(*this, timeoutMs, [](bool listening) { return listening; });
}

bool PseudoTerminal::WaitForNoListener(int timeoutMs) const
{
    return WaitFor(*this, timeoutMs, [](bool listening) { return !listening; });
}

qsizetype PseudoTerminal::WriteSome(const QByteArray &bytes)
{
    if (!HasListener())
        return -1;
    // The program never writes, but whatever comes back (an echo while the
    // line is not yet raw) is read away so it cannot fill the line.
    char discard[256];
    while (::read(master_, discard, sizeof discard) > 0) {
    }
    if (bytes.isEmpty())
        return 0;
    const ssize_t written = ::write(master_, bytes.constData(), static_cast<size_t>(bytes.size()));
    if (written < 0)
        return (errno == EAGAIN || errno == EINTR) ? 0 : -1;
    return written;
}

bool PseudoTerminal::Write(const QByteArray &bytes, int timeoutMs)
{
    const qint64 end = NowMs() + timeoutMs;
    qsizetype done = 0;
    while (done < bytes.size()) {
        const qsizetype written = WriteSome(bytes.mid(done));
        if (written < 0)
            return false;
        done += written;
        if (done < bytes.size()) {
            if (NowMs() >= end)
                return false;
            pollfd fd{master_, POLLOUT, 0};
            poll(&fd, 1, 20);
        }
    }
    return true;
}

} // namespace simulator
