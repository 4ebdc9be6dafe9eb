// SPDX-License-Identifier: GPL-3.0-or-later
// Replays the plot file fuzz corpus through the real chart with the fuzzer's checks.
#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include "ChartTestHost.h"
#include "PlotFileFuzzEntry.h"

namespace {

TEST(PlotFileCorpusReplay, EveryCorpusInputPassesTheChecks)
{
    ChartTestHost host;
    host.Plot({71, 72, 73});
    const QDir corpus(QStringLiteral(KORVANEX_PLOT_FILE_CORPUS));
    const QStringList names = corpus.entryList(QDir::Files, QDir::Name);
    ASSERT_GE(names.size(), 8) << "corpus missing at " << KORVANEX_PLOT_FILE_CORPUS;
    for (const QString &name : names) {
        QFile file(corpus.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << qPrintable(name);
        const QByteArray bytes = file.readAll();
        const QString broken =
            RunPlotFileFuzzInput(reinterpret_cast<const uint8_t *>(bytes.constData()), size_t(bytes.size()));
        EXPECT_TRUE(broken.isEmpty()) << qPrintable(name) << ": " << qPrintable(broken);
    }
}

} // namespace
