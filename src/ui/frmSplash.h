// SPDX-License-Identifier: GPL-3.0-or-later
// The start-up window: titles rolling open, then the laser sighting flashing.
#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include <QColor>
#include <QPointF>
#include <QWidget>

class QLabel;
class QTimer;

// One of the splash window's pictures or shapes, drawn by itself: the
// program's artwork, a laser beam, a laser dot or the decorative frame.
class SplashShape : public QWidget {
    Q_OBJECT
public:
    enum class Kind { Emblem, Thermometer, SightGlass, Beam, Dot, Frame };
    SplashShape(Kind kind, QWidget *parent);
    Kind ShapeKind() const { return kind_; }
    // A beam runs between two points of the parent's coordinates.
    void SetBeam(QPointF from, QPointF to);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Kind kind_;
    QPointF from_;
    QPointF to_;
};

class frmSplash : public QWidget {
    Q_OBJECT
public:
    // A borderless top-level window; it has no owner.
    explicit frmSplash(QWidget *parent = nullptr);
    ~frmSplash() override;

    // Full heights of the two titles, in twips.
    static constexpr int16_t MainTitleHeight = 510;
    static constexpr int16_t MinorTitleHeight = 375;
    // The height each title-timer tick adds, in twips.
    static constexpr int16_t TitleStep = 50;
    // The blink tick that ends the animation.
    static constexpr int16_t LastBlink = 14;

    // Runs when the animation ends, after the window is hidden and before it
    // is closed: the start-up shows the main window here.
    std::function<void()> OnFinished;

    // The counters of the animation: title heights in twips, the
    // title-finished flag and the blink count.
    int16_t TitleHeight() const { return titleHeight_; }
    int16_t SubtitleHeight() const { return subtitleHeight_; }
    bool TitleFinished() const { return titleFinished_ != 0; }
    int16_t BlinkCount() const { return blinkCount_; }

    // The two timers' ticks; callable directly.
    void tmrTitles_Timer();
    void tmrBlinker_Timer();

protected:
    // The window's first showing starts the title animation (its activation
    // is not waited for: a window manager may never activate a splash window).
    void showEvent(QShowEvent *event) override;

private:
    // ----- Controls, under their design names ---------------------------------

    QLabel *lblMain = nullptr;     // "VARNOSK INFRARED PYROMETER SERIES"
    QLabel *lblMinor = nullptr;    // "Infrared Temperature Measurement And DataLogging Program"
    SplashShape *Image1 = nullptr; // the program's emblem
    SplashShape *Image2 = nullptr; // the hand-held thermometer
    SplashShape *Image3 = nullptr; // the sight-glass it aims at, hidden until the first blink
    SplashShape *Shape1 = nullptr; // decorative frame
    // Indices 1 to 6 (shpLaser_1 ...); index 0 is not used and stays null.
    std::array<SplashShape *, 7> shpLaser{};
    std::array<SplashShape *, 7> shpDotCircle{};
    QTimer *tmrTitles = nullptr;  // 100 ms, off until the window is shown
    QTimer *tmrBlinker = nullptr; // 400 ms, off until the titles are complete

    void Form_Load();
    void SetLabelHeight(QLabel *label, int16_t twips);
    void SetLasersVisible(bool visible);

    int16_t titleHeight_ = 0;
    int16_t subtitleHeight_ = 0;
    int16_t titleFinished_ = 0;
    int16_t blinkCount_ = 0;
    bool started_ = false;
};

// The text colour a splash title shows (red while rolling open, yellow when complete).
QColor TitleColour(const QLabel *label);
