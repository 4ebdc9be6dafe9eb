// SPDX-License-Identifier: GPL-3.0-or-later
// Selecting, opening and closing the thermometer's serial port.
#include "link/PortControl.h"

#include "link/LinkMessages.h"
#include "link/ReceiveStateMachine.h"
#include "platform/Failure.h"
#include "platform/Globals.h"
#include "platform/MsgBox.h"
#include "platform/SerialPort.h"
#include "settings/SettingsFileIO.h"

namespace {
constexpr int SerialPortEntry = 19;
constexpr int16_t FirstPort = 1;
} // namespace

void SetCommPort(SerialPort &port, int16_t portNumber)
{
    try {
        if (port.IsOpen())
            port.Close();
        port.SetPortNumber(portNumber);
    } catch (const Failure &) {
        MsgBox(LinkMessages::PortRejectedText, MsgStyle::OKOnly);
        Globals::CommPortNumber = FirstPort;
        port.SetPortNumber(FirstPort);
        ProgramSettings[SerialPortEntry] = QStringLiteral("1");
    }
}

void ClearPortBuffers(SerialPort &port, ReceiveStateMachine &receiver)
{
    port.DiscardBuffers();
    receiver.DiscardWaitingCharacters();
    receiver.DiscardPartialRecord();
}

void AcquireData(SerialPort &port, ReceiveStateMachine &receiver, bool start)
{
    if (start) {
        if (!port.IsOpen()) {
            ClearPortBuffers(port, receiver);
            port.Open();
        }
    } else if (port.IsOpen()) {
        ClearPortBuffers(port, receiver);
        port.Close();
    }
}
