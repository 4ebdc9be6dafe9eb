// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the thermometer's records: memory records, live readings and their formatting.
#include "link/RecordParsers.h"

#include "link/StringUtils.h"
#include "platform/Failure.h"
#include "platform/NumberRules.h"

namespace {
constexpr int ShortRecordLength = 13;
const QChar Blank(u' ');
const QChar Tab(u'\t');
const QChar Hash(u'#');
} // namespace

// True for exactly the records that FormatStoredDataLine turns into text rather than an empty
// result.
bool IsStoredDataPoint(const QString &line)
{
    return line.contains(Hash);
}

double ParseTemperatureLine(const QString &line, bool &valid)
{
    // Below 13 characters the second argument is not read, so the record stands in for it and no
    // conversion is made.
    return line.size() < ShortRecordLength ? ParseTemperatureLine(line, line, valid)
                                           : ParseTemperatureLine(line, StringUtils::SpacesToTabs(line), valid);
}

double ParseTemperatureLine(const QString &line, const QString &lineWithTabs, bool &valid)
{
    if (line.isEmpty())
        return 0.0;
    QStringView first = line;
    if (line.size() >= ShortRecordLength) {
        // Leading blanks stay in the field, since SpacesToTabs skips them: "21.5 C 10:00:00" gives
        // "21.5".
        const qsizetype tab = lineWithTabs.indexOf(Tab);
        // Only a view: lineWithTabs must outlive the parsing below, as the temporary made by the
        // shorter overload does.
        first = tab < 0 ? QStringView(lineWithTabs) : QStringView(lineWithTabs).left(tab);
    }
    // A numeric text's value is its leading value: one reading of it serves both.
    const std::optional<double> numeric = NumberRules::NumericValue(first);
    valid = numeric.has_value();
    return numeric ? *numeric : NumberRules::LeadingValue(first);
}

std::optional<int16_t> ReadingTemperature(double value)
{
    // ToInt16 throws for a value such as 40000; caught here, it becomes an empty result instead of
    // unwinding through the caller.
    try {
        return NumberRules::ToInt16(value);
    } catch (const Failure &) {
        return std::nullopt;
    }
}

QString FormatStoredDataLine(const QString &line)
{
    const qsizetype hash = line.indexOf(Hash);
    if (hash < 0)
        return QString();
    QString out;
    // The 8 is only headroom: each pair of blanks grows to three characters, and the text
    // reallocates if many do.
    out.reserve(line.size() + 8);
    out += Tab;
    out += Hash;
    const qsizetype n = line.size();
    qsizetype i = hash + 1;
    while (i < n) {
        const QChar c = line.at(i);
        // "12#21.5  C" becomes tab, "#21.5", CR LF, tab, "C"; two blanks at the end still add a
        // break.
        if (c == Blank && i + 1 < n && line.at(i + 1) == Blank) {
            out += QStringLiteral("\r\n\t");
            while (i < n && line.at(i) == Blank)
                ++i;
            continue;
        }
        out += c;
        ++i;
    }
    return out;
}
