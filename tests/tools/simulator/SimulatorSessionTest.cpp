// SPDX-License-Identifier: GPL-3.0-or-later
// The simulator's sessions and scripts: what the operator sends, in order and timed.
#include "simulator/OperatorSession.h"

#include <stdexcept>

#include <gtest/gtest.h>

namespace {

using namespace simulator;

// Each session test calls Next() again and again and checks the bytes and the wait it hands back;
// a result that tests false means the run is over. A session remembers how far it has come, so
// every call moves it on by one step and the order of the calls matters. Three modes are covered:
// real time, memory download and script. Script text goes through ParseScript first, and two
// further tests check that function directly, one for the steps it builds and one for the error it
// throws.
TEST(OperatorSession, RealtimeSendsABlockThenOneReadingPerInterval)
{
    SessionOptions options;
    options.parameters.intervalSeconds = 2;
    // The wait is the interval divided by the speed-up: 2 s is 2000 ms, and 2000 / 4 gives the 500
    // ms expected below, for the block as well as for each reading.
    options.speedup = 4;
    OperatorSession session(options);

    const auto block = session.Next();
    ASSERT_TRUE(block);
    EXPECT_TRUE(block->bytes.startsWith(Vt));
    EXPECT_EQ(block->waitMs, 500);

    bool above = false;
    bool below = false;
    // No number of readings is set, so the run must not end by itself. A thousand readings leave
    // enough room for both alarm limits to be crossed.
    for (int i = 0; i < 1000; ++i) {
        const auto reading = session.Next();
        ASSERT_TRUE(reading) << "a real-time run goes on until the port closes";
        ASSERT_TRUE(reading->bytes.endsWith("  DEG F\r\n\a"));
        EXPECT_EQ(reading->waitMs, 500);
        // The number is right-aligned in the first six characters, so "  72.5  DEG F" gives "
        // 72.5", trimmed to 72.5.
        const double value = reading->bytes.left(6).trimmed().toDouble();
        EXPECT_GT(value, 0.0) << "plausible for the default limits of 50 and 100";
        EXPECT_LT(value, 150.0);
        above = above || value > options.parameters.highAlarm;
        below = below || value < options.parameters.lowAlarm;
    }
    EXPECT_TRUE(above) << "readings cross the high alarm limit now and then";
    EXPECT_TRUE(below) << "readings cross the low alarm limit now and then";
}

TEST(OperatorSession, RealtimeEndsAfterTheReadingsAskedFor)
{
    for (qint64 readings : {1, 5}) {
        SessionOptions options;
        options.readings = readings;
        OperatorSession session(options);
        ASSERT_TRUE(session.Next()->bytes.startsWith(Vt));
        // The parameter block does not count as a reading: with 5 asked for, Next() yields six
        // results and the seventh call yields nothing.
        for (qint64 i = 0; i < readings; ++i) {
            const auto reading = session.Next();
            ASSERT_TRUE(reading) << "reading " << i << " of " << readings;
            EXPECT_TRUE(reading->bytes.endsWith("  DEG F\r\n\a"));
        }
        EXPECT_FALSE(session.Next()) << "the run ends after " << readings << " readings";
    }
}

TEST(OperatorSession, MemorySendsEveryLocationWithSomeEmptyThenEnds)
{
    // The count of 1 is the tightest case, since its only location then has to be the empty one.
    for (int count : {1, 3, 7, 25}) {
        SessionOptions options;
        options.mode = SessionMode::Memory;
        options.records = count;
        OperatorSession session(options);
        int empty = 0;
        for (int location = 1; location <= count; ++location) {
            const auto record = session.Next();
            ASSERT_TRUE(record);
            if (record->bytes == EmptyLocationRecord()) {
                ++empty;
                EXPECT_TRUE(IsEmptyLocation(location, count));
            } else {
                // The blanks after the number keep location 1 from matching a record of location
                // 12.
                EXPECT_TRUE(record->bytes.startsWith("   #  " + QByteArray::number(location) + "  "));
            }
        }
        EXPECT_FALSE(session.Next()) << "the download ends after the last location";
        EXPECT_GE(empty, 1) << count << " locations hold at least one empty one";
    }
}

TEST(OperatorSession, ScriptStepsComeInOrderWithTheirPausesSpedUp)
{
    SessionOptions options;
    options.mode = SessionMode::Script;
    options.speedup = 2;
    // The doubled backslashes leave the escapes for ParseScript to decode, while the single \n
    // ends a script line.
    options.script = ParseScript("send 72\\r\\n\\a\npause 1000\nempty\n", options.parameters);
    OperatorSession session(options);
    const auto first = session.Next();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->bytes, QByteArray("72\r\n\a"));
    const auto pause = session.Next();
    ASSERT_TRUE(pause);
    // A pause is a step of its own without bytes; its 1000 ms are halved by the speed-up.
    EXPECT_TRUE(pause->bytes.isEmpty());
    EXPECT_EQ(pause->waitMs, 500);
    EXPECT_EQ(session.Next()->bytes, QByteArray("\a"));
    EXPECT_FALSE(session.Next());
}

TEST(SimulatorScript, ParsesEveryCommand)
{
    ParameterSet p;
    // Celsius shows that the block, reading and stored commands take their units from the set
    // passed in.
    p.units = Units::Celsius;
    const std::vector<ScriptStep> steps = ParseScript("# a test script\r\n"
                                                      "\r\n"
                                                      "block\r\n"
                                                      "  send \\x41 B\\t\\v\\\\\\a\r\n"
                                                      "send   two leading blanks \r\n"
                                                      "pause 250\r\n"
                                                      "reading 21.5\r\n"
                                                      "stored 3 20\r\n"
                                                      "empty\r\n",
                                                      p);
    // Nine lines make seven steps, because the comment and the blank line add none.
    ASSERT_EQ(steps.size(), 7u);
    EXPECT_EQ(steps[0].bytes, ParameterBlock(p));
    EXPECT_EQ(steps[1].bytes, QByteArray("A B\t\v\\\a"));
    // One blank separates the command from its text; the other two, and the one at the end, belong
    // to the text.
    EXPECT_EQ(steps[2].bytes, QByteArray("  two leading blanks ")) << "the text runs to the end of the line";
    EXPECT_TRUE(steps[3].bytes.isEmpty());
    EXPECT_EQ(steps[3].pauseMs, 250);
    EXPECT_EQ(steps[4].bytes, ReadingRecord(21.5, Units::Celsius));
    EXPECT_EQ(steps[5].bytes, StoredRecord(3, 20, Units::Celsius));
    EXPECT_EQ(steps[6].bytes, EmptyLocationRecord());
}

TEST(SimulatorScript, RejectsBadLinesNamingTheLine)
{
    // The cases cover an unknown command, missing, negative and non-numeric arguments, an unknown
    // escape, one hex digit instead of two, a lone backslash at the end, and an argument where
    // none is taken.
    const char *bad[] = {"sned 72",  "pause",    "pause -5",  "pause soon",        "reading warm",
                         "stored 1", "send \\q", "send \\x4", "send ends with \\", "block now"};
    for (const char *line : bad) {
        try {
            ParseScript(QByteArray("empty\n") + line + "\n", ParameterSet());
            ADD_FAILURE() << "accepted: " << line;
        } catch (const std::runtime_error &error) {
            EXPECT_NE(std::string(error.what()).find("line 2"), std::string::npos) << error.what();
        }
    }
}

} // namespace
