// SPDX-License-Identifier: GPL-3.0-or-later
// The thermometer-bar control: one temperature against a scale, alarm limits and a blinking caption.
#pragma once

#include <cstdint>

#include <QString>
#include <QVariant>
#include <QWidget>

#include "tempbar/TempBarModel.h"

class QTimer;

// A vertical thermometer bar laid out in twips (2340 by 4590, scaled to fit
// the widget's size at those proportions, centred). It paints what its TempBarModel holds; every public
// operation below forwards to the model and then brings the blink timer,
// the screen, the accessible description and the accessible value up to date.
//
// Callers (the reading path, the settings dialog) use only these operations.
// Temperatures are 16-bit whole degrees in the current units. SetTemp,
// ClearTemp, SetMaxTemp, SetMinTemp, SetHighLimit and SetLowLimit throw
// Failure when the 16-bit range arithmetic overflows (a range wider than
// 32767 degrees); the operation then ends, keeping what it had already
// stored, and the caller's command or event trap catches it. The other
// operations never fail.
class TempBar : public QWidget {
    Q_OBJECT
public:
    explicit TempBar(QWidget *parent);

    // Public operations, in the control's dispatch order.
    void SetProjPath(const QString &path);
    // Shows t: caption (units, or a blinking "TEMP. OVER LIMIT" /
    // "TEMP. UNDER LIMIT" / "GRAPH SATURATED"), alarm colour and column.
    void SetTemp(int16_t t);
    // Shows MinTemp, which empties the column and restores the units caption.
    void ClearTemp();
    // The range; neither moves the column or the markers until the next
    // SetTemp or SetHighLimit/SetLowLimit, so set the range first.
    void SetMaxTemp(int16_t v);
    // Shows (on) or hides (off) both limit markers; a marker whose limit is
    // off the scale stays hidden. Off also turns the column cyan at the next SetTemp.
    void EnableAlarmLimits(bool on);
    bool IsAlarmOn() const;
    void EnableAutoRange(bool on);
    bool IsAutoRangeOn() const;
    int16_t GetMaxTemp() const;
    int16_t GetMinTemp() const;
    int16_t GetHighLimit() const;
    int16_t GetLowLimit() const;
    void SetMinTemp(int16_t v);
    // Caption "TEMP. BAR - DEG F" in yellow, visible.
    void SetUnitsDegF();
    // Store the limit and place its marker (hidden when off the scale).
    void SetHighLimit(int16_t v);
    void SetLowLimit(int16_t v);
    // Caption "TEMP. BAR - DEG C" in yellow, visible.
    void SetUnitsDegC();

    // The 200 ms blink timer's tick: the caption's visibility flips.
    void tmrBlinker_Timer();

    // What the control shows, for its window and for tests.
    const TempBarModel &Model() const { return model_; }

    QSize sizeHint() const override;

    // The caption blinker (200 ms, running only while the caption warns).
    QTimer *const tmrBlinker;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // Brings the blinker, the accessible description and value and the
    // screen up to date after an operation, also when it ended in a Failure.
    class Refresher;
    void SyncDisplay();

    TempBarModel model_;
    QVariant announcedValue_; // the accessible value last announced
};
