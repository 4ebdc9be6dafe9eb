// SPDX-License-Identifier: GPL-3.0-or-later
// Replays the Settings.dat fuzz corpus through the reader with the fuzzer's checks.
#include <gtest/gtest.h>

#include "SettingsFuzzEntry.h"
#include "support/CorpusReplay.h"
#include "support/SettingsScope.h"

namespace {

TEST(SettingsCorpusReplay, EveryCorpusInputPassesTheChecks)
{
    const SettingsScope settings;
    ReplayCorpus(QStringLiteral(KORVANEX_SETTINGS_CORPUS), RunSettingsFuzzInput);
}

} // namespace
