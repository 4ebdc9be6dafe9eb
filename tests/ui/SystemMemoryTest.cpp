// SPDX-License-Identifier: GPL-3.0-or-later
// Memory as the program reports it: the RAM labels and the start-up warning.
#include "ui/SystemMemory.h"

#include <gtest/gtest.h>

#include "support/FakeSystemInfo.h"
#include "support/ScriptedMessageBoxes.h"
#include "support/QtPrinting.h"

namespace {

TEST(SystemMemory, LabelsCountMegabytesOfOneMillionTwentyFourThousandBytes)
{
    const struct {
        uint64_t bytes;
        const char *label;
    } cases[] = {
        {33554432, "32.8 M-BYTES"}, // 32.768
        {512000, ".5 M-BYTES"},     // no digit before the point below one
        {0, ".0 M-BYTES"},
        {1024000, "1.0 M-BYTES"},
        {1048576, "1.0 M-BYTES"}, // 1.024: a binary megabyte is not the unit
        {51200, ".1 M-BYTES"},    // .05 rounds half away from zero
        {8589934592ULL, "8388.6 M-BYTES"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(SystemMemory::MegabyteLabel(c.bytes), QString::fromLatin1(c.label)) << c.bytes;
}

TEST(SystemMemory, WarnsBelowFifteenWholeMegabytesWithHalvesToEven)
{
    const struct {
        uint64_t bytes;
        bool warns;
    } cases[] = {
        {14848000, true},  // 14.5 rounds to 14
        {15360000, false}, // exactly 15
        {15359999, false}, // 14.999... rounds to 15
        {14847999, true},
        {15872000, false}, // 15.5 rounds to 16
        {0, true},
        {3221225472ULL, false},  // more than 2 GB
        {17179869184ULL, false}, // 16 GB
    };
    for (const auto &c : cases)
        EXPECT_EQ(SystemMemory::BelowRequirements(c.bytes), c.warns) << c.bytes;
}

TEST(CheckSystemMemory, ShowsTheWarningOnceForASmallMachineOnly)
{
    ScriptedMessageBoxes boxes;
    FakeSystemInfo machine(14848000, 1000);
    CheckSystemMemory();
    ASSERT_EQ(boxes.Count(), 1);
    EXPECT_EQ(boxes.Last().title, "WARNING - SYSTEM'S RAM BELOW REQUIREMENTS");
    EXPECT_EQ(boxes.Last().text,
              "YOUR SYSTEM IS BELOW THE MINIMUM MEMORY REQUIREMENTS OF 16M BYTES,\nPROGRAM MAY NOT RUN PROPERLY.");
    EXPECT_EQ(boxes.Last().style, MsgStyle::OKOnly + MsgStyle::Exclamation);

    boxes.Clear();
    machine.SetMemory(15360000, 1000);
    CheckSystemMemory();
    machine.SetMemory(4294967296ULL, 1000);
    CheckSystemMemory();
    EXPECT_EQ(boxes.Count(), 0);
}

} // namespace
