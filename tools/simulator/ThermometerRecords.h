// SPDX-License-Identifier: GPL-3.0-or-later
// The records the thermometer transmits, byte for byte: parameter blocks, live
// readings and memory records, each ended by BEL.
#pragma once

#include <QByteArray>
#include <QList>

namespace simulator {

constexpr char Bel = '\a';
constexpr char Vt = '\v';

enum class Units { Fahrenheit, Celsius };

// "  DEG F" or "  DEG C": the units text of the units line and of readings.
QByteArray UnitsText(Units units);
// A temperature as the thermometer shows it: one decimal ("72.5", "-3.0").
QByteArray TemperatureText(double value);

// What a parameter block reports.
struct ParameterSet {
    Units units = Units::Fahrenheit;
    int intervalSeconds = 1;
    double emissivity = 0.95;
    double maximum = 78.4;
    double minimum = 70.2;
    double average = 74.1;
    bool averageAvailable = true; // false: the AVG line shows dashes
    double highAlarm = 100.0;
    double lowAlarm = 50.0;
    int storedCount = 0;   // the tenth line: readings held in memory
    double reading = 72.5; // the eleventh line
};

// The eleven stored lines of a block without their CR LF; the first begins
// with VT. Every line has at least 5 characters with its CR, and the reading
// line at least 13, so the receiver numbers all eleven and takes the reading.
QList<QByteArray> ParameterBlockLines(const ParameterSet &parameters);
// The whole block: the eleven lines each ended CR LF, a trailing CR (so the
// block's last character before BEL is not LF), then BEL.
QByteArray ParameterBlock(const ParameterSet &parameters);

// A live reading: the value right-aligned in six places, the units text,
// CR LF, BEL ("  72.5  DEG F" CR LF BEL). Always 13 or more characters before
// the BEL, so its first field is the value.
QByteArray ReadingRecord(double value, Units units);
// The same with the value given as text, for readings the thermometer garbles.
QByteArray ReadingRecord(const QByteArray &valueText, Units units);

// A memory record: "   #", then the location and the reading as fields
// separated by two blanks ("   #  12  75.0 DEG F" CR LF BEL).
QByteArray StoredRecord(int location, double value, Units units);
// An empty memory location: BEL alone.
QByteArray EmptyLocationRecord();

} // namespace simulator
