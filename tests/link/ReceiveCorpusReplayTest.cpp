// SPDX-License-Identifier: GPL-3.0-or-later
// Replays the fuzz corpus through the receiving side with the fuzzer's checks.
#include <gtest/gtest.h>

#include "ReceiveFuzzEntry.h"
#include "support/CorpusReplay.h"

namespace {

TEST(ReceiveCorpusReplay, EveryCorpusInputPassesTheChecks)
{
    ReplayCorpus(QStringLiteral(KORVANEX_FUZZ_CORPUS), RunReceiveFuzzInput);
}

} // namespace
