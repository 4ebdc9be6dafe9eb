// SPDX-License-Identifier: GPL-3.0-or-later
// Scale arithmetic of the temperature bar: 16-bit differences, twip rounding.
#include "tempbar/TempBarGeometry.h"

#include <cmath>

#include "platform/Failure.h"
#include "platform/NumberRules.h"

namespace TempBarGeometry {

namespace {

// The bar keeps whole degrees in 16 bits, so a difference of two of them
// must fit 16 bits as well.
int16_t Difference16(int16_t a, int16_t b)
{
    return NumberRules::ToInt16(static_cast<double>(a) - static_cast<double>(b));
}

} // namespace

double ScaleY(int16_t t, int16_t minTemp, int16_t maxTemp)
{
    const int16_t offset = Difference16(t, minTemp);
    const int16_t span = Difference16(maxTemp, minTemp);
    if (span == 0)
        throw Failure(QStringLiteral("The temperature bar has an empty range (%1 to %2).").arg(minTemp).arg(maxTemp));
    return ColumnBottom - static_cast<double>(offset) / span * ScaleHeight;
}

int ColumnTopFor(int16_t t, int16_t minTemp, int16_t maxTemp)
{
    return static_cast<int>(NumberRules::RoundHalfEven(ScaleY(t, minTemp, maxTemp)));
}

int MarkerTopFor(int16_t v, int16_t minTemp, int16_t maxTemp, double offset)
{
    const double top = ScaleY(v, minTemp, maxTemp) - MarkerHeight / 2.0 - offset;
    return static_cast<int>(NumberRules::RoundHalfEven(top));
}

std::array<double, 5> InnerScaleValues(int16_t minTemp, int16_t maxTemp)
{
    const double step = std::abs(static_cast<double>(Difference16(maxTemp, minTemp))) / 6.0;
    std::array<double, 5> values{};
    for (int i = 0; i < 5; ++i)
        values[i] = minTemp + (i + 1) * step;
    return values;
}

} // namespace TempBarGeometry
