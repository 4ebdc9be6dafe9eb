// SPDX-License-Identifier: GPL-3.0-or-later
// The simulator's records keep the rules the receiver depends on.
#include "simulator/ThermometerRecords.h"

#include <gtest/gtest.h>

namespace {

using namespace simulator;

// Compares the bytes built for parameter blocks, live readings, stored records and empty locations
// with literal text, so field widths, blanks and line ends all count. The block is checked twice:
// once as sent, cut at its line feeds, and once as the plain lines from ParameterBlockLines. Live
// and stored values share one decimal place, and BEL closes every kind of record.
TEST(ParameterBlock, HasElevenStoredLinesATrailingCharacterAndOneBel)
{
    for (Units units : {Units::Fahrenheit, Units::Celsius}) {
        ParameterSet p;
        p.units = units;
        p.intervalSeconds = 5;
        p.reading = -100.5; // the widest reading
        const QByteArray block = ParameterBlock(p);
        ASSERT_TRUE(block.startsWith(Vt));
        ASSERT_TRUE(block.endsWith(Bel));
        EXPECT_EQ(block.count(Bel), 1) << "BEL only ends the record";
        EXPECT_NE(block[block.size() - 2], '\n') << "the last character before BEL is not LF";

        // With BEL chopped off, eleven CR LF endings and a last lone CR split into twelve pieces.
        const QList<QByteArray> pieces = block.chopped(1).split('\n');
        ASSERT_EQ(pieces.size(), 12) << "eleven lines, then the trailing character";
        for (int k = 0; k < 11; ++k) {
            EXPECT_TRUE(pieces[k].endsWith('\r')) << k;
            EXPECT_GE(pieces[k].size(), 5) << "every line is long enough to be numbered: " << k;
        }
        EXPECT_EQ(pieces[0], QByteArray("\v") + (units == Units::Fahrenheit ? "  DEG F" : "  DEG C") + "\r");
        EXPECT_EQ(pieces[1], QByteArray("  5 SEC\r"));
        EXPECT_GE(pieces[10].size(), 13) << "the reading line is read by its first field";
        // Six characters fill the number field, so no blank comes first; 72.5 would have two.
        EXPECT_TRUE(pieces[10].startsWith("-100.5  DEG "));
        EXPECT_EQ(pieces[11], QByteArray("\r"));
    }
}

TEST(ParameterBlock, LinesCarryTheValuesAfterTheirLabels)
{
    ParameterSet p;
    p.emissivity = 0.9;
    p.maximum = 80.0;
    p.minimum = 70.5;
    p.highAlarm = 100.0;
    p.lowAlarm = -5.0;
    p.storedCount = 12;
    // These lines come without CR LF, in the same order as in the block.
    const QList<QByteArray> lines = ParameterBlockLines(p);
    ASSERT_EQ(lines.size(), 11);
    EXPECT_EQ(lines[2], QByteArray("  EMS 0.90"));
    EXPECT_EQ(lines[3], QByteArray("  MAX 80.0"));
    EXPECT_EQ(lines[4], QByteArray("  MIN 70.5"));
    // The difference follows from the values above: 80.0 - 70.5 = 9.5.
    EXPECT_EQ(lines[5], QByteArray("  DIF 9.5"));
    EXPECT_EQ(lines[6], QByteArray("  AVG 74.1"));
    EXPECT_EQ(lines[7], QByteArray("  HAL 100.0"));
    EXPECT_EQ(lines[8], QByteArray("  LAL -5.0"));
    EXPECT_EQ(lines[9], QByteArray("  MEM 12"));
    EXPECT_EQ(lines[10], QByteArray("  72.5  DEG F"));

    // The line keeps its place without an average, so the lines after it do not move up.
    p.averageAvailable = false;
    EXPECT_EQ(ParameterBlockLines(p)[6], QByteArray("  AVG -----")) << "no average: a row of dashes";
}

TEST(ThermometerRecords, ReadingsStoredRecordsAndEmptyLocations)
{
    EXPECT_EQ(ReadingRecord(72.5, Units::Fahrenheit), QByteArray("  72.5  DEG F\r\n\a"));
    EXPECT_EQ(ReadingRecord(5, Units::Celsius), QByteArray("   5.0  DEG C\r\n\a"));
    // Rounded to one decimal this is zero, and the minus sign must go with it.
    EXPECT_EQ(ReadingRecord(-0.04, Units::Celsius), QByteArray("   0.0  DEG C\r\n\a"));
    EXPECT_EQ(ReadingRecord(QByteArray("ERR"), Units::Fahrenheit), QByteArray("   ERR  DEG F\r\n\a"));
    // Each of these numbers takes six characters with its padding; two blanks, "DEG F", CR LF and
    // BEL bring the record to 16.
    for (double value : {0.0, -40.0, 1999.9})
        EXPECT_GE(ReadingRecord(value, Units::Fahrenheit).size(), 14) << "13 characters or more before the BEL";
    // A stored value has one blank before DEG, a live reading two.
    EXPECT_EQ(StoredRecord(12, 75, Units::Fahrenheit), QByteArray("   #  12  75.0 DEG F\r\n\a"));
    EXPECT_EQ(EmptyLocationRecord(), QByteArray("\a"));
}

} // namespace
