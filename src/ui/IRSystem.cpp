// SPDX-License-Identifier: GPL-3.0-or-later
// The status picture of the link: thermometer, computer, radar sweep and status line.
#include "ui/IRSystem.h"

#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>
#include <QVBoxLayout>

#include "ui/ControlColors.h"

namespace {
constexpr int SweepIntervalMs = 300;
const QColor Black(0, 0, 0);
const QColor Yellow(255, 255, 0);

// The drawings are made in a 360 x 150 design space and scaled to the widget.
constexpr qreal DesignWidth = 360.0;
constexpr qreal DesignHeight = 150.0;

// The hand-held thermometer: a pistol-grip body with its lens pointing right,
// a small display on its back and a trigger under the barrel.
void DrawThermometer(QPainter &p)
{
    p.setPen(QPen(QColor(20, 20, 20), 1.5));
    QPainterPath body;
    body.moveTo(18, 52);
    body.lineTo(104, 46);
    body.quadTo(112, 46, 112, 56);
    body.lineTo(112, 70);
    body.quadTo(112, 78, 104, 78);
    body.lineTo(66, 80);
    body.lineTo(58, 126);
    body.quadTo(56, 132, 48, 132);
    body.lineTo(36, 132);
    body.quadTo(30, 132, 31, 124);
    body.lineTo(38, 80);
    body.lineTo(22, 80);
    body.quadTo(12, 80, 12, 66);
    body.quadTo(12, 52, 18, 52);
    body.closeSubpath();
    QLinearGradient shade(0, 46, 0, 132);
    shade.setColorAt(0.0, QColor(250, 210, 60));
    shade.setColorAt(1.0, QColor(200, 140, 20));
    p.setBrush(shade);
    p.drawPath(body);

    // Lens housing and lens at the front.
    p.setBrush(QColor(60, 60, 70));
    p.drawRoundedRect(QRectF(108, 50, 12, 24), 3, 3);
    p.setBrush(QColor(150, 40, 40));
    p.drawEllipse(QRectF(114, 55, 8, 14));

    // Display and two buttons on the back of the body.
    p.setBrush(QColor(170, 200, 160));
    p.drawRect(QRectF(22, 57, 30, 14));
    p.setPen(QPen(QColor(30, 50, 30), 1));
    p.setFont(QFont(QStringLiteral("Sans"), 6, QFont::Bold));
    p.drawText(QRectF(22, 57, 30, 14), Qt::AlignCenter, QStringLiteral("72.5"));
    p.setPen(QPen(QColor(20, 20, 20), 1));
    p.setBrush(QColor(200, 30, 30));
    p.drawEllipse(QRectF(58, 59, 7, 7));
    p.setBrush(QColor(40, 120, 40));
    p.drawEllipse(QRectF(70, 59, 7, 7));

    // Trigger.
    p.setBrush(QColor(60, 60, 70));
    QPainterPath trigger;
    trigger.moveTo(66, 82);
    trigger.quadTo(76, 88, 70, 100);
    trigger.lineTo(64, 98);
    trigger.quadTo(68, 90, 62, 84);
    trigger.closeSubpath();
    p.drawPath(trigger);

    // The cable to the serial port.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(40, 40, 40), 2));
    QPainterPath cable;
    cable.moveTo(44, 132);
    cable.cubicTo(44, 146, 90, 146, 120, 140);
    p.drawPath(cable);
}

// The desktop computer: monitor with a blue screen on a stand, a system
// unit below it and a keyboard in front.
void DrawComputer(QPainter &p)
{
    p.setPen(QPen(QColor(20, 20, 20), 1.5));
    p.setBrush(QColor(215, 210, 195));
    p.drawRoundedRect(QRectF(258, 22, 88, 66), 5, 5);
    QLinearGradient screen(0, 28, 0, 80);
    screen.setColorAt(0.0, QColor(40, 80, 200));
    screen.setColorAt(1.0, QColor(10, 30, 110));
    p.setBrush(screen);
    p.drawRect(QRectF(265, 29, 74, 50));
    // A small strip chart on the screen.
    p.setPen(QPen(QColor(255, 255, 0), 1.2));
    const QPointF trace[] = {{268, 66}, {280, 60}, {290, 63}, {300, 50}, {312, 55}, {324, 44}, {336, 48}};
    p.drawPolyline(trace, 7);

    p.setPen(QPen(QColor(20, 20, 20), 1.5));
    p.setBrush(QColor(190, 185, 170));
    p.drawRect(QRectF(292, 88, 20, 8));
    p.setBrush(QColor(215, 210, 195));
    p.drawRoundedRect(QRectF(250, 96, 104, 22), 3, 3);
    p.setBrush(QColor(60, 60, 60));
    p.drawRect(QRectF(262, 104, 34, 4));
    p.setBrush(QColor(40, 200, 40));
    p.drawEllipse(QRectF(336, 103, 6, 6));

    // Keyboard.
    p.setBrush(QColor(200, 195, 180));
    QPainterPath keyboard;
    keyboard.moveTo(254, 124);
    keyboard.lineTo(350, 124);
    keyboard.lineTo(356, 140);
    keyboard.lineTo(248, 140);
    keyboard.closeSubpath();
    p.drawPath(keyboard);
    p.setPen(QPen(QColor(120, 115, 100), 1));
    for (int row = 0; row < 3; ++row) {
        const qreal y = 128 + row * 4;
        p.drawLine(QPointF(256 - row * 2, y), QPointF(348 + row * 2, y));
    }
}

// Radar line i (1 nearest the computer, 7 nearest the thermometer): a wave
// front that grows with its distance from the computer.
QLineF RadarLine(int index)
{
    const qreal x = 246.0 - index * 17.0;
    const qreal half = 8.0 + index * 4.5;
    const qreal centre = 62.0;
    return QLineF(x + index * 1.5, centre - half, x - index * 1.5 + 3.0, centre + half);
}
} // namespace

IRSystem::IRSystem(QWidget *parent)
    : QWidget(parent), lblStatus(new QLabel(RadarSweep::IdleText, this)), tmrIRGraphics(new QTimer(this))
{
    setObjectName(QStringLiteral("IRSystem1"));
    setAccessibleName(QStringLiteral("IR system status picture"));
    SetBackColor(this, Black);

    lblStatus->setObjectName(QStringLiteral("lblStatus"));
    SetBackColor(lblStatus, Black);
    SetForeColor(lblStatus, Yellow);
    lblStatus->setAlignment(Qt::AlignCenter);
    QFont font = lblStatus->font();
    font.setBold(true);
    lblStatus->setFont(font);

    tmrIRGraphics->setObjectName(QStringLiteral("tmrIRGraphics"));
    tmrIRGraphics->setInterval(SweepIntervalMs);
    connect(tmrIRGraphics, &QTimer::timeout, this, &IRSystem::tmrIRGraphics_Timer);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addStretch(1);
    layout->addWidget(lblStatus);
}

void IRSystem::ScanForIrSystem()
{
    sweep_.ScanForIrSystem();
    Apply();
}

void IRSystem::SetToIdle()
{
    sweep_.SetToIdle();
    Apply();
}

void IRSystem::WaitForDevice(const QString &device)
{
    sweep_.WaitForDevice(device);
    Apply();
}

void IRSystem::tmrIRGraphics_Timer()
{
    sweep_.Tick();
    Apply();
}

bool IRSystem::RadarLineVisible(int index) const
{
    return index >= 1 && index <= RadarSweep::LineCount && sweep_.LitLine() == index;
}

QSize IRSystem::sizeHint() const
{
    return QSize(int(DesignWidth) + 12, int(DesignHeight) + 12 + lblStatus->sizeHint().height());
}

void IRSystem::Apply()
{
    lblStatus->setText(sweep_.StatusText());
    setAccessibleDescription(sweep_.StatusText());
    // A running timer keeps its rhythm: it is only started when it stands.
    if (sweep_.TimerOn() && !tmrIRGraphics->isActive())
        tmrIRGraphics->start();
    else if (!sweep_.TimerOn())
        tmrIRGraphics->stop();
    update();
}

QRect IRSystem::PictureArea() const
{
    const int bottom = lblStatus->geometry().top() - 4;
    return QRect(6, 6, width() - 12, qMax(1, bottom - 6));
}

void IRSystem::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRect area = PictureArea();
    const qreal scale = qMin(area.width() / DesignWidth, area.height() / DesignHeight);
    p.translate(area.left() + (area.width() - DesignWidth * scale) / 2.0,
                area.top() + (area.height() - DesignHeight * scale) / 2.0);
    p.scale(scale, scale);

    DrawThermometer(p);
    DrawComputer(p);
    p.setPen(QPen(ColorFromBgr(RadarColour), 3.0, Qt::SolidLine, Qt::RoundCap));
    for (int i = 1; i <= RadarSweep::LineCount; ++i)
        if (RadarLineVisible(i))
            p.drawLine(RadarLine(i));
}
