// SPDX-License-Identifier: GPL-3.0-or-later
// How wide a window must be for the window manager to show its title whole.
#include "platform/widgets/TitleWidth.h"

#include <QFontMetrics>
#include <QString>
#include <QWidget>

int WidthForTitle(const QWidget *window, const QString &title)
{
    QFont font = window->font();
    font.setBold(true);
    const QFontMetrics metrics(font);
    // The icon, minimise, maximise and close: window managers draw minimise
    // and maximise on most windows, and some on a window that keeps one size
    // whatever its hints ask (openbox does, but for the toolbar type).
    const int squares = 4;
    // Every square a title line high with a quarter line of padding each
    // side, and a line's padding at each end of the bar.
    const int square = metrics.height() * 3 / 2;
    return metrics.horizontalAdvance(title) + squares * square + 2 * metrics.height();
}
