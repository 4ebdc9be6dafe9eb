// SPDX-License-Identifier: GPL-3.0-or-later
// The chart engine's notice that it moved the axes or placed a reading, for whoever follows the chart.
#pragma once

#include <functional>

namespace GraphingFunctions {

// Hears of the chart's changes from its construction to its destruction,
// so that a window showing the chart's axes (GRAPH SETTINGS) follows them
// without the engine knowing it. Listeners hear in the order they came.
class ChartFollower {
public:
    explicit ChartFollower(std::function<void()> listener);
    ~ChartFollower();
    ChartFollower(const ChartFollower &) = delete;
    ChartFollower &operator=(const ChartFollower &) = delete;

    void Hear() const { listener_(); }

private:
    std::function<void()> listener_;
};

// Tells every follower, at once, that the axes or the readings changed. A
// follower that goes while the notice runs is not told afterwards; one that
// comes meanwhile hears the next notice.
void NotifyChartChanged();

} // namespace GraphingFunctions
