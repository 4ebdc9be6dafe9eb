// SPDX-License-Identifier: GPL-3.0-or-later
// The status picture's state: idle or scanning, and which radar line is lit.
#include "link/RadarSweep.h"

#include "link/LinkMessages.h"

void RadarSweep::ScanForIrSystem()
{
    state_ = State::Scanning;
    StepOn();
}

void RadarSweep::SetToIdle()
{
    state_ = State::Idle;
    statusText_ = IdleText;
}

void RadarSweep::WaitForDevice(const QString &device)
{
    SetToIdle();
    statusText_ = LinkMessages::DisconnectedText(device);
}

void RadarSweep::Tick()
{
    if (state_ == State::Idle) {
        timerOn_ = false;
        StepOff();
    } else {
        StepOn();
    }
}

// The sweep runs 7 down to 1 and back up, each end lit twice in a row.
void RadarSweep::StepOn()
{
    ++step_;
    timerOn_ = true;
    statusText_ = ScanningText;
    litLine_ = direction_ ? step_ : LineCount + 1 - step_;
    if (step_ >= LineCount) {
        step_ = 0;
        direction_ = !direction_;
    }
}

void RadarSweep::StepOff()
{
    step_ = 0;
    litLine_ = 0;
}
