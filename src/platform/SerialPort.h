// SPDX-License-Identifier: GPL-3.0-or-later
// The serial control: a numbered port, opened at the thermometer's line settings,
// that raises one receive event per received character.
#pragma once

#include <deque>

#include <QObject>
#include <QString>

class QSerialPort;

// The device that port number N means: the target of a file or symlink named
// COM<N> in the folder (a symlink is followed to its final target; a link
// whose target is missing gives that target, so opening it names it), else
// /dev/ttyS<N-1>. An empty folder means the current folder; N < 1 gives the
// empty text.
QString ResolveComPortDevice(int portNumber, const QString &folder);

class SerialPort : public QObject {
    Q_OBJECT
public:
    explicit SerialPort(QObject *parent = nullptr);
    ~SerialPort() override;

    // The folder whose COM<N> links name the devices; until set, the working
    // folder (ProjectPath).
    void SetDeviceFolder(const QString &folder);

    // Selects the port; a number the platform rejects (below 1 or above 255)
    // is a Failure. Closes nothing: the caller closes an open port first.
    void SetPortNumber(int portNumber);
    int PortNumber() const;
    // The device the selected port number resolves to now.
    QString DeviceName() const;

    // Opens for reading at 4800 baud, 8 data bits, no parity, 1 stop bit, no
    // handshake, and discards anything the device held from before. Opening
    // an open port does nothing. A port that will not open is a Failure whose
    // message names the port, the device and the reason.
    void Open();
    void Close();
    bool IsOpen() const;

    // Discards whatever the port and this control still hold unread.
    void DiscardBuffers();

    // The next received character as a one-character Latin-1 text, or the
    // empty text when none is waiting.
    QString Input();
    // Characters received and not yet handed out.
    int InBufferCount() const;

signals:
    // Raised once per received character, in order, never re-entered: a
    // character arriving while a handler runs (say, inside a message box) is
    // queued and raised after that handler returns. Closing the port ends the
    // delivery of what is still queued.
    void OnComm();
    // The device failed while open (unplugged, I/O error); the port has been
    // closed and the text says which device and why.
    void DeviceError(const QString &reason);

public:
    // What waits here unread while a handler is inside a message box: more
    // than the line carries in half an hour, which no box stays open for in a
    // real run. Beyond it the newest bytes are dropped and counted, so a flood
    // cannot grow the program without end.
    static constexpr size_t MaxHeldBytes = 1024 * 1024;
    // The bytes dropped so far, and the count set back to 0.
    qint64 TakeDroppedBytes();

private:
    void ReadFromDevice();
    void Absorb();
    void ScheduleDelivery();
    void Deliver();
    void FailWhileOpen(const QString &reason);
    QString OpenFailure(const QString &device, const QString &reason) const;

    QSerialPort *port_;
    QString folder_;
    int portNumber_ = 1;
    QString openDevice_; // the device the open port was opened on
    // Received and not yet read by Input().
    std::deque<char> received_;
    // Received characters whose event has not been raised yet.
    qsizetype unannounced_ = 0;
    qint64 dropped_ = 0;
    bool delivering_ = false;
    bool deliveryScheduled_ = false;
    bool failing_ = false;
};
