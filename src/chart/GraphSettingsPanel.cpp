// SPDX-License-Identifier: GPL-3.0-or-later
// What the chart commands set on the chart parameters dialog while it is loaded.
#include "chart/GraphSettingsPanel.h"

#include "platform/Globals.h"
#include "platform/InstalledService.h"

namespace GraphingFunctions {

namespace {
InstalledService<GraphSettingsPanel> panels;
} // namespace

void SetGraphSettingsPanel(GraphSettingsPanel *panel)
{
    panels.Install(panel);
}

GraphSettingsPanel *OpenGraphSettingsPanel()
{
    return Globals::GraphSettingsWindowOpen ? panels.Find() : nullptr;
}

} // namespace GraphingFunctions
