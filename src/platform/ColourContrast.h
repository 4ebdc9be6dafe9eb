// SPDX-License-Identifier: GPL-3.0-or-later
// How far two colours stand apart for the eye: relative luminance and contrast ratio.
#pragma once

#include <QColor>

// Relative luminance of a colour on the sRGB scale, 0 (black) to 1 (white).
double RelativeLuminance(const QColor &colour);
// The contrast ratio of two colours, 1 (the same) to 21 (black on white);
// 3 is the least at which a line or a large caption stands out.
double ContrastRatio(const QColor &a, const QColor &b);
