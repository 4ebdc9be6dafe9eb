// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target: arbitrary bytes through the receiving side in sensing and download mode.
#include <cstdio>
#include <cstdlib>

#include "ReceiveFuzzEntry.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString broken = RunReceiveFuzzInput(data, size);
    if (!broken.isEmpty()) {
        std::fprintf(stderr, "receive check failed: %s\n", qPrintable(broken));
        std::abort();
    }
    return 0;
}
