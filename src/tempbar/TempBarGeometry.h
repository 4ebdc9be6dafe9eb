// SPDX-License-Identifier: GPL-3.0-or-later
// Layout of the temperature bar in twips and the arithmetic that maps a temperature onto it.
#pragma once

#include <array>
#include <cstdint>

#include <QColor>

namespace TempBarGeometry {

// The whole control; everything below is measured from its top-left corner.
constexpr int ControlWidth = 2340;
constexpr int ControlHeight = 4590;

// Caption line (lblTempBar), centred between its two ends.
constexpr int CaptionLeft = 45;
constexpr int CaptionRight = 2115;
constexpr int CaptionTop = 135;
constexpr int CaptionHeight = 255;

// The bar's frame (shpBackBox).
constexpr int BackBoxLeft = 930;
constexpr int BackBoxRight = 1425;
constexpr int BackBoxTop = 480;
constexpr int BackBoxBottom = 4455;

// The filled column (shpIndicator): its bottom stays put, its top moves.
constexpr int ColumnLeft = 1035;
constexpr int ColumnWidth = 255;
constexpr int ColumnBottom = 4140;

// The scale: MinTemp sits at ColumnBottom, MaxTemp at ScaleTop.
constexpr int ScaleTop = 540;
constexpr int ScaleHeight = ColumnBottom - ScaleTop; // 3600

// Tick marks (Line1 .. Line7), top to bottom.
constexpr int TickLeft = 675;
constexpr int TickRight = 915;
constexpr std::array<int, 7> TickY = {525, 1125, 1725, 2325, 2925, 3525, 4125};

// Scale labels, right-aligned against the ticks; tops from lblMaxTemp
// (index 0) down to lblMinTemp (index 6).
constexpr int ScaleLabelLeft = 30;
constexpr int ScaleLabelRight = 660;
constexpr int ScaleLabelHeight = 240;
constexpr std::array<int, 7> ScaleLabelTop = {420, 1020, 1620, 2250, 2835, 3420, 4005};

// Limit markers (imageHighLimit, imageLowLimit), right of the bar.
constexpr int MarkerLeft = 1485;
constexpr int MarkerWidth = 690;
constexpr int MarkerHeight = 615;
// The high arrow sits a little higher above its level than the low one.
constexpr double HighMarkerOffset = 40.0;
constexpr double LowMarkerOffset = 40.0 * 100.0 / 3600.0;

// The base shape below the bar (Shape1).
constexpr int BaseLeft = 810;
constexpr int BaseTop = 4230;
constexpr int BaseWidth = 690;
constexpr int BaseHeight = 195;

// Height y(t) of temperature t on the scale running from minTemp (y 4140)
// to maxTemp (y 540). The differences t - minTemp and maxTemp - minTemp are
// 16-bit: one outside -32768..32767 is a Failure. An empty range
// (maxTemp == minTemp) has no scale and is a Failure too.
double ScaleY(int16_t t, int16_t minTemp, int16_t maxTemp);

// The column's top for temperature t: y(t) rounded to a whole twip, a half
// going to the even neighbour.
int ColumnTopFor(int16_t t, int16_t minTemp, int16_t maxTemp);

// A marker's top for limit v: y(v) less half the marker's height and its
// offset, rounded to a whole twip as the column top is.
int MarkerTopFor(int16_t v, int16_t minTemp, int16_t maxTemp, double offset);

// The five inner scale values, from lblTemp2 (one step above the bottom) to
// lblTemp6 (one step below the top): six equal steps of |max - min| / 6.
std::array<double, 5> InnerScaleValues(int16_t minTemp, int16_t maxTemp);

} // namespace TempBarGeometry

namespace TempBarColours {
inline const QColor Red{255, 0, 0};
inline const QColor Green{0, 255, 0};
inline const QColor Yellow{255, 255, 0};
inline const QColor Cyan{0, 255, 255};
inline const QColor Black{0, 0, 0};
} // namespace TempBarColours
