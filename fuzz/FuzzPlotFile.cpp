// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target: arbitrary bytes loaded as a plot file into the real chart, offscreen.
#include <cstdio>
#include <cstdlib>
#include <memory>

#include <QApplication>

#include "ChartTestHost.h"
#include "PlotFileFuzzEntry.h"

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Never destroyed: at exit Qt's own statics (the input device list a load's
    // event loop makes) are gone before a static application's destructor would
    // reach them, and that ends the run with a crash that is not the input's.
    static auto *app = new QApplication(*argc, *argv);
    (void)app;
    // One chart for the whole run, holding a few readings a refused file must leave alone.
    static auto host = std::make_unique<ChartTestHost>();
    host->Plot({71, 72, 73});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString broken = RunPlotFileFuzzInput(data, size);
    if (!broken.isEmpty()) {
        std::fprintf(stderr, "plot file check failed: %s\n", qPrintable(broken));
        std::abort();
    }
    return 0;
}
