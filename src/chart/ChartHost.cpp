// SPDX-License-Identifier: GPL-3.0-or-later
// What the chart engine needs from the main window: the chart, menu check marks, labels, pointer, dialog.
#include "chart/ChartHost.h"

#include "platform/Failure.h"
#include "platform/InstalledService.h"

namespace GraphingFunctions {

namespace {
InstalledService<ChartHost> hosts;
} // namespace

void SetChartHost(ChartHost *host)
{
    hosts.Install(host);
}

void WithdrawChartHost(ChartHost *host)
{
    hosts.Withdraw(host);
}

ChartHost &Host()
{
    ChartHost *host = hosts.Find();
    if (!host)
        throw Failure(QStringLiteral("The chart is not ready"));
    return *host;
}

ChartComponent &Chart()
{
    return Host().Chart();
}

} // namespace GraphingFunctions
