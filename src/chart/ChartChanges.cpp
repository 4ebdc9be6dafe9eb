// SPDX-License-Identifier: GPL-3.0-or-later
// The chart engine's notice that it moved the axes or placed a reading, for whoever follows the chart.
#include "chart/ChartChanges.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace GraphingFunctions {

namespace {
std::vector<const ChartFollower *> followers;
} // namespace

ChartFollower::ChartFollower(std::function<void()> listener) : listener_(std::move(listener))
{
    followers.push_back(this);
}

ChartFollower::~ChartFollower()
{
    followers.erase(std::remove(followers.begin(), followers.end(), this), followers.end());
}

void NotifyChartChanged()
{
    if (followers.empty())
        return;
    // A listener may close its window and so end its own or another's following.
    const std::vector<const ChartFollower *> told = followers;
    for (const ChartFollower *follower : told) {
        if (std::find(followers.begin(), followers.end(), follower) != followers.end())
            follower->Hear();
    }
}

} // namespace GraphingFunctions
