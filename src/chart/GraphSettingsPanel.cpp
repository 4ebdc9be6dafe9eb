// SPDX-License-Identifier: GPL-3.0-or-later
// What the chart commands set on the chart parameters dialog while it is loaded.
#include "chart/GraphSettingsPanel.h"

#include "platform/Globals.h"

namespace GraphingFunctions {

namespace {
GraphSettingsPanel *registeredPanel = nullptr;
} // namespace

void SetGraphSettingsPanel(GraphSettingsPanel *panel)
{
    registeredPanel = panel;
}

GraphSettingsPanel *OpenGraphSettingsPanel()
{
    return Globals::GraphSettingsWindowOpen ? registeredPanel : nullptr;
}

} // namespace GraphingFunctions
