// SPDX-License-Identifier: GPL-3.0-or-later
// One fuzz input read as Settings.dat, with the checks every input must pass.
#include "SettingsFuzzEntry.h"

#include <array>
#include <cmath>
#include <exception>

#include <QBuffer>
#include <QByteArrayList>

#include "platform/Failure.h"
#include "platform/NumberRules.h"
#include "settings/DamagedEntries.h"
#include "settings/SettingsEntries.h"
#include "settings/SettingsFileIO.h"

namespace {

QString EntryName(int index)
{
    return QStringLiteral("entry %1").arg(index);
}

// Reading the bytes as the file format says: line n+1 into entry n, its LF
// and then a CR before it removed. A line longer than the reader's cap gives
// its first MaxEntryLength bytes (a CR among them ending it is removed as
// well), and the line after it still holds the next entry.
std::array<QString, SettingsEntryCount> ExpectedEntries(const QByteArray &bytes,
                                                        const std::array<QString, SettingsEntryCount> &before)
{
    std::array<QString, SettingsEntryCount> expected = before;
    QByteArrayList lines = bytes.split('\n');
    // A final line end closes the last line; it does not open another.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    for (int i = 0; i < SettingsEntryCount && i < lines.size(); ++i) {
        QByteArray line = lines[i].left(SettingsFileIO::MaxEntryLength);
        if (line.endsWith('\r'))
            line.chop(1);
        expected[static_cast<size_t>(i)] = QString::fromLatin1(line);
    }
    return expected;
}

QString CheckReadings(int index)
{
    const auto entry = static_cast<SettingsEntry>(index);
    try {
        const double values[] = {Settings::Number(entry), Settings::WholeTextNumber(entry), Settings::Whole(entry)};
        for (const double value : values)
            if (!std::isfinite(value))
                return EntryName(index) + QStringLiteral(" read as a value that is not finite");
        (void)Settings::Flag(entry);
        (void)Settings::FlagByValue(entry);
    } catch (const std::exception &e) {
        return EntryName(index) + QStringLiteral(" could not be read: ") + QString::fromUtf8(e.what());
    }
    // The 16-bit conversions of the port number, the time units and the
    // temperature bar may refuse a value, but only as a Failure.
    try {
        (void)NumberRules::ToInt16(Settings::Whole(entry));
        (void)NumberRules::ToInt16(NumberRules::RoundHalfEven(Settings::Number(entry)));
    } catch (const Failure &) {
    } catch (const std::exception &e) {
        return EntryName(index) + QStringLiteral(" failed a 16-bit conversion with ") + QString::fromUtf8(e.what());
    }
    return {};
}

// The load's repair: every numeric entry afterwards holds a number the chart
// can take (or none at all), each replaced entry is told with the text it
// held, and nothing else changes.
QString CheckRepair()
{
    const std::array<QString, SettingsEntryCount> read = ProgramSettings;
    const std::vector<DamagedEntry> damaged = DamagedEntries::Repair();
    size_t told = 0;
    for (int i = 0; i < SettingsEntryCount; ++i) {
        const auto entry = static_cast<SettingsEntry>(i);
        const QString &before = read[static_cast<size_t>(i)];
        const bool replaced = told < damaged.size() && damaged[told].entry == entry;
        if (replaced && damaged[told++].held != before)
            return EntryName(i) + QStringLiteral(" was told with a text it did not hold");
        if (!replaced && Settings::Text(entry) != before)
            return EntryName(i) + QStringLiteral(" changed without being told");
        if (replaced != (DamagedEntries::HoldsNumber(entry) && DamagedEntries::IsDamagedNumber(before)))
            return EntryName(i) + QStringLiteral(" was repaired against the rule");
        if (DamagedEntries::HoldsNumber(entry) && !NumberRules::IsChartValue(Settings::Number(entry)))
            return EntryName(i) + QStringLiteral(" reads as a number the chart cannot take after the repair");
    }
    if (told != damaged.size())
        return QStringLiteral("the repair told entries out of file order");
    ProgramSettings = read;
    return {};
}

} // namespace

QString RunSettingsFuzzInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    std::array<QString, SettingsEntryCount> before;
    for (int i = 0; i < SettingsEntryCount; ++i)
        before[static_cast<size_t>(i)] = QStringLiteral("before %1").arg(i);
    ProgramSettings = before;

    QBuffer file;
    file.setData(bytes);
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("the input could not be opened");
    SettingsFileIO::ReadSettingsEntries(file);

    const auto expected = ExpectedEntries(bytes, before);
    for (int i = 0; i < SettingsEntryCount; ++i)
        if (ProgramSettings[static_cast<size_t>(i)] != expected[static_cast<size_t>(i)])
            return EntryName(i) + QStringLiteral(" does not hold its line");
    for (int i = 0; i < SettingsEntryCount; ++i) {
        if (ProgramSettings[static_cast<size_t>(i)].contains(QLatin1Char('\n')))
            return EntryName(i) + QStringLiteral(" holds a line break");
        if (const QString broken = CheckReadings(i); !broken.isEmpty())
            return broken;
    }
    if (const QString broken = CheckRepair(); !broken.isEmpty())
        return broken;

    // What a save writes reads back as the same entries, carriage returns aside.
    const std::array<QString, SettingsEntryCount> read = ProgramSettings;
    const QByteArray saved = SettingsFileIO::SettingsFileBytes();
    if (saved.count("\r\n") != SettingsEntryCount || saved.count('\n') != SettingsEntryCount)
        return QStringLiteral("a save would not write 23 lines");
    ProgramSettings = before;
    QBuffer again;
    again.setData(saved);
    again.open(QIODevice::ReadOnly);
    SettingsFileIO::ReadSettingsEntries(again);
    for (int i = 0; i < SettingsEntryCount; ++i) {
        QString kept = read[static_cast<size_t>(i)];
        kept.remove(QLatin1Char('\r'));
        if (ProgramSettings[static_cast<size_t>(i)] != kept)
            return EntryName(i) + QStringLiteral(" changed between a save and the next load");
    }
    return {};
}
