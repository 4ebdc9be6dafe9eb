// SPDX-License-Identifier: GPL-3.0-or-later
// Text routines for the thermometer's 8-bit records.
#include "link/StringUtils.h"

#include <algorithm>

namespace StringUtils {

namespace {
constexpr QChar Blank = QLatin1Char(' ');
constexpr QChar Tab = QLatin1Char('\t');
constexpr QChar Bel = QChar(7);
} // namespace

void StringToCharArray(const QString &s, std::vector<QString> &chars, int &count)
{
    if (s.isEmpty())
        return;
    // Resizing also drops elements left from a longer earlier text.
    chars.resize(static_cast<size_t>(s.size()));
    for (qsizetype i = 0; i < s.size(); ++i)
        chars[static_cast<size_t>(i)] = QString(s[i]);
    count = static_cast<int>(s.size());
}

QString CharArrayToString(const std::vector<QString> &chars, int count)
{
    QString out;
    // A negative count gives the empty text, and 5 with three elements joins three.
    const int n = std::clamp(count, 0, static_cast<int>(chars.size()));
    for (int i = 0; i < n; ++i)
        out += chars[static_cast<size_t>(i)];
    return out;
}

QString RemoveControlChars(const QString &s)
{
    QString out;
    out.reserve(s.size());
    for (const QChar c : s) {
        // Tabs, CR and LF go too, so fields must be split before this; code 127 and above stays.
        if (c.unicode() > 31)
            out += c;
    }
    return out;
}

QString SpacesToTabs(const QString &s)
{
    // Each replacement is one character for one, so length and positions match the input.
    QString out = s;
    const qsizetype n = out.size();
    qsizetype i = 0;
    while (i < n && out[i] == Blank)
        ++i;
    bool afterBlank = false;
    while (i < n) {
        if (out[i] == Blank) {
            if (!afterBlank) {
                out[i] = Tab;
                // With the step below this moves two places: "a b c" gets a tab only after "a",
                // because "b" is never seen to reset afterBlank.
                ++i; // the character after a replaced blank is passed over
            }
            afterBlank = true;
        } else {
            afterBlank = false;
        }
        ++i;
        // Blanks behind the BEL stay blanks. A BEL passed over after a replaced blank is not
        // noticed.
        if (i < n && out[i] == Bel)
            break;
    }
    return out;
}

} // namespace StringUtils
