// SPDX-License-Identifier: GPL-3.0-or-later
// Counting a colour in a grabbed picture, for tests that check what a control paints.
#pragma once

#include <QColor>
#include <QImage>

// How many pixels of the picture have exactly this colour.
inline int PixelsOf(const QImage &picture, const QColor &colour)
{
    int count = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            count += picture.pixelColor(x, y) == colour;
    return count;
}
