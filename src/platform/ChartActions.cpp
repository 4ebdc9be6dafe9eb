// SPDX-License-Identifier: GPL-3.0-or-later
// The codes of the chart's action map: messages, modifiers, key codes and actions.
#include "platform/ChartActions.h"

namespace ChartActions {

bool IsKnownAction(int action)
{
    return action == ZoomStart || action == ZoomUpdate || action == Cancel || action == ZoomEnd;
}

} // namespace ChartActions
