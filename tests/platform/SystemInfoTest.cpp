// SPDX-License-Identifier: GPL-3.0-or-later
// Memory status and processor type: the real machine, the parsing, the fake.
#include "platform/SystemInfo.h"

#include <gtest/gtest.h>

#include "support/FakeSystemInfo.h"

namespace {

TEST(ProcessorTypeCode, FollowsTheMachineName)
{
    // A machine name with no code of its own, here riscv64, gives 0 and does not fail. i686 shares
    // 586 with i586.
    const std::pair<const char *, int> cases[] = {
        {"x86_64", 8664}, {"amd64", 8664}, {"i386", 386},   {"i486", 486}, {"i586", 586},
        {"i686", 586},    {"ia64", 2200},  {"aarch64", 12}, {"armv7l", 5}, {"riscv64", 0},
    };
    for (const auto &[machine, code] : cases)
        EXPECT_EQ(ProcessorTypeCode(machine), code) << machine;
}

TEST(MemoryFromMemInfo, ReadsTotalAndAvailableInBytes)
{
    // The kB figures come back as bytes: 32768 kB is 32768 * 1024 = 33554432. MemAvailable (500)
    // must win over MemFree (1000), which stands before it in the text.
    const MemoryStatus status = MemoryFromMemInfo("MemTotal:       32768 kB\n"
                                                  "MemFree:         1000 kB\n"
                                                  "MemAvailable:     500 kB\n"
                                                  "Buffers:           12 kB\n");
    EXPECT_EQ(status.totalPhysical, 32768u * 1024u);
    EXPECT_EQ(status.availablePhysical, 500u * 1024u);
    const MemoryStatus old = MemoryFromMemInfo("MemTotal: 2048 kB\nMemFree: 1024 kB\n");
    EXPECT_EQ(old.availablePhysical, 1024u * 1024u) << "without MemAvailable the free memory counts";
    // Text that does not parse yields 0 for the total, with no exception.
    const MemoryStatus junk = MemoryFromMemInfo("garbage\nMemTotal: lots\n");
    EXPECT_EQ(junk.totalPhysical, 0u);
}

TEST(CurrentSystemInfo, TheRealMachineHasMemoryAndAKnownProcessor)
{
    const MemoryStatus status = CurrentSystemInfo().Memory();
    EXPECT_GT(status.totalPhysical, 16u * 1024u * 1024u);
    EXPECT_GT(status.availablePhysical, 0u);
    EXPECT_LE(status.availablePhysical, status.totalPhysical);
#if defined(__x86_64__)
    EXPECT_EQ(CurrentSystemInfo().ProcessorType(), 8664);
#endif
}

TEST(FakeSystemInfo, ReplacesTheMachineWhileItLives)
{
    // The address is kept so that the last check can tell the same service object is back, not
    // just one with equal values.
    SystemInfoService *real = &CurrentSystemInfo();
    {
        // Constructing the fake is enough to redirect CurrentSystemInfo(). The inner block ends
        // its life before the final check.
        FakeSystemInfo fake(33554432, 512000, 586);
        EXPECT_EQ(CurrentSystemInfo().Memory().totalPhysical, 33554432u);
        EXPECT_EQ(CurrentSystemInfo().Memory().availablePhysical, 512000u);
        EXPECT_EQ(CurrentSystemInfo().ProcessorType(), 586);
        // A change made on the living fake shows at the next call.
        fake.SetProcessorType(8664);
        EXPECT_EQ(CurrentSystemInfo().ProcessorType(), 8664);
    }
    EXPECT_EQ(&CurrentSystemInfo(), real);
}

} // namespace
