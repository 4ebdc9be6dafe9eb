// SPDX-License-Identifier: GPL-3.0-or-later
// Replays the plot file fuzz corpus through the real chart with the fuzzer's checks.
#include <gtest/gtest.h>

#include "ChartTestHost.h"
#include "PlotFileFuzzEntry.h"
#include "support/CorpusReplay.h"

namespace {

TEST(PlotFileCorpusReplay, EveryCorpusInputPassesTheChecks)
{
    ChartTestHost host;
    host.Plot({71, 72, 73});
    ReplayCorpus(QStringLiteral(KORVANEX_PLOT_FILE_CORPUS), RunPlotFileFuzzInput);
}

} // namespace
