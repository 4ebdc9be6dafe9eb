// SPDX-License-Identifier: GPL-3.0-or-later
// The chart data block: exact round trip, its end found, damaged blocks refused whole.
#include "platform/ChartDataFile.h"

#include <cmath>
#include <cstring>
#include <limits>

#include <gtest/gtest.h>

#include "platform/Failure.h"

namespace {

// Compares the bytes because == would not do: it takes 0.0 and -0.0 as equal and a NaN as
// different from itself.
bool SameBits(double a, double b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// Three series of 4, 2 and 2 points with values that are easily lost in text. The counts matter:
// the damage test looks for the first POINTS 2 and checks for 4 points.
ChartGroupValues SampleGroup()
{
    ChartGroupValues group;
    group.series.resize(3);
    // A float widened to double keeps the float's rounding, so it is not the double nearest to
    // 1/12 and needs many digits to come back exactly.
    const float step = 5.0f / 60.0f;
    group.series[0].x = {0.0, static_cast<double>(step), 2.0 * static_cast<double>(step), 999999999.0};
    // 1e-310 is below the smallest normal double, where a reader may round to zero or report
    // underflow; 999999999 is the value that also marks a hole.
    group.series[0].y = {25.0, -26.0, 1e-310, 999999999.0};
    group.series[1].x = {0.0, 120.0};
    group.series[1].y = {100.0, 100.0};
    group.series[2].x = {-0.0, 1e300};
    // Neither has a decimal form, and the sign of the NaN must survive as well.
    group.series[2].y = {std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::quiet_NaN()};
    return group;
}

} // namespace

TEST(ChartDataFile, EveryDoubleComesBackBitForBit)
{
    const ChartGroupValues group = SampleGroup();
    const QByteArray block = ChartDataFile::Format(group);
    ChartGroupValues read;
    // Parse returns the number of bytes it used, which here is the whole block.
    EXPECT_EQ(ChartDataFile::Parse(block, read), block.size());
    ASSERT_EQ(read.series.size(), 3u);
    // SampleGroup does not set the hole, so this also fixes its default.
    EXPECT_EQ(read.hole, 999999999.0);
    for (size_t s = 0; s < 3; ++s) {
        ASSERT_EQ(read.series[s].x.size(), group.series[s].x.size());
        for (size_t i = 0; i < group.series[s].x.size(); ++i) {
            EXPECT_TRUE(SameBits(read.series[s].x[i], group.series[s].x[i])) << s << "/" << i;
            EXPECT_TRUE(SameBits(read.series[s].y[i], group.series[s].y[i])) << s << "/" << i;
        }
    }
}

TEST(ChartDataFile, IsPlainTextWithCrLfLinesAndStopsAtItsEnd)
{
    ChartGroupValues group;
    group.series.resize(1);
    group.series[0].x = {0, 5};
    group.series[0].y = {25, 26};
    const QByteArray block = ChartDataFile::Format(group);
    // Fixes the format byte for byte, as files already saved depend on it. Whole numbers carry no
    // decimal point.
    EXPECT_EQ(block, QByteArray("KORVANEX CHART DATA 1\r\nHOLE 999999999\r\nSERIES 1\r\nPOINTS 2\r\n0 25\r\n5 26\r\n"
                                "END CHART DATA\r\n"));
    // What follows the block is not read: the returned size tells the caller where the rest of the
    // file begins.
    const QByteArray file = block + "\r\nTEMPERATURE\r\n";
    ChartGroupValues read;
    EXPECT_EQ(ChartDataFile::Parse(file, read), block.size());
}

TEST(ChartDataFile, DamagedBlocksAreRefusedWhole)
{
    const QByteArray good = ChartDataFile::Format(SampleGroup());
    const struct {
        const char *what;
        QByteArray bytes;
    } cases[] = {
        {"empty", QByteArray()},
        {"garbage", QByteArray("\x01\x02 not a chart at all\r\n")},
        {"truncated in a point line", good.left(good.indexOf("POINTS 2") + 12)},
        {"truncated before the end mark", good.left(good.lastIndexOf("END"))},
        {"end mark without its line break", good.left(good.size() - 2)},
        {"forged count of billions", QByteArray("KORVANEX CHART DATA 1\r\nHOLE 999999999\r\nSERIES 1\r\nPOINTS "
                                                "4000000000\r\n0 1\r\nEND CHART DATA\r\n")},
        {"count beyond the bytes", QByteArray("KORVANEX CHART DATA 1\r\nHOLE 999999999\r\nSERIES 1\r\nPOINTS "
                                              "90000\r\n0 1\r\nEND CHART DATA\r\n")},
        {"negative count",
         QByteArray("KORVANEX CHART DATA 1\r\nHOLE 0\r\nSERIES 1\r\nPOINTS -1\r\nEND CHART DATA\r\n")},
        {"too many series", QByteArray("KORVANEX CHART DATA 1\r\nHOLE 0\r\nSERIES 65\r\nEND CHART DATA\r\n")},
        {"non-number",
         QByteArray("KORVANEX CHART DATA 1\r\nHOLE 0\r\nSERIES 1\r\nPOINTS 1\r\n0 abc\r\nEND CHART DATA\r\n")},
        {"number with trailing text",
         QByteArray("KORVANEX CHART DATA 1\r\nHOLE 0\r\nSERIES 1\r\nPOINTS 1\r\n0 12x\r\nEND CHART DATA\r\n")},
        {"decimal out of range",
         QByteArray("KORVANEX CHART DATA 1\r\nHOLE 0\r\nSERIES 1\r\nPOINTS 1\r\n0 1e999\r\nEND CHART DATA\r\n")},
        {"three values on a line",
         QByteArray("KORVANEX CHART DATA 1\r\nHOLE 0\r\nSERIES 1\r\nPOINTS 1\r\n0 1 2\r\nEND CHART DATA\r\n")},
        {"one value on a line",
         QByteArray("KORVANEX CHART DATA 1\r\nHOLE 0\r\nSERIES 1\r\nPOINTS 1\r\n0\r\nEND CHART DATA\r\n")},
        {"finite value in hex form",
         QByteArray(
             "KORVANEX CHART DATA 1\r\nHOLE 0\r\nSERIES 1\r\nPOINTS 1\r\n0 0x3FF0000000000000\r\nEND CHART DATA\r\n")},
        {"fewer points than counted",
         QByteArray(
             "KORVANEX CHART DATA 1\r\nHOLE 0\r\nSERIES 1\r\nPOINTS 3\r\n0 1\r\nEND CHART DATA\r\nxxxxxxxxxx\r\n")},
    };
    for (const auto &c : cases) {
        // Starts filled, so that a parser writing into its target before the block has proved good
        // would be noticed.
        ChartGroupValues read = SampleGroup();
        // Only Failure will do. A forged count that led to a huge allocation would end in another
        // exception and fail the test.
        EXPECT_THROW(ChartDataFile::Parse(c.bytes, read), Failure) << c.what;
        EXPECT_EQ(read.series.size(), 3u) << c.what << ": the target is left as it was";
        EXPECT_EQ(read.series[0].x.size(), 4u) << c.what;
    }
}
