// SPDX-License-Identifier: GPL-3.0-or-later
// Records as the thermometer sends them, for the receiving side's unit tests.
#pragma once

#include <QString>
#include <QStringList>

namespace TestRecords {

// The eleven stored lines of a Fahrenheit parameter block, each with its CR
// (the first begins with the VT), interval 5 s, HAL 100, LAL 50.
inline QStringList ParameterBlockLines()
{
    return {QStringLiteral("\x0b  DEG F\r"),  QStringLiteral("  INT    5 SEC\r"), QStringLiteral("  EM    0.95\r"),
            QStringLiteral("  MAX   78\r"),   QStringLiteral("  MIN   70\r"),     QStringLiteral("  DIF   8\r"),
            QStringLiteral("  AVG   74.5\r"), QStringLiteral("  HAL   100\r"),    QStringLiteral("  LAL   50\r"),
            QStringLiteral("  MEMORY  12\r"), QStringLiteral("   72.0   DEG F\r")};
}

// The block's text as it is assembled: every line with its LF, then one
// trailing character, so the reading line is taken up.
inline QString FullParameterBlock()
{
    QString block;
    for (const QString &line : ParameterBlockLines())
        block += line + QStringLiteral("\n");
    return block + QStringLiteral("\r");
}

inline const QChar Bel(7);

} // namespace TestRecords
