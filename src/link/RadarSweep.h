// SPDX-License-Identifier: GPL-3.0-or-later
// The status picture's state: idle or scanning, and which radar line is lit.
#pragma once

#include <cstdint>

#include <QString>

// The status picture's logic without its drawing: the state, the status
// text, and the radar line to light at each step. Lines are numbered 1 to 7.
class RadarSweep {
public:
    enum class State : int16_t { Idle = 0, Scanning = 2 };

    static constexpr int LineCount = 7;
    static inline const QString IdleText = QStringLiteral("IR SYSTEM IDLE...");
    static inline const QString ScanningText = QStringLiteral("SCANNING COMMPORT FOR IR TRANSMISSION...");

    State CurrentState() const { return state_; }
    QString StatusText() const { return statusText_; }
    // The lit line, 0 when none is lit.
    int LitLine() const { return litLine_; }
    // Whether the sweep timer should run.
    bool TimerOn() const { return timerOn_; }
    int16_t Step() const { return step_; }

    // Enters scanning and lights the next line at once.
    void ScanForIrSystem();
    // Back to idle; the lit line goes out at the next tick.
    void SetToIdle();
    // Idle while the run waits for its lost device, the status text naming it.
    void WaitForDevice(const QString &device);
    // One tick of the sweep timer.
    void Tick();

private:
    void StepOn();
    void StepOff();

    State state_ = State::Idle;
    int16_t step_ = 0;
    bool direction_ = false;
    int litLine_ = 0;
    bool timerOn_ = false;
    QString statusText_ = IdleText;
};
