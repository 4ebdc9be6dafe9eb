// SPDX-License-Identifier: GPL-3.0-or-later
// What the chart engine asks of the chart parameters dialog while it is loaded.
#pragma once

class GraphSettingsPanel {
public:
    virtual ~GraphSettingsPanel() = default;
    // Reloads the dialog's fields from the chart.
    virtual void UpdatePanelWithCurrentChartSettings() = 0;
    // The AUTO-RANGE and DISPLAY ALARM LIMITS check boxes (their change
    // handlers run as for a click) and the time-units list.
    virtual void SetAutoRangeChecked(bool checked) = 0;
    virtual void SetDisplayLimitsChecked(bool checked) = 0;
    virtual void SetTimeUnitsEnabled(bool enabled) = 0;
    // The four axis-limit fields and CLEAR CHART, locked while sensing runs.
    virtual void SetLimitFieldsEnabled(bool enabled) = 0;
};

namespace GraphingFunctions {

// The dialog registers itself when it is created and withdraws when destroyed.
void SetGraphSettingsPanel(GraphSettingsPanel *panel);
// The dialog while GraphSettingsWindowOpen is set, else nullptr.
GraphSettingsPanel *OpenGraphSettingsPanel();

} // namespace GraphingFunctions
