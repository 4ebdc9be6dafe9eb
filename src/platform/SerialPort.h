// SPDX-License-Identifier: GPL-3.0-or-later
// The serial control: a numbered port, opened at the thermometer's line settings,
// that raises one receive event per received character.
#pragma once

#include <QObject>
#include <QString>

class QSerialPort;

// The file named COM<N> in the folder (an empty folder is the current one),
// whether or not it is there.
QString ComPortLinkPath(int portNumber, const QString &folder);

// The device that port number N means: the target of a file or symlink named
// COM<N> in the folder (a symlink is followed to its final target; a link
// whose target is missing gives that target, so opening it names it), else
// /dev/ttyS<N-1>. An empty folder means the current folder; N < 1 gives the
// empty text.
QString ResolveComPortDevice(int portNumber, const QString &folder);
// COM<N> in the folder is a symlink whose chain ends at a name that is not
// there: the device it names is not plugged in (a loop is not this).
bool ComPortLinkPointsNowhere(int portNumber, const QString &folder);

class SerialPort : public QObject {
    Q_OBJECT
public:
    explicit SerialPort(QObject *parent = nullptr);
    ~SerialPort() override;

    // The folder whose COM<N> links name the devices; until set, the working
    // folder (ProjectPath).
    void SetDeviceFolder(const QString &folder);
    QString DeviceFolder() const;

    // Selects the port; a number the platform rejects (below 1 or above 255)
    // is a Failure. Closes nothing: the caller closes an open port first.
    void SetPortNumber(int portNumber);
    int PortNumber() const;
    // The device the selected port number resolves to now.
    QString DeviceName() const;
    // The name the port was last opened through, before any link was
    // followed: its COM<N> link, or the device itself.
    const QString &OpenedName() const { return openName_; }

    // Opens for reading at 4800 baud, 8 data bits, no parity, 1 stop bit, no
    // handshake, and discards anything the device held from before. Opening
    // an open port does nothing. A port that will not open is a Failure whose
    // message names the port, the device and the reason ("not connected" for
    // a COM<N> link to a device that is not there).
    void Open();
    void Close();
    bool IsOpen() const;

    // Looks at the open port's device at once rather than at its next read:
    // true when it has failed (hung up, gone), which is then reported by
    // DeviceError from the event loop as any failure while open is. After a
    // suspend the device may have gone before the port has read again.
    bool CheckDevice();

    // Discards whatever the port and this control still hold unread.
    void DiscardBuffers();

    // Takes the next received character (one Latin-1 character per byte);
    // false when none is waiting.
    bool Input(QChar &c);
    // Characters received and not yet handed out.
    int InBufferCount() const;
    // Characters handed out by Input since the control was made.
    qint64 InputCount() const { return inputCount_; }
    // Raises OnComm now for what a handler left unread because it could not
    // take it then (a box of its own was open), and for what arrives while
    // that runs. Inside a handler it does nothing: the delivery under way
    // raises OnComm again once that handler returns.
    void DeliverHeld();

signals:
    // Raised when characters have arrived, in order, never re-entered: the
    // handler takes them with Input, one receive event per character.
    // Characters arriving while a handler runs (say, inside a message box)
    // raise it again after that handler returns; characters a handler left
    // unread are raised again only with the next arrival. Closing the port or
    // discarding its buffers ends the delivery of what is still waiting.
    void OnComm();
    // The device failed while open (unplugged, I/O error); the port has been
    // closed. device is the one it had open, reason the system's own words.
    void DeviceError(const QString &device, const QString &reason);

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
    void DropReceived();
    void ScheduleDelivery();
    void Deliver();
    void FailWhileOpen(const QString &reason);
    QString OpenFailure(const QString &device, const QString &reason) const;

    QSerialPort *port_;
    QString folder_;
    int portNumber_ = 1;
    QString openDevice_; // the device the open port was opened on
    QString openName_;
    // Received; the characters from head_ on are not yet read by Input.
    QByteArray received_;
    qsizetype head_ = 0;
    // Characters have arrived since OnComm was last raised.
    bool unannounced_ = false;
    qint64 inputCount_ = 0;
    qint64 dropped_ = 0;
    bool delivering_ = false;
    bool deliveryScheduled_ = false;
    bool failing_ = false;
};
