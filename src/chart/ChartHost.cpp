// SPDX-License-Identifier: GPL-3.0-or-later
// What the chart engine needs from the main window: the chart, menu check marks, labels, pointer, dialog.
#include "chart/ChartHost.h"

#include "platform/Failure.h"

namespace GraphingFunctions {

namespace {
ChartHost *installedHost = nullptr;
} // namespace

void SetChartHost(ChartHost *host)
{
    installedHost = host;
}

void WithdrawChartHost(ChartHost *host)
{
    if (installedHost == host)
        installedHost = nullptr;
}

ChartHost &Host()
{
    if (!installedHost)
        throw Failure(QStringLiteral("The chart is not ready"));
    return *installedHost;
}

ChartComponent &Chart()
{
    return Host().Chart();
}

} // namespace GraphingFunctions
