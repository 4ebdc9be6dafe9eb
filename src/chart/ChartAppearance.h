// SPDX-License-Identifier: GPL-3.0-or-later
// The chart's three colour presets: STANDARD, OSCILLISCOPE and PLAIN.
#pragma once

#include <QColor>

struct AppearancePreset {
    QColor chartArea;
    QColor plotArea;
    QColor axisLines;
    QColor gridLines;
    QColor readings;
};

namespace ChartAppearance {

inline const AppearancePreset Standard{QColor(173, 216, 230), QColor(255, 255, 255), QColor(0, 0, 0), QColor(0, 0, 0),
                                       QColor(128, 64, 0)};
inline const AppearancePreset Scope{QColor(0, 0, 0), QColor(0, 147, 0), QColor(255, 255, 0), QColor(177, 255, 100),
                                    QColor(255, 255, 74)};
inline const AppearancePreset Plain{QColor(255, 255, 255), QColor(255, 255, 255), QColor(0, 0, 0), QColor(0, 0, 0),
                                    QColor(255, 0, 0)};

} // namespace ChartAppearance
