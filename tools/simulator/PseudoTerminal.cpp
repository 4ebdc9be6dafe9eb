// SPDX-License-Identifier: GPL-3.0-or-later
// The simulator's pseudo-terminal on openpty().
#include "simulator/PseudoTerminal.h"

#include <cerrno>
#include <cstring>
#include <optional>
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <stdexcept>
#include <string>
#include <utility>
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

// Where the symbolic link at where leads, or nothing when it cannot be read.
std::optional<QByteArray> LinkTarget(const QByteArray &where)
{
    char target[4096];
    const ssize_t length = readlink(where.constData(), target, sizeof target);
    if (length < 0 || static_cast<size_t>(length) == sizeof target)
        return std::nullopt;
    return QByteArray(target, static_cast<qsizetype>(length));
}

// A link to a pseudo-terminal device leads nowhere when the device is gone,
// and elsewhere when the device came after the link: the link was made for
// an earlier pseudo-terminal with that number, so its simulator stopped
// without its clean-up. A dangling link elsewhere may be an unplugged
// thermometer's and is kept.
bool IsStale(const struct stat &link, const QByteArray &target)
{
    if (!target.startsWith("/dev/pts/"))
        return false;
    struct stat device {};
    if (stat(target.constData(), &device) != 0)
        return errno == ENOENT;
    const timespec made = link.st_mtim;
    const timespec created = device.st_ctim;
    return created.tv_sec != made.tv_sec ? created.tv_sec > made.tv_sec : created.tv_nsec > made.tv_nsec;
}

} // namespace

LinkTaken::LinkTaken(const QString &path, const QString &target)
    : std::runtime_error(
          (path + " already links to " + target + ", which this simulator did not make; not replacing it")
              .toStdString())
{
}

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
    try {
        RemoveLink();
    } catch (const std::runtime_error &) {
        // Leaving anyway; a caller that wants to tell removes the link first.
    }
    if (master_ >= 0)
        ::close(master_);
}

QString PseudoTerminal::LinkAs(const QString &path, ExistingLink existing)
{
    RemoveLink();
    const QByteArray where = QFile::encodeName(path);
    std::optional<QByteArray> previous;
    bool putBack = false;
    struct stat found {};
    if (lstat(where.constData(), &found) == 0) {
        if (!S_ISLNK(found.st_mode))
            throw std::runtime_error(path.toStdString() + " exists and is not a symbolic link; not replacing it");
        previous = LinkTarget(where);
        if (!previous)
            throw SystemError("cannot read the link " + path.toStdString());
        const bool stale = IsStale(found, *previous);
        if (!stale && existing == ExistingLink::Keep)
            throw LinkTaken(path, QFile::decodeName(*previous));
        if (unlink(where.constData()) != 0)
            throw SystemError("cannot replace " + path.toStdString());
        putBack = !stale;
    }
    if (symlink(QFile::encodeName(device_).constData(), where.constData()) != 0) {
        const auto error = SystemError("cannot link " + path.toStdString() + " to " + device_.toStdString());
        // The link replaced is not lost for a failure here.
        if (putBack && symlink(previous->constData(), where.constData()) != 0)
            throw SystemError("cannot link " + path.toStdString() + " to " + device_.toStdString() +
                              " nor put back its link to " + previous->toStdString());
        throw error;
    }
    link_ = path;
    replaced_ = putBack ? QFile::decodeName(*previous) : QString();
    return previous ? QFile::decodeName(*previous) : QString();
}

void PseudoTerminal::RemoveLink()
{
    if (link_.isEmpty())
        return;
    const QByteArray where = QFile::encodeName(link_);
    // Someone else's link by now (or none): not ours to take away.
    const std::optional<QByteArray> target = LinkTarget(where);
    const QString replaced = std::exchange(replaced_, QString());
    link_.clear();
    if (!target || QFile::decodeName(*target) != device_ || unlink(where.constData()) != 0)
        return;
    if (!replaced.isEmpty() && symlink(QFile::encodeName(replaced).constData(), where.constData()) != 0)
        throw SystemError("cannot put back the link " + where.toStdString() + " to " + replaced.toStdString());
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
