// SPDX-License-Identifier: GPL-3.0-or-later
// Builders for the thermometer's records.
#include "simulator/ThermometerRecords.h"

namespace simulator {

namespace {

const QByteArray CrLf("\r\n");

QByteArray Labelled(const char *label, const QByteArray &value)
{
    return QByteArray("  ") + label + ' ' + value;
}

// Pads on the left only: "72.5" in six places gets two blanks. Longer text is returned whole,
// never cut, so a wide value shifts what follows.
QByteArray RightAligned(const QByteArray &text, int width)
{
    return text.size() >= width ? text : QByteArray(width - text.size(), ' ') + text;
}

} // namespace

QByteArray UnitsText(Units units)
{
    return units == Units::Fahrenheit ? QByteArray("  DEG F") : QByteArray("  DEG C");
}

QByteArray TemperatureText(double value)
{
    // For example, -0.04 is formatted as "-0.0" and then replaced by "0.0".
    QByteArray text = QByteArray::number(value, 'f', 1);
    // Rounding may leave a negative zero, which the display never shows.
    if (text == "-0.0")
        text = "0.0";
    return text;
}

QList<QByteArray> ParameterBlockLines(const ParameterSet &p)
{
    QList<QByteArray> lines;
    lines << QByteArray(1, Vt) + UnitsText(p.units);
    lines << QByteArray("  ") + QByteArray::number(p.intervalSeconds) + " SEC";
    lines << Labelled("EMS", QByteArray::number(p.emissivity, 'f', 2));
    lines << Labelled("MAX", TemperatureText(p.maximum));
    lines << Labelled("MIN", TemperatureText(p.minimum));
    // Derived from the unrounded values, so it can differ by 0.1 from the difference of the two
    // printed ones.
    lines << Labelled("DIF", TemperatureText(p.maximum - p.minimum));
    lines << Labelled("AVG", p.averageAvailable ? TemperatureText(p.average) : QByteArray("-----"));
    lines << Labelled("HAL", TemperatureText(p.highAlarm));
    lines << Labelled("LAL", TemperatureText(p.lowAlarm));
    lines << Labelled("MEM", QByteArray::number(p.storedCount));
    lines << RightAligned(TemperatureText(p.reading), 6) + UnitsText(p.units);
    return lines;
}

QByteArray ParameterBlock(const ParameterSet &parameters)
{
    QByteArray block;
    for (const QByteArray &line : ParameterBlockLines(parameters))
        block += line + CrLf;
    // The block therefore ends CR LF CR BEL.
    block += '\r';
    block += Bel;
    return block;
}

// The text is not checked, so it need not be a number. The padding to six, seven characters of
// units text and CR LF put at least 15 characters before the BEL.
QByteArray ReadingRecord(const QByteArray &valueText, Units units)
{
    return RightAligned(valueText, 6) + UnitsText(units) + CrLf + Bel;
}

QByteArray ReadingRecord(double value, Units units)
{
    return ReadingRecord(TemperatureText(value), units);
}

QByteArray StoredRecord(int location, double value, Units units)
{
    // One leading blank, unlike the two of UnitsText: two blanks separate fields in this record,
    // so the single one keeps the value and its units together.
    const QByteArray unitsWord = units == Units::Fahrenheit ? QByteArray(" DEG F") : QByteArray(" DEG C");
    return QByteArray("   #  ") + QByteArray::number(location) + "  " + TemperatureText(value) + unitsWord + CrLf + Bel;
}

QByteArray EmptyLocationRecord()
{
    return QByteArray(1, Bel);
}

} // namespace simulator
