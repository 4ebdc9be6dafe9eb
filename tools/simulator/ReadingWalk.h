// SPDX-License-Identifier: GPL-3.0-or-later
// Plausible readings: a slow wander between the alarm limits with an
// excursion beyond one of them now and then.
#pragma once

#include <cstdint>
#include <random>

namespace simulator {

class ReadingWalk {
public:
    // low and high are the alarm limits the readings cross now and then.
    ReadingWalk(double low, double high, uint32_t seed);

    // The next reading, to one decimal.
    double Next();

private:
    void PickTarget();

    double low_;
    double high_;
    double value_;
    double target_;
    int stepsLeft_ = 0;  // readings until a new target is picked
    int untilExcursion_; // normal targets until the next excursion
    std::mt19937 random_;
};

} // namespace simulator
