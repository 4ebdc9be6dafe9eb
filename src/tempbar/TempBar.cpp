// SPDX-License-Identifier: GPL-3.0-or-later
// The thermometer-bar control: one temperature against a scale, alarm limits and a blinking caption.
#include "tempbar/TempBar.h"

#include <QAccessible>
#include <QPainter>
#include <QTimer>

#include "platform/Desktop.h"
#include "platform/FocusRing.h"
#include "tempbar/TempBarAccessible.h"
#include "tempbar/TempBarArtwork.h"
#include "tempbar/TempBarGeometry.h"

namespace {
// Wraps the bar's model in a Qt widget: callers change the model through the public operations,
// and painting and assistive technology read it back. Operations that change the shown state first
// create a Refresher, whose destructor calls SyncDisplay once the model call has ended, by return
// or by exception. SyncDisplay then matches the blink timer to the model, announces a changed
// description or value and asks for a repaint. The timer's tick takes the same path.
constexpr int BlinkIntervalMs = 200;
} // namespace

class TempBar::Refresher {
public:
    explicit Refresher(TempBar &bar) : bar_(bar) {}
    // Runs during unwinding too, so a Failure from the model still leaves the display matching
    // what was stored. SyncDisplay must not throw here: an exception leaving a destructor ends the
    // program.
    ~Refresher() { bar_.SyncDisplay(); }
    Refresher(const Refresher &) = delete;
    Refresher &operator=(const Refresher &) = delete;

private:
    TempBar &bar_;
};

TempBar::TempBar(QWidget *parent) : QWidget(parent), tmrBlinker(new QTimer(this))
{
    tmrBlinker->setObjectName(QStringLiteral("tmrBlinker"));
    tmrBlinker->setInterval(BlinkIntervalMs);
    connect(tmrBlinker, &QTimer::timeout, this, &TempBar::tmrBlinker_Timer);
    // Installed before the first accessible property is set, since setting one can already make Qt
    // ask for this widget's interface.
    InstallTempBarAccessible();
    setAccessibleName(QStringLiteral("Temperature bar"));
    setFocusPolicy(Qt::TabFocus);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    SyncDisplay();
}

void TempBar::SetProjPath(const QString &path)
{
    model_.SetProjPath(path);
}

void TempBar::SetTemp(int16_t t)
{
    Refresher refresh(*this);
    model_.SetTemp(t);
}

void TempBar::ClearTemp()
{
    Refresher refresh(*this);
    model_.ClearTemp();
    // Paints at once instead of waiting for the event loop; the Refresher's destructor brings the
    // timer and the announcements up to date only after this.
    repaint();
}

void TempBar::SetMaxTemp(int16_t v)
{
    Refresher refresh(*this);
    model_.SetMaxTemp(v);
}

void TempBar::EnableAlarmLimits(bool on)
{
    Refresher refresh(*this);
    model_.EnableAlarmLimits(on);
}

bool TempBar::IsAlarmOn() const
{
    return model_.IsAlarmOn();
}

void TempBar::EnableAutoRange(bool on)
{
    Refresher refresh(*this);
    model_.EnableAutoRange(on);
}

bool TempBar::IsAutoRangeOn() const
{
    return model_.IsAutoRangeOn();
}

int16_t TempBar::GetMaxTemp() const
{
    return model_.GetMaxTemp();
}

int16_t TempBar::GetMinTemp() const
{
    return model_.GetMinTemp();
}

int16_t TempBar::GetHighLimit() const
{
    return model_.GetHighLimit();
}

int16_t TempBar::GetLowLimit() const
{
    return model_.GetLowLimit();
}

void TempBar::SetMinTemp(int16_t v)
{
    Refresher refresh(*this);
    model_.SetMinTemp(v);
}

void TempBar::SetUnitsDegF()
{
    Refresher refresh(*this);
    model_.SetUnitsDegF();
}

void TempBar::SetHighLimit(int16_t v)
{
    Refresher refresh(*this);
    model_.SetHighLimit(v);
}

void TempBar::SetLowLimit(int16_t v)
{
    Refresher refresh(*this);
    model_.SetLowLimit(v);
}

void TempBar::SetUnitsDegC()
{
    Refresher refresh(*this);
    model_.SetUnitsDegC();
}

// Flips only the caption's visibility, which the description leaves out, so a blink repaints
// without announcing anything.
void TempBar::tmrBlinker_Timer()
{
    Refresher refresh(*this);
    model_.BlinkerTick();
}

QSize TempBar::sizeHint() const
{
    const double width = TempBarGeometry::ControlWidth / TwipsPerPixelX();
    const double height = TempBarGeometry::ControlHeight / TwipsPerPixelY();
    return QSize(qRound(width), qRound(height));
}

void TempBar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // A window wider or taller than the bar (for its title) shows the
    // artwork at its design proportions, centred on the artwork's black.
    painter.fillRect(rect(), TempBarColours::Black);
    // At 15 twips a pixel the hint is 156 by 306; a 312 by 306 widget keeps that artwork size and
    // shifts it (312 - 156) / 2 = 78 pixels right.
    const QSize artwork = sizeHint().scaled(size(), Qt::KeepAspectRatio);
    painter.translate((width() - artwork.width()) / 2, (height() - artwork.height()) / 2);
    painter.scale(artwork.width() / double(TempBarGeometry::ControlWidth),
                  artwork.height() / double(TempBarGeometry::ControlHeight));
    TempBarArtwork::PaintTempBar(painter, model_);
    if (hasFocus() && window()->testAttribute(Qt::WA_KeyboardFocusChange)) {
        // rect() is in pixels, so the twip scale and the centring must be undone before the ring
        // is drawn.
        painter.resetTransform();
        // On the black of the artwork around the bar.
        DrawFocusRing(painter, rect(), TempBarColours::Black);
    }
}

void TempBar::SyncDisplay()
{
    // Starting a running timer again would restart its period; the blink
    // keeps its rhythm across readings.
    if (model_.BlinkerRunning() && !tmrBlinker->isActive())
        tmrBlinker->start();
    else if (!model_.BlinkerRunning() && tmrBlinker->isActive())
        tmrBlinker->stop();
    // Qt announces a changed description; the value is announced here, each
    // only when it changed.
    const QString description = model_.Description();
    if (accessibleDescription() != description)
        setAccessibleDescription(description);
    const QVariant value = TempBarAccessibleValue(model_);
    // A bar without a reading gives an invalid QVariant, equal to the initial announcedValue_, so
    // construction announces nothing while clearing a reading does.
    if (value != announcedValue_) {
        announcedValue_ = value;
        QAccessibleValueChangeEvent changed(this, value);
        QAccessible::updateAccessibility(&changed);
    }
    update();
}
