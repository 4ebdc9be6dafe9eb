// SPDX-License-Identifier: GPL-3.0-or-later
// The serial control on QSerialPort: COM<N> resolution, line settings, open
// failures in plain words, and one receive event per character.
#include "platform/SerialPort.h"

#include <algorithm>

#include <cerrno>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFileInfo>
#include <QSerialPort>

#include "platform/Failure.h"
#include "platform/Globals.h"
#include "platform/LinkChain.h"

namespace {

constexpr int HighestPortNumber = 255;

// stat follows links, so a link that ends at a character device passes, while a missing name or a
// regular file gives false.
bool IsCharacterDevice(const QString &device)
{
    struct stat info {};
    return ::stat(QFile::encodeName(device).constData(), &info) == 0 && S_ISCHR(info.st_mode);
}

// Only EACCES counts: a missing device also fails access but gives false here, so that it isn't
// explained as a permission problem.
bool ReadPermissionDenied(const QString &device)
{
    return ::access(QFile::encodeName(device).constData(), R_OK) != 0 && errno == EACCES;
}

} // namespace

// An empty folder stands for the current directory; folder "/x" and port 3 give "/x/COM3".
QString ComPortLinkPath(int portNumber, const QString &folder)
{
    const QDir dir(folder.isEmpty() ? QDir::currentPath() : folder);
    return dir.filePath(QStringLiteral("COM%1").arg(portNumber));
}

QString ResolveComPortDevice(int portNumber, const QString &folder)
{
    const QString name = ComPortName(portNumber, folder);
    const QFileInfo link(name);
    if (!link.isSymLink())
        return name;
    // The whole chain is followed: a COM3 link to a by-id name that itself links to /dev/ttyUSB0
    // gives /dev/ttyUSB0. The result is empty when the end does not exist.
    const QString target = link.canonicalFilePath();
    // A dangling link: its own target, so the failure to open names it.
    return target.isEmpty() ? link.symLinkTarget() : target;
}

// lstat looks at the link itself and stat at what it leads to. Only a missing end (ENOENT) counts;
// a link loop or a folder that may not be searched gives false.
bool ComPortLinkPointsNowhere(int portNumber, const QString &folder)
{
    if (portNumber < 1)
        return false;
    const QByteArray link = QFile::encodeName(ComPortLinkPath(portNumber, folder));
    struct stat info {};
    if (::lstat(link.constData(), &info) != 0 || !S_ISLNK(info.st_mode))
        return false;
    return ::stat(link.constData(), &info) != 0 && errno == ENOENT;
}

SerialPort::SerialPort(QObject *parent) : QObject(parent), port_(new QSerialPort(this))
{
    connect(port_, &QSerialPort::readyRead, this, &SerialPort::ReadFromDevice);
    connect(port_, &QSerialPort::errorOccurred, this, [this](QSerialPort::SerialPortError error) {
        // A vanished device keeps reporting; the port is closed from the event
        // loop rather than inside the notifier that reported it.
        const bool fatal = error == QSerialPort::ResourceError || error == QSerialPort::ReadError;
        // Errors raised while open() is still failing are left to Open, which reports them itself.
        // failing_ keeps a device that reports repeatedly from queueing more than one closing.
        if (!fatal || !port_->isOpen() || failing_)
            return;
        failing_ = true;
        // Copied now, because the port's error text may have changed by the time the queued call
        // runs.
        const QString reason = port_->errorString();
        QMetaObject::invokeMethod(
            this, [this, reason] { FailWhileOpen(reason); }, Qt::QueuedConnection);
    });
}

SerialPort::~SerialPort()
{
    Close();
}

void SerialPort::SetDeviceFolder(const QString &folder)
{
    folder_ = folder;
}

// Accepts 1 to 255. While the port is open only its present number is accepted, so portNumber_
// keeps matching the open device.
void SerialPort::SetPortNumber(int portNumber)
{
    if (portNumber < 1 || portNumber > HighestPortNumber)
        throw Failure(QStringLiteral("Invalid port number %1").arg(portNumber));
    if (portNumber != portNumber_ && port_->isOpen())
        throw Failure(QStringLiteral("Port already open"));
    portNumber_ = portNumber;
}

int SerialPort::PortNumber() const
{
    return portNumber_;
}

// The fallback is looked up at each call, so a changed project path counts from the next use on.
QString SerialPort::DeviceFolder() const
{
    return folder_.isEmpty() ? Globals::ProjectPath : folder_;
}

QString SerialPort::DeviceName() const
{
    return ResolveComPortDevice(portNumber_, DeviceFolder());
}

QString SerialPort::OpenFailure(const QString &device, const QString &reason) const
{
    return QStringLiteral("Cannot open serial port COM%1 (%2): %3").arg(portNumber_).arg(device, reason);
}

// Does nothing when already open. The checks run from the most specific cause to the most general,
// so that each failure gets its own wording; on any Failure the port stays closed.
void SerialPort::Open()
{
    if (port_->isOpen())
        return;
    const QString device = DeviceName();
    // Must come before the exists test, which is also false for a dangling link and would hide the
    // advice to plug the device in.
    if (ComPortLinkPointsNowhere(portNumber_, DeviceFolder()))
        throw Failure(OpenFailure(device, QStringLiteral("not connected. Plug the thermometer in, or choose "
                                                         "its device in PROGRAM PARAMETERS.")));
    if (!QFileInfo::exists(device))
        throw Failure(OpenFailure(device, QStringLiteral("the device does not exist.")));
    if (ReadPermissionDenied(device))
        throw Failure(OpenFailure(
            device, QStringLiteral("permission denied. Serial devices belong to the dialout group: add your "
                                   "user to it (sudo usermod -aG dialout $USER) and log in again.")));
    if (!IsCharacterDevice(device))
        throw Failure(OpenFailure(device, QStringLiteral("it is not a serial device.")));

    port_->setPortName(device);
    port_->setBaudRate(QSerialPort::Baud4800);
    port_->setDataBits(QSerialPort::Data8);
    port_->setParity(QSerialPort::NoParity);
    port_->setStopBits(QSerialPort::OneStop);
    port_->setFlowControl(QSerialPort::NoFlowControl);
    // Clears an earlier attempt's error, so that the switch below judges this one.
    port_->clearError();
    DropReceived();
    failing_ = false;

    if (!port_->open(QIODevice::ReadOnly)) {
        const QString system = port_->errorString();
        QString reason;
        switch (port_->error()) {
        case QSerialPort::DeviceNotFoundError:
            reason = QStringLiteral("the device does not exist (%1).").arg(system);
            break;
        case QSerialPort::PermissionError:
            // Read permission was there, so another program holds the port.
            reason = QStringLiteral("the device is busy: another program is using it (%1).").arg(system);
            break;
        default:
            reason = system + QLatin1Char('.');
            break;
        }
        port_->clearError();
        throw Failure(OpenFailure(device, reason));
    }
    // Kept for FailWhileOpen: once the device has vanished, resolving the link again could give
    // another name.
    openDevice_ = device;
    openName_ = ComPortName(portNumber_, DeviceFolder());
    // Whatever the device held from before this run is not part of it.
    port_->clear(QSerialPort::Input);
}

// Clearing failing_ also cancels a failure report still in the queue, since FailWhileOpen returns
// when it is not set.
void SerialPort::Close()
{
    if (port_->isOpen())
        port_->close();
    DropReceived();
    failing_ = false;
}

// Asks the system directly whether the device is gone, without waiting (timeout 0). True means a
// failure is queued, by this call or earlier; the port is still open until the event loop runs it.
bool SerialPort::CheckDevice()
{
    if (!port_->isOpen())
        return false;
    if (failing_)
        return true;
    pollfd device{static_cast<int>(port_->handle()), POLLIN, 0};
    // Hang-up and error flags are reported though only POLLIN was asked for. POLLIN alone means
    // data is waiting, which is no failure.
    if (::poll(&device, 1, 0) < 0 || (device.revents & (POLLHUP | POLLERR | POLLNVAL)) == 0)
        return false;
    failing_ = true;
    QMetaObject::invokeMethod(
        this, [this] { FailWhileOpen(QStringLiteral("the device hung up")); }, Qt::QueuedConnection);
    return true;
}

bool SerialPort::IsOpen() const
{
    return port_->isOpen();
}

void SerialPort::DiscardBuffers()
{
    if (port_->isOpen()) {
        port_->clear(QSerialPort::Input);
        port_->readAll();
    }
    DropReceived();
}

// Also zeroes dropped_, so a count of lost bytes must be taken with TakeDroppedBytes before Close,
// Open or DiscardBuffers.
void SerialPort::DropReceived()
{
    dropped_ = 0;
    received_.clear();
    head_ = 0;
    unannounced_ = false;
}

// Takes one held byte, fetching more from the port only when none is left; false leaves c
// untouched.
bool SerialPort::Input(QChar &c)
{
    if (head_ == received_.size()) {
        Absorb();
        if (head_ == received_.size())
            return false;
    }
    // The cast to uchar keeps bytes above 127 positive: 0xE9 becomes U+00E9.
    c = QChar(static_cast<uchar>(received_.at(head_++)));
    ++inputCount_;
    return true;
}

int SerialPort::InBufferCount() const
{
    const qint64 waiting = port_->isOpen() ? port_->bytesAvailable() : 0;
    // With 10 bytes in received_, head_ at 4 and 3 waiting in the port, the count is 9.
    return static_cast<int>(static_cast<qint64>(received_.size() - head_) + waiting);
}

void SerialPort::ReadFromDevice()
{
    Absorb();
    ScheduleDelivery();
}

// Moves everything the port has into received_, whose unread part starts at head_. The port is
// emptied even when there is no room.
void SerialPort::Absorb()
{
    if (!port_->isOpen())
        return;
    QByteArray bytes = port_->readAll();
    const qsizetype held = received_.size() - head_;
    const qsizetype room = std::max<qsizetype>(0, static_cast<qsizetype>(MaxHeldBytes) - held);
    // The newest bytes are the ones lost: with room for 3 and 5 arriving, the first 3 are kept and
    // dropped_ grows by 2.
    if (bytes.size() > room) {
        dropped_ += bytes.size() - room;
        bytes.truncate(room);
    }
    if (bytes.isEmpty())
        return;
    if (head_ == received_.size()) {
        received_ = std::move(bytes);
    } else {
        // What a handler left unread stays in front of what comes now.
        received_.remove(0, head_);
        // With 10 bytes held, head_ at 4 and 2 arriving, the 6 unread ones move to the front and
        // received_ ends with 8.
        received_ += bytes;
    }
    head_ = 0;
    unannounced_ = true;
}

qint64 SerialPort::TakeDroppedBytes()
{
    const qint64 dropped = dropped_;
    dropped_ = 0;
    return dropped;
}

void SerialPort::ScheduleDelivery()
{
    // Handlers run from the event loop, never inside the port's own read
    // notification: they may close the port or open a message box there.
    if (deliveryScheduled_ || delivering_ || !unannounced_)
        return;
    deliveryScheduled_ = true;
    QMetaObject::invokeMethod(this, &SerialPort::Deliver, Qt::QueuedConnection);
}

// Announces again bytes a handler left unread, which otherwise wait for the next arrival. Called
// from within a handler, it only sets the flag, and the running loop in Deliver emits once more.
void SerialPort::DeliverHeld()
{
    if (head_ < received_.size())
        unannounced_ = true;
    Deliver();
}

// Emits OnComm once for each batch absorbed, not once for each byte, so a handler should call
// Input until it returns false. delivering_ keeps handlers from being nested, and a handler that
// closes the port ends the loop.
void SerialPort::Deliver()
{
    deliveryScheduled_ = false;
    if (delivering_)
        return;
    delivering_ = true;
    // Characters that arrive while a handler is inside a nested event loop
    // are picked up here after it returns, so none waits for a later arrival.
    while (port_->isOpen()) {
        if (!unannounced_) {
            Absorb();
            if (!unannounced_)
                break;
        }
        // Cleared before the signal, so that bytes absorbed while the handler runs set it again
        // and cause another round.
        unannounced_ = false;
        // A handler may have taken them already, through Input.
        if (head_ < received_.size())
            emit OnComm();
    }
    delivering_ = false;
}

void SerialPort::FailWhileOpen(const QString &reason)
{
    if (!failing_)
        return;
    // Closed before the signal, so that a handler finds the port closed and may open it again; the
    // copy keeps the failed device's name even then.
    const QString device = openDevice_;
    Close();
    emit DeviceError(device, reason);
}
