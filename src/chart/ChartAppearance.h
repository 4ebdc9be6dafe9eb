// SPDX-License-Identifier: GPL-3.0-or-later
// The chart's three colour presets: STANDARD, OSCILLISCOPE and PLAIN.
#pragma once

#include <QColor>

// The limit lines take a colour of each preset, so that they stand out on
// its plotting region (a contrast of at least 3:1) and apart from its
// readings and grid: dark red and dark blue on the white regions, white
// and black on the oscilloscope's green, where dark lines sink in.
struct AppearancePreset {
    QColor chartArea;
    QColor plotArea;
    QColor axisLines;
    QColor gridLines;
    QColor readings;
    QColor highLimit;
    QColor lowLimit;
};

namespace ChartAppearance {

inline const AppearancePreset Standard{.chartArea = QColor(173, 216, 230),
                                       .plotArea = QColor(255, 255, 255),
                                       .axisLines = QColor(0, 0, 0),
                                       .gridLines = QColor(0, 0, 0),
                                       .readings = QColor(128, 64, 0),
                                       .highLimit = QColor(128, 0, 0),
                                       .lowLimit = QColor(0, 0, 170)};
inline const AppearancePreset Scope{.chartArea = QColor(0, 0, 0),
                                    .plotArea = QColor(0, 147, 0),
                                    .axisLines = QColor(255, 255, 0),
                                    .gridLines = QColor(177, 255, 100),
                                    .readings = QColor(255, 255, 74),
                                    .highLimit = QColor(255, 255, 255),
                                    .lowLimit = QColor(0, 0, 0)};
inline const AppearancePreset Plain{.chartArea = QColor(255, 255, 255),
                                    .plotArea = QColor(255, 255, 255),
                                    .axisLines = QColor(0, 0, 0),
                                    .gridLines = QColor(0, 0, 0),
                                    .readings = QColor(255, 0, 0),
                                    .highLimit = QColor(128, 0, 0),
                                    .lowLimit = QColor(0, 0, 170)};

} // namespace ChartAppearance
