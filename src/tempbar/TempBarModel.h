// SPDX-License-Identifier: GPL-3.0-or-later
// What the temperature bar shows: its numbers, caption, column and markers, without painting.
#pragma once

#include <array>
#include <cstdint>

#include <QColor>
#include <QString>

// One limit marker picture: where its top is and whether it is shown.
struct TempBarMarker {
    int top = 0;          // twips from the control's top
    bool visible = false; // shown on the control
    bool placed = false;  // its limit lies on the current scale
};

// The state of one temperature bar and every operation on it. The widget
// (TempBar) forwards its public operations here and paints what this holds;
// tests drive it directly.
//
// All temperatures are signed 16-bit whole degrees in the current units.
// Arithmetic on the range (max - min, t - min, v - min) is 16-bit: a
// difference outside -32768..32767 throws Failure and ends the operation,
// leaving whatever it had already stored.
//
// An empty range (MaxTemp equal to MinTemp, which empty settings give) has no
// scale: SetTemp still works, since the column is then always either empty
// (t <= MinTemp) or full and saturated (t > MaxTemp), and the limit markers
// are hidden because there is no level to point them at. Once a range with
// MaxTemp above MinTemp is set and the limits are set again, the markers
// come back.
class TempBarModel {
public:
    // A new bar: range 0 to 100, limits 85 and 25, alarm colouring on,
    // auto range off, caption "TEMP. BAR - DEG F", empty yellow column.
    TempBarModel();

    // Public operations, in the control's dispatch order.
    void SetProjPath(const QString &path);
    void SetTemp(int16_t t);
    void ClearTemp();
    void SetMaxTemp(int16_t v);
    void EnableAlarmLimits(bool on);
    bool IsAlarmOn() const { return alarmLimitsOn_; }
    void EnableAutoRange(bool on);
    bool IsAutoRangeOn() const { return autoRangeOn_; }
    int16_t GetMaxTemp() const { return maxTemp_; }
    int16_t GetMinTemp() const { return minTemp_; }
    int16_t GetHighLimit() const { return highLimit_; }
    int16_t GetLowLimit() const { return lowLimit_; }
    void SetMinTemp(int16_t v);
    void SetUnitsDegF();
    void SetHighLimit(int16_t v);
    void SetLowLimit(int16_t v);
    void SetUnitsDegC();

    // One tick of the 200 ms caption blinker: the caption's visibility flips.
    void BlinkerTick();

    // What the control shows.
    const QString &ProjPath() const { return projPath_; }
    int UnitsCode() const { return unitsCode_; } // 1 = degrees F, 2 = degrees C
    const QString &Caption() const { return caption_; }
    const QColor &CaptionColour() const { return captionColour_; }
    bool CaptionVisible() const { return captionVisible_; }
    bool BlinkerRunning() const { return blinkerRunning_; }
    int ColumnTop() const { return columnTop_; }
    int ColumnHeight() const { return columnHeight_; }
    const QColor &ColumnColour() const { return columnColour_; }
    const TempBarMarker &HighMarker() const { return highMarker_; }
    const TempBarMarker &LowMarker() const { return lowMarker_; }
    // The seven scale labels from the top: lblMaxTemp, lblTemp6, lblTemp5,
    // lblTemp4, lblTemp3, lblTemp2, lblMinTemp.
    const std::array<QString, 7> &ScaleLabels() const { return scaleLabels_; }
    // The last temperature given to SetTemp, and whether one is shown at
    // all (ClearTemp shows none).
    int16_t ShownTemp() const { return shownTemp_; }
    bool ShowsReading() const { return showsReading_; }

    // The caption, the alarm state of the shown temperature, the scale and
    // the limits as one sentence, for screen readers; not the temperature.
    QString Description() const;

private:
    void ShowUnitsCaption();
    QString AlarmOfShownTemp() const;
    void UpdateScaleLabels();
    void PlaceMarker(TempBarMarker &marker, int16_t v, double offset);

    int16_t minTemp_ = 0;
    int16_t maxTemp_ = 100;
    int16_t highLimit_ = 85;
    int16_t lowLimit_ = 25;
    int unitsCode_ = 1;
    bool alarmLimitsOn_ = true;
    bool autoRangeOn_ = false;
    QString projPath_;

    QString caption_;
    QColor captionColour_;
    bool captionVisible_ = true;
    bool blinkerRunning_ = false;

    int columnTop_;
    int columnHeight_ = 0;
    QColor columnColour_;
    int16_t shownTemp_ = 0;
    bool showsReading_ = false;

    TempBarMarker highMarker_;
    TempBarMarker lowMarker_;
    std::array<QString, 7> scaleLabels_;
};
