// SPDX-License-Identifier: GPL-3.0-or-later
// The serial control: a numbered port, opened at the thermometer's line settings,
// that raises one receive event per received character.
#pragma once

#include <deque>

#include <QObject>
#include <QString>

class QSerialPort;

// The device that port number N means: the target of a file or symlink named
// COM<N> in the folder, else /dev/ttyS<N-1>.
QString ResolveComPortDevice(int portNumber, const QString &folder);

class SerialPort : public QObject {
    Q_OBJECT
public:
    explicit SerialPort(QObject *parent = nullptr);
    ~SerialPort() override;

    // The folder whose COM<N> links name the devices (the working folder).
    void SetDeviceFolder(const QString &folder);

    // Selects the port; a number the platform rejects (below 1 or above 255)
    // is a Failure. Closes nothing: the caller closes an open port first.
    void SetPortNumber(int portNumber);
    int PortNumber() const;
    // The device the selected port number resolves to now.
    QString DeviceName() const;

    // Opens at 4800 baud, 8 data bits, no parity, 1 stop bit, no handshake.
    // A port that will not open is a Failure whose message names the device
    // and the reason.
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
    // queued and raised after that handler returns.
    void OnComm();
    // The device failed while open (unplugged, I/O error); the text says why.
    void DeviceError(const QString &reason);

private:
    void ReadFromDevice();
    void Deliver();

    QSerialPort *port_;
    QString folder_;
    int portNumber_ = 1;
    std::deque<char> pending_;
    bool delivering_ = false;
};
