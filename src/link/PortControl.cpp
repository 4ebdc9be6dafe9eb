// SPDX-License-Identifier: GPL-3.0-or-later
// Selecting, opening and closing the thermometer's serial port.
#include "link/PortControl.h"

#include "link/LinkMessages.h"
#include "link/ReceiveStateMachine.h"
#include "platform/Failure.h"
#include "platform/Globals.h"
#include "platform/MsgBox.h"
#include "platform/SerialPort.h"
#include "settings/SettingsEntries.h"

namespace {
constexpr int16_t FirstPort = 1;
} // namespace

void SetCommPort(SerialPort &port, int16_t portNumber)
{
    try {
        if (port.IsOpen())
            port.Close();
        port.SetPortNumber(portNumber);
    } catch (const Failure &) {
        // The fallback is in force before the message is shown: a program
        // ended while the box is open saves the port it fell back to.
        Globals::CommPortNumber = FirstPort;
        port.SetPortNumber(FirstPort);
        Settings::SetWhole(SettingsEntry::SerialPort, FirstPort);
        MsgBox(LinkMessages::PortRejectedText, MsgStyle::OKOnly);
    }
}

void ClearPortBuffers(SerialPort &port, ReceiveStateMachine &receiver)
{
    port.DiscardBuffers();
    receiver.DiscardWaitingCharacters();
    receiver.DiscardPartialRecord();
    receiver.ResetRunWarnings();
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
