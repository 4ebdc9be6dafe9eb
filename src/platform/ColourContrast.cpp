// SPDX-License-Identifier: GPL-3.0-or-later
// How far two colours stand apart for the eye: relative luminance and contrast ratio.
#include "platform/ColourContrast.h"

#include <algorithm>
#include <cmath>

double RelativeLuminance(const QColor &colour)
{
    auto linear = [](int value) {
        const double c = value / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    const QColor rgb = colour.toRgb();
    return 0.2126 * linear(rgb.red()) + 0.7152 * linear(rgb.green()) + 0.0722 * linear(rgb.blue());
}

double ContrastRatio(const QColor &a, const QColor &b)
{
    const double la = RelativeLuminance(a);
    const double lb = RelativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}
