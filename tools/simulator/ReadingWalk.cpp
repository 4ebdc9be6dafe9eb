// SPDX-License-Identifier: GPL-3.0-or-later
// The wandering reading generator.
#include "simulator/ReadingWalk.h"

#include <algorithm>
#include <cmath>

namespace simulator {

// Takes the limits in either order. The header declares random_ last, so it is seeded last; only
// the constructor body draws from it, so the same seed and limits repeat the same readings.
ReadingWalk::ReadingWalk(double low, double high, uint32_t seed)
    : low_(std::min(low, high)), high_(std::max(low, high)), random_(seed)
{
    // Steps, noise and excursions all scale with the span, so equal limits would freeze the walk:
    // 50 and 50 become 50 to 51.
    if (high_ - low_ < 1.0)
        high_ = low_ + 1.0;
    value_ = (low_ + high_) / 2.0;
    target_ = value_;
    untilExcursion_ = std::uniform_int_distribution<int>(2, 4)(random_);
}

void ReadingWalk::PickTarget()
{
    const double span = high_ - low_;
    // Counts down before testing, so a draw of 2 gives one normal target and then the excursion.
    if (--untilExcursion_ <= 0) {
        // Beyond a limit for a few readings: what the alarm colours are for.
        const double beyond = std::uniform_real_distribution<double>(0.05, 0.2)(random_) * span;
        target_ = std::bernoulli_distribution(0.5)(random_) ? high_ + beyond : low_ - beyond;
        stepsLeft_ = std::uniform_int_distribution<int>(4, 8)(random_);
        untilExcursion_ = std::uniform_int_distribution<int>(2, 4)(random_);
        return;
    }
    target_ = low_ + std::uniform_real_distribution<double>(0.2, 0.8)(random_) * span;
    stepsLeft_ = std::uniform_int_distribution<int>(5, 12)(random_);
}

double ReadingWalk::Next()
{
    if (stepsLeft_ <= 0)
        PickTarget();
    --stepsLeft_;
    const double span = high_ - low_;
    const double noise = std::normal_distribution<double>(0.0, span * 0.01)(random_);
    // Covers 35% of the remaining gap: from 75 towards 95, without noise, 82.0 and then 86.55.
    // Only the returned value is rounded, so rounding errors don't build up in the walk.
    value_ += (target_ - value_) * 0.35 + noise;
    return std::round(value_ * 10.0) / 10.0;
}

} // namespace simulator
