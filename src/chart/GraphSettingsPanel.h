// SPDX-License-Identifier: GPL-3.0-or-later
// What the chart commands set on the chart parameters dialog while it is loaded.
#pragma once

// The dialog's fields follow the chart on their own (chart/ChartChanges.h);
// the commands set its check boxes and lock its controls through this.
class GraphSettingsPanel {
public:
    virtual ~GraphSettingsPanel() = default;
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
