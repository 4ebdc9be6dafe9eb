// SPDX-License-Identifier: GPL-3.0-or-later
// The 23 entries of Settings.dat by name, and the one way each kind is read and written.
#pragma once

#include <array>
#include <cstdint>

#include <QString>

// Line n+1 of Settings.dat holds the entry numbered n; only this table and
// the file's reader and writer know the numbers.
enum class SettingsEntry : int {
    ChartYMax = 0,        // number
    ChartYMin = 1,        // number
    ChartXMax = 2,        // number, in the current time units
    ChartXMin = 3,        // number
    Unused4 = 4,          // kept as read
    Unused5 = 5,          // kept as read
    ChartYTitle = 6,      // free text
    ChartXTitle = 7,      // free text
    AutoScaleAtStart = 8, // flag
    AutoCompressed = 9,   // flag: plotting mode AUTO COMPRESSED REAL TIME
    StripChart = 10,      // flag: plotting mode REAL TIME STRIP CHART
    BarMax = 11,          // number: temperature bar range maximum
    BarMin = 12,          // number: temperature bar range minimum
    HighAlarm = 13,       // number
    LowAlarm = 14,        // number
    AlarmIndicators = 15, // flag: visible alarm limits on the bar
    TimeUnits = 16,       // whole number: 0 SECONDS, 1 MINUTES, 2 HOURS, 3 DAYS
    AutoScale = 17,       // flag: AUTO SCALE Y AXIS, live state
    Appearance = 18,      // "0" standard, "1" plain, "2" oscilloscope
    SerialPort = 19,      // whole number
    Fixed = 20,           // always "300"
    LimitMarkers = 21,    // flag: DISPLAY LIMIT MARKERS
    AudibleAlarms = 22,   // flag
};

constexpr int SettingsEntryCount = 23;

// The entries' texts in file order, empty at start. Read and written through
// the accessors below; the array as a whole is for the file's reader and
// writer and for replacing all entries at once.
inline std::array<QString, SettingsEntryCount> ProgramSettings;

namespace Settings {

// The entry's text exactly as held.
const QString &Text(SettingsEntry entry);
void SetText(SettingsEntry entry, const QString &text);

// A flag compared with "1" as text: any other text is off.
bool Flag(SettingsEntry entry);
// A flag taken by its value: on when the whole text is a number equal to 1
// (" 1" and "1.0" are on; a text that is not a number is off).
bool FlagByValue(SettingsEntry entry);
// Writes "1" or "0".
void SetFlag(SettingsEntry entry, bool on);
// How every flag of the program's files is written: "1" or "0".
QString FlagText(bool on);

// The entry by the leading-number rule: blanks skipped, the longest leading
// number taken, 0 when there is none. A number beyond the range of a double
// (which only a damaged file holds) reads as none.
double Number(SettingsEntry entry);
// The entry when its whole text is one number; 0 when it is not (or when it
// is beyond the range of a double).
double WholeTextNumber(SettingsEntry entry);
// Number(entry) rounded to a whole number, halves away from zero (99.5 gives 100).
double Whole(SettingsEntry entry);
// Writes a whole number as decimal text.
void SetWhole(SettingsEntry entry, int value);

} // namespace Settings
