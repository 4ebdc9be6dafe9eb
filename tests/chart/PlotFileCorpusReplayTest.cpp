// SPDX-License-Identifier: GPL-3.0-or-later
// Replays the plot file fuzz corpus through the real chart with the fuzzer's checks, and through LOAD PLOT FILE.
#include <QDir>

#include <gtest/gtest.h>

#include "ChartTestHost.h"
#include "PlotFileFuzzEntry.h"
#include "chart/ChartCommands.h"
#include "chart/PlotFileMessages.h"
#include "support/CorpusReplay.h"
#include "support/FileCommandScripts.h"

namespace {

TEST(PlotFileCorpusReplay, EveryCorpusInputPassesTheChecks)
{
    ChartTestHost host;
    host.Plot({71, 72, 73});
    ReplayCorpus(QStringLiteral(KORVANEX_PLOT_FILE_CORPUS), RunPlotFileFuzzInput);
}

// Every input is either loaded without a word or refused with one box that
// names it, the chart, its titles and every caption as they were.
TEST(PlotFileCorpusReplay, EveryRefusedInputIsToldOnceAndChangesNothing)
{
    FileCommandScripts scripts;
    ChartTestHost host;
    const QDir corpus(QStringLiteral(KORVANEX_PLOT_FILE_CORPUS));
    int refused = 0;
    for (const QString &name : corpus.entryList(QDir::Files, QDir::Name)) {
        ChartCommands::ClearChart();
        host.Plot({71, 72, 73});
        host.Chart().SetAxisTitle(ChartAxis::Y, QStringLiteral("TEMPERATURE"));
        host.Chart().SetAxisTitle(ChartAxis::X, QStringLiteral("SECONDS"));
        for (int i = 1; i <= 9; ++i)
            host.SetParameterCaption(i, QStringLiteral("caption %1").arg(i));
        const auto readings = host.Readings();
        scripts.messages.Clear();
        const QString path = corpus.filePath(name);
        scripts.dialogs.Choose(path);
        ChartCommands::LoadPlotFile();
        EXPECT_FALSE(host.PointerBusy()) << qPrintable(name);
        if (GraphingFunctions::ChartHoldsPlot) {
            EXPECT_EQ(scripts.messages.Count(), 0) << qPrintable(name) << ": loaded, yet told";
            continue;
        }
        ++refused;
        ASSERT_EQ(scripts.messages.Count(), 1) << qPrintable(name) << ": refused without a word";
        EXPECT_EQ(scripts.messages.Last().title, PlotFileMessages::NotLoadedTitle) << qPrintable(name);
        EXPECT_EQ(scripts.messages.Last().text, PlotFileMessages::NotAPlotText(path)) << qPrintable(name);
        EXPECT_EQ(host.Readings(), readings) << qPrintable(name);
        EXPECT_EQ(host.Chart().AxisTitle(ChartAxis::Y), QStringLiteral("TEMPERATURE")) << qPrintable(name);
        EXPECT_EQ(host.Chart().AxisTitle(ChartAxis::X), QStringLiteral("SECONDS")) << qPrintable(name);
        for (int i = 1; i <= 9; ++i)
            EXPECT_EQ(host.ParameterCaption(i), QStringLiteral("caption %1").arg(i)) << qPrintable(name);
    }
    EXPECT_GT(refused, 0) << "the corpus holds damaged files";
}

} // namespace
