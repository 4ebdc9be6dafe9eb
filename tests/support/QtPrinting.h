// SPDX-License-Identifier: GPL-3.0-or-later
// Readable GoogleTest output for Qt texts and rectangles: failures show the text, not its bytes.
#pragma once

#include <ostream>

#include <QByteArray>
#include <QRect>
#include <QString>
#include <QStringList>

inline void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QStringList &texts, std::ostream *out)
{
    *out << '{';
    for (qsizetype i = 0; i < texts.size(); ++i)
        *out << (i ? ", \"" : "\"") << texts[i].toStdString() << '"';
    *out << '}';
}

inline void PrintTo(const QRect &rect, std::ostream *out)
{
    *out << rect.width() << 'x' << rect.height() << (rect.left() < 0 ? "" : "+") << rect.left()
         << (rect.top() < 0 ? "" : "+") << rect.top();
}
