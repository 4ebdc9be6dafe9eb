// SPDX-License-Identifier: GPL-3.0-or-later
// What the thermometer's operator makes it send during one opening of the
// port: a real-time run, a memory download, or a script, as timed steps.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "simulator/ReadingWalk.h"
#include "simulator/SimulatorScript.h"
#include "simulator/ThermometerRecords.h"

namespace simulator {

enum class SessionMode { Realtime, Memory, Script };

struct SessionOptions {
    SessionMode mode = SessionMode::Realtime;
    ParameterSet parameters;        // units, interval and alarm limits of the block
    double speedup = 1.0;           // every wait is divided by this
    int records = 25;               // memory locations sent in memory mode
    qint64 readings = 0;            // real-time readings before the run ends; 0: never
    uint32_t seed = 1;              // for the readings' wander
    std::vector<ScriptStep> script; // script mode
};

// The time the bytes take on the line at 4800 baud, 8N1 (480 characters a second).
int LineTimeMs(qsizetype byteCount);

// Whether memory location k (1-based) of n is empty: every seventh, and the
// last one when there are fewer than seven, so a download always has one.
bool IsEmptyLocation(int location, int count);

class OperatorSession {
public:
    struct Step {
        QByteArray bytes; // to send now (may be empty)
        int waitMs = 0;   // then wait this long, speed-up applied
    };

    explicit OperatorSession(const SessionOptions &options);

    // The next step, or nothing when the operator has sent everything (a real-
    // time run ends only after the readings asked for, if any).
    std::optional<Step> Next();

private:
    int Scaled(double ms) const;

    SessionOptions options_;
    ReadingWalk walk_;
    size_t position_ = 0; // steps taken so far
};

} // namespace simulator
