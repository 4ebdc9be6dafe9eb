// SPDX-License-Identifier: GPL-3.0-or-later
// The status picture of the link: thermometer, computer, radar sweep and status line.
#pragma once

#include <QWidget>

#include "link/RadarSweep.h"

class QLabel;
class QTimer;

// A drawing of the hand-held thermometer (imgIRSyst) on the left and a
// desktop computer (imgDeskTop) on the right, seven green radar lines
// (lnRadar 1 to 7, line 1 nearest the computer) between them, and the yellow
// status line lblStatus underneath. While scanning, tmrIRGraphics lights one
// radar line after the other every 300 ms.
class IRSystem : public QWidget {
    Q_OBJECT
public:
    explicit IRSystem(QWidget *parent);

    void ScanForIrSystem();
    void SetToIdle();
    void WaitForDevice(const QString &device);
    // One tick of tmrIRGraphics.
    void tmrIRGraphics_Timer();

    // Whether lnRadar(index), 1 to 7, is shown.
    bool RadarLineVisible(int index) const;
    const RadarSweep &Sweep() const { return sweep_; }

    QLabel *const lblStatus;
    QTimer *const tmrIRGraphics;

    // The radar lines' colour, 0x00BBGGRR 49152: RGB 0, 192, 0.
    static constexpr uint32_t RadarColour = 49152;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void Apply();
    QRect PictureArea() const;

    RadarSweep sweep_;
};
