// SPDX-License-Identifier: GPL-3.0-or-later
// Taking a parameter block apart: stored lines, log lines and the reading line.
#include "link/ParameterBlock.h"

#include <gtest/gtest.h>

#include "RecordingReceiveHost.h"
#include "ThermometerRecords.h"

namespace {

QStringList Calls(const RecordingReceiveHost &host, const QString &prefix)
{
    QStringList found;
    for (const QString &call : host.calls)
        if (call.startsWith(prefix))
            found << call.mid(prefix.size());
    return found;
}

TEST(ParseParameterBlock, StoresLogsAndPlotsAFullBlock)
{
    RecordingReceiveHost host;
    ParseParameterBlock(TestRecords::FullParameterBlock(), host.lines, host);

    const QStringList blockLines = TestRecords::ParameterBlockLines();
    for (int i = 0; i < ParameterLineCount; ++i)
        EXPECT_EQ(host.lines[i], blockLines[i]) << i;

    QStringList expectedLog;
    for (int i = 0; i < 9; ++i)
        expectedLog << blockLines[i] + QStringLiteral("\t");
    expectedLog << QStringLiteral("\t\r\n") << QStringLiteral("   72. \t.0   DEG F");
    EXPECT_EQ(host.logLines, expectedLog);
    EXPECT_EQ(Calls(host, QStringLiteral("Plot:")), QStringList{QStringLiteral("72")});
    EXPECT_EQ(host.parameterShows, 11);
}

TEST(ParseParameterBlock, ShowsTheParametersAtTheFirstLineBreakAndAfterEachStoredLine)
{
    RecordingReceiveHost host;
    ParseParameterBlock(QStringLiteral("\r\n\x0b  DEG F\r\n\r\n  INT 5\r\n"), host.lines, host);
    // A short line after a stored one would only show the same again.
    EXPECT_EQ(host.calls, (QStringList{QStringLiteral("Parameters"), QStringLiteral("LogLine:\x0b  DEG F\r\t"),
                                       QStringLiteral("Parameters"), QStringLiteral("LogLine:  INT 5\r\t"),
                                       QStringLiteral("Parameters")}));
}

TEST(ParseParameterBlock, NumbersOnlyLinesOfFiveCharactersOrMore)
{
    RecordingReceiveHost host;
    // "ABCD" CR is five characters and stored; "ABC" CR is skipped unnumbered.
    ParseParameterBlock(QStringLiteral("\x0b  DEG F\r\nABC\r\nABCD\r\n"), host.lines, host);
    EXPECT_EQ(host.lines[0], QStringLiteral("\x0b  DEG F\r"));
    EXPECT_EQ(host.lines[1], QStringLiteral("ABCD\r"));
    EXPECT_TRUE(host.lines[2].isEmpty());
}

TEST(ParseParameterBlock, AnAverageLineWithAMinusIsStoredAsBogus)
{
    RecordingReceiveHost host;
    QString block;
    for (int i = 1; i <= 6; ++i)
        block += QStringLiteral("LINE%1\r\n").arg(i);
    block += QStringLiteral("AVG ------\r\n");
    ParseParameterBlock(block, host.lines, host);
    EXPECT_EQ(host.lines[6], NoAverageMarker);
    // The log shows the line as it came.
    EXPECT_EQ(host.logLines.last(), QStringLiteral("AVG ------\r\t"));
}

TEST(ParseParameterBlock, ABlockEndingInALineFeedHasNoReadingLine)
{
    RecordingReceiveHost host;
    QString block = TestRecords::FullParameterBlock();
    block.chop(1); // the trailing character goes, the block now ends with LF
    ParseParameterBlock(block, host.lines, host);
    EXPECT_EQ(host.logLines.size(), 9);
    EXPECT_TRUE(Calls(host, QStringLiteral("Plot:")).isEmpty());
}

TEST(ParseParameterBlock, NoPlotWithoutAPlottingMode)
{
    RecordingReceiveHost host;
    host.plotting = false;
    ParseParameterBlock(TestRecords::FullParameterBlock(), host.lines, host);
    EXPECT_EQ(host.logLines.size(), 11);
    EXPECT_TRUE(Calls(host, QStringLiteral("Plot:")).isEmpty());
}

// A reading line too short to split, or none at all, must not stop the block:
// its lines are kept, logged and shown, and only the reading-line step goes.
TEST(ParseParameterBlock, AShortOrMissingEleventhLineSkipsOnlyTheReadingLine)
{
    const QStringList lines = TestRecords::ParameterBlockLines();
    struct Case {
        const char *name;
        QString block;
    };
    QString tenLines;
    for (int i = 0; i < 10; ++i)
        tenLines += lines[i] + QStringLiteral("\n");
    const Case cases[] = {
        {"ten characters", tenLines + QStringLiteral("  72 DEGF\r\nX")},
        {"five characters", tenLines + QStringLiteral("  72\r\nX")},
        {"missing", tenLines + QStringLiteral("X")},
    };
    for (const Case &c : cases) {
        RecordingReceiveHost host;
        ParseParameterBlock(c.block, host.lines, host);
        EXPECT_EQ(host.logLines.size(), 9) << c.name;
        EXPECT_EQ(host.lines[8], lines[8]) << c.name;
        EXPECT_TRUE(Calls(host, QStringLiteral("Plot:")).isEmpty()) << c.name;
    }
}

// A reading line left from an earlier block belongs to that block.
TEST(ParseParameterBlock, ADroppedReadingLineIsNotTakenFromAnEarlierBlock)
{
    RecordingReceiveHost host;
    ParseParameterBlock(TestRecords::FullParameterBlock(), host.lines, host);
    host.logLines.clear();
    host.calls.clear();
    QString tenLines;
    for (int i = 0; i < 10; ++i)
        tenLines += TestRecords::ParameterBlockLines()[i] + QStringLiteral("\n");
    ParseParameterBlock(tenLines + QStringLiteral("X"), host.lines, host);
    EXPECT_EQ(host.logLines.size(), 9);
    EXPECT_TRUE(Calls(host, QStringLiteral("Plot:")).isEmpty());
}

TEST(ParseParameterBlock, AnElevenCharacterReadingLineIsTheShortestThatSplits)
{
    RecordingReceiveHost host;
    QString tenLines;
    for (int i = 0; i < 10; ++i)
        tenLines += TestRecords::ParameterBlockLines()[i] + QStringLiteral("\n");
    ParseParameterBlock(tenLines + QStringLiteral("0123456789\r\nX"), host.lines, host);
    ASSERT_EQ(host.logLines.size(), 11);
    EXPECT_EQ(host.logLines.last(), QStringLiteral("0 \t0123456789"));
}

} // namespace
