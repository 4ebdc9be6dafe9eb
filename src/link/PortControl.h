// SPDX-License-Identifier: GPL-3.0-or-later
// Selecting, opening and closing the thermometer's serial port.
#pragma once

#include <cstdint>

class SerialPort;
class ReceiveStateMachine;

// Selects the port without opening it (an open port is closed first). A
// number the system rejects brings a one-line message and selects port 1,
// which also goes into CommPortNumber and the settings.
void SetCommPort(SerialPort &port, int16_t portNumber);

// Empties the port's buffers, together with the characters and the record
// still being assembled: what was received before cannot be continued.
void ClearPortBuffers(SerialPort &port, ReceiveStateMachine &receiver);

// start: opens a closed port after emptying its buffers; a port that will
// not open is a Failure naming the device and the reason.
// Not start: empties the buffers of an open port and closes it.
void AcquireData(SerialPort &port, ReceiveStateMachine &receiver, bool start);
