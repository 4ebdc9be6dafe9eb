// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target: arbitrary bytes read as Settings.dat and every entry read every way.
#include <cstdio>
#include <cstdlib>

#include "SettingsFuzzEntry.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString broken = RunSettingsFuzzInput(data, size);
    if (!broken.isEmpty()) {
        std::fprintf(stderr, "settings check failed: %s\n", qPrintable(broken));
        std::abort();
    }
    return 0;
}
