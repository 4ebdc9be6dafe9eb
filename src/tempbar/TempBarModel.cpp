// SPDX-License-Identifier: GPL-3.0-or-later
// The temperature bar's operations: caption, alarm colour, column, markers and scale.
#include "tempbar/TempBarModel.h"

#include "platform/AlarmWords.h"
#include "platform/NumberRules.h"
#include "tempbar/TempBarGeometry.h"

using namespace TempBarGeometry;

namespace {
// Holds the bar's state without any Qt widget: range, limits, caption, column, markers and scale
// labels. The setters store their input first and then derive positions or labels through
// TempBarGeometry, which can throw, so a failed call keeps the new input beside older derived
// values. A new range redraws only the labels; the column waits for the next SetTemp and each
// marker for its own limit setter, so the range has to be set first.
const QString OverLimitCaption = QStringLiteral("TEMP. OVER LIMIT");
const QString UnderLimitCaption = QStringLiteral("TEMP. UNDER LIMIT");
const QString SaturatedCaption = QStringLiteral("GRAPH SATURATED");
const QString DegFCaption = QStringLiteral("TEMP. BAR - DEG F");
const QString DegCCaption = QStringLiteral("TEMP. BAR - DEG C");
} // namespace

// The units, range and limits are stored before SetTemp because it reads them all. The setters
// called after it fill the end labels and place the markers, which plain assignment would leave
// undone.
TempBarModel::TempBarModel() : columnTop_(ColumnBottom)
{
    autoRangeOn_ = false;
    alarmLimitsOn_ = true;
    SetUnitsDegF();
    minTemp_ = 0;
    maxTemp_ = 100;
    highLimit_ = 85;
    lowLimit_ = 25;
    SetTemp(0);
    SetMinTemp(0);
    SetMaxTemp(100);
    SetHighLimit(85);
    SetLowLimit(25);
    UpdateScaleLabels();
    columnColour_ = TempBarColours::Yellow;
    // SetTemp above has marked a reading as shown, though nothing has been measured yet.
    showsReading_ = false;
}

void TempBarModel::SetProjPath(const QString &path)
{
    projPath_ = path;
}

// Works in three steps: caption, column colour, column height. With range 0 to 100 and limits 25
// and 85, t = 50 is green, its top is 4140 - 50 / 100 * 3600 = 2340 and its height 1800.
void TempBarModel::SetTemp(int16_t t)
{
    shownTemp_ = t;
    showsReading_ = true;

    if (!autoRangeOn_) {
        if (t > maxTemp_) {
            caption_ = OverLimitCaption;
            captionColour_ = TempBarColours::Red;
            blinkerRunning_ = true;
        } else if (t < minTemp_) {
            caption_ = UnderLimitCaption;
            captionColour_ = TempBarColours::Yellow;
            blinkerRunning_ = true;
        } else {
            // Also makes the caption visible again, so a blinker stopped in its dark phase does
            // not leave it hidden.
            ShowUnitsCaption();
            blinkerRunning_ = false;
        }
    }

    // Both limits belong to the lower band: with 25 and 85, 25 is yellow, 26 and 85 are green, and
    // 86 is red.
    if (!alarmLimitsOn_)
        columnColour_ = TempBarColours::Cyan;
    else if (t > highLimit_)
        columnColour_ = TempBarColours::Red;
    else if (t > lowLimit_)
        columnColour_ = TempBarColours::Green;
    else
        columnColour_ = TempBarColours::Yellow;

    if (t > maxTemp_) {
        columnTop_ = ScaleTop;
        columnHeight_ = ScaleHeight;
        caption_ = SaturatedCaption;
    } else if (t <= minTemp_) {
        // columnTop_ keeps its last value; the zero height alone marks the column as empty.
        columnHeight_ = 0;
    } else {
        if (!autoRangeOn_)
            ShowUnitsCaption();
        // Here minTemp < t <= maxTemp, so the range is never empty.
        const int top = ColumnTopFor(t, minTemp_, maxTemp_);
        columnTop_ = top;
        columnHeight_ = ColumnBottom - top;
    }
}

void TempBarModel::ClearTemp()
{
    SetTemp(minTemp_);
    // Must follow SetTemp, which sets the flag to true.
    showsReading_ = false;
}

void TempBarModel::SetMaxTemp(int16_t v)
{
    // Stored before the labels are worked out: with a minimum of -20000, a maximum of 20000 gives
    // a span of 40000, which does not fit 16 bits, and the inner labels stay as they were.
    maxTemp_ = v;
    scaleLabels_[0] = QString::number(v);
    UpdateScaleLabels();
}

void TempBarModel::EnableAlarmLimits(bool on)
{
    alarmLimitsOn_ = on;
    // A marker whose limit is off the scale has no true position to show.
    highMarker_.visible = on && highMarker_.placed;
    lowMarker_.visible = on && lowMarker_.placed;
}

void TempBarModel::EnableAutoRange(bool on)
{
    autoRangeOn_ = on;
}

void TempBarModel::SetMinTemp(int16_t v)
{
    minTemp_ = v;
    scaleLabels_[6] = QString::number(v);
    UpdateScaleLabels();
}

void TempBarModel::SetUnitsDegF()
{
    unitsCode_ = 1;
    caption_ = DegFCaption;
    captionColour_ = TempBarColours::Yellow;
    captionVisible_ = true;
}

void TempBarModel::SetHighLimit(int16_t v)
{
    highLimit_ = v;
    PlaceMarker(highMarker_, v, HighMarkerOffset);
}

void TempBarModel::SetLowLimit(int16_t v)
{
    lowLimit_ = v;
    PlaceMarker(lowMarker_, v, LowMarkerOffset);
}

void TempBarModel::SetUnitsDegC()
{
    unitsCode_ = 2;
    caption_ = DegCCaption;
    captionColour_ = TempBarColours::Yellow;
    captionVisible_ = true;
}

void TempBarModel::BlinkerTick()
{
    captionVisible_ = !captionVisible_;
}

void TempBarModel::ShowUnitsCaption()
{
    if (unitsCode_ == 1)
        SetUnitsDegF();
    else
        SetUnitsDegC();
}

// For 0 to 100 the step is 100 / 6, so values[0], about 16.7, goes to label 5 and values[4], about
// 83.3, to label 1. Labels 0 and 6 belong to SetMaxTemp and SetMinTemp.
void TempBarModel::UpdateScaleLabels()
{
    const std::array<double, 5> values = InnerScaleValues(minTemp_, maxTemp_);
    // values run upwards from lblTemp2; the labels are held from the top.
    for (int i = 0; i < 5; ++i)
        scaleLabels_[5 - i] = NumberRules::Format(values[i], QStringLiteral("0.0"));
}

void TempBarModel::PlaceMarker(TempBarMarker &marker, int16_t v, double offset)
{
    // Off the scale, or no scale at all: nothing to point at.
    if (v > maxTemp_ || v < minTemp_ || maxTemp_ == minTemp_) {
        marker.visible = false;
        marker.placed = false;
        return;
    }
    // For a high limit of 85 on 0 to 100, y is 1080; less 307.5 and 40 that is 732.5, which rounds
    // to the even 732.
    marker.top = MarkerTopFor(v, minTemp_, maxTemp_, offset);
    // Remembered apart from visible, so that EnableAlarmLimits can bring back a hidden marker
    // without working out its position again.
    marker.placed = true;
    marker.visible = true;
}

// What the column's colour tells, by the same comparisons as SetTemp.
QString TempBarModel::AlarmOfShownTemp() const
{
    if (shownTemp_ > highLimit_)
        return AlarmWords::AboveHigh(QString::number(highLimit_));
    if (shownTemp_ > lowLimit_)
        return AlarmWords::Within(QString::number(lowLimit_), QString::number(highLimit_));
    return AlarmWords::AtOrBelowLow(QString::number(lowLimit_));
}

QString TempBarModel::Description() const
{
    // The temperature itself is the bar's accessible value: left out here,
    // the description changes, and is announced, only with the state.
    QString text = caption_ + QStringLiteral(". ");
    // Tested first because shownTemp_ still holds a number after ClearTemp, and an alarm state
    // drawn from it would be false. A new model reads "TEMP. BAR - DEG F. No temperature shown,
    // scale 0 to 100, high alarm limit 85, low alarm limit 25."
    if (!showsReading_)
        text += QStringLiteral("No temperature shown, ");
    else if (alarmLimitsOn_)
        text += AlarmOfShownTemp() + QStringLiteral(", ");
    text += QStringLiteral("scale %1 to %2").arg(minTemp_).arg(maxTemp_);
    if (alarmLimitsOn_)
        text += QStringLiteral(", high alarm limit %1, low alarm limit %2.").arg(highLimit_).arg(lowLimit_);
    else
        text += QStringLiteral(", alarm indicators off.");
    return text;
}
