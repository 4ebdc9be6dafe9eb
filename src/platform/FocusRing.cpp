// SPDX-License-Identifier: GPL-3.0-or-later
// The mark of keyboard focus that every coloured control shows: a ring two pixels wide in black or white.
#include "platform/FocusRing.h"

#include <QPainter>
#include <QPen>

#include "platform/ColourContrast.h"

QColor FocusRingColour(const QColor &background)
{
    return ContrastRatio(background, Qt::black) >= ContrastRatio(background, Qt::white) ? QColor(Qt::black)
                                                                                        : QColor(Qt::white);
}

void DrawFocusRing(QPainter &painter, const QRect &rect, const QColor &background)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(Qt::NoPen);
    painter.setBrush(FocusRingColour(background));
    // Four filled bands rather than a wide pen, which would straddle the edge.
    const int w = FocusRingWidth;
    painter.drawRect(QRect(rect.left(), rect.top(), rect.width(), w));
    painter.drawRect(QRect(rect.left(), rect.bottom() - w + 1, rect.width(), w));
    painter.drawRect(QRect(rect.left(), rect.top() + w, w, rect.height() - 2 * w));
    painter.drawRect(QRect(rect.right() - w + 1, rect.top() + w, w, rect.height() - 2 * w));
    painter.restore();
}
