// SPDX-License-Identifier: GPL-3.0-or-later
// A chart parameters dialog stand-in that records what the chart engine tells and asks of it.
#pragma once

#include <vector>

#include "chart/ChartChanges.h"
#include "chart/GraphSettingsPanel.h"
#include "platform/Globals.h"

// Registers itself, follows the chart's changes and marks the dialog as
// loaded while it lives.
class RecordingPanel : public GraphSettingsPanel {
public:
    RecordingPanel() : follower_([this] { ++updates; })
    {
        GraphingFunctions::SetGraphSettingsPanel(this);
        Globals::GraphSettingsWindowOpen = true;
    }
    ~RecordingPanel() override
    {
        Globals::GraphSettingsWindowOpen = false;
        GraphingFunctions::SetGraphSettingsPanel(nullptr);
    }
    void SetAutoRangeChecked(bool checked) override { autoRange.push_back(checked); }
    void SetDisplayLimitsChecked(bool checked) override { displayLimits.push_back(checked); }
    void SetTimeUnitsEnabled(bool enabled) override { timeUnitsEnabled.push_back(enabled); }
    void SetLimitFieldsEnabled(bool enabled) override { limitFieldsEnabled.push_back(enabled); }

    // The chart's notices heard, each of which reloads a real dialog's fields.
    int updates = 0;
    std::vector<bool> autoRange;
    std::vector<bool> displayLimits;
    std::vector<bool> timeUnitsEnabled;
    std::vector<bool> limitFieldsEnabled;

private:
    GraphingFunctions::ChartFollower follower_;
};
