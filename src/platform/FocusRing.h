// SPDX-License-Identifier: GPL-3.0-or-later
// The mark of keyboard focus that every coloured control shows: a ring two pixels wide in black or white.
#pragma once

#include <QColor>
#include <QRect>

class QPainter;

// Width of the ring, in pixels.
constexpr int FocusRingWidth = 2;

// Black or white, whichever stands out more against background.
QColor FocusRingColour(const QColor &background);

// Draws the ring just inside rect, on a control or area whose colour there is background.
void DrawFocusRing(QPainter &painter, const QRect &rect, const QColor &background);
