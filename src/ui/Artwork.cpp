// SPDX-License-Identifier: GPL-3.0-or-later
// The program's own pictures, drawn rather than stored: its emblem, the
// hand-held thermometer and the furnace sight-glass it is aimed at.
#include "ui/Artwork.h"

#include <algorithm>
#include <cmath>

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace Artwork {

namespace {
// A point given in fractions of the box.
QPointF At(const QRectF &box, double fx, double fy)
{
    // Width and height scale separately, so shapes built from these points stretch with the box.
    // In a box at (10, 20) sized 200 by 100, the fractions (0.5, 0.3) give (110, 50).
    return QPointF(box.left() + fx * box.width(), box.top() + fy * box.height());
}
} // namespace

void PaintEmblem(QPainter &painter, const QRectF &box)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // The emblem stays round in any box by using the largest centred square; a 300 by 200 box
    // gives a side of 200 starting 50 from the left. Nearly every later size is a fraction of this
    // side.
    const double side = std::min(box.width(), box.height());
    const QRectF disc(box.center().x() - side / 2, box.center().y() - side / 2, side, side);

    QRadialGradient body(disc.center(), side / 2);
    body.setColorAt(0.0, QColor(40, 60, 200));
    body.setColorAt(1.0, QColor(0, 0, 96));
    painter.setPen(QPen(QColor(255, 255, 0), side * 0.06));
    painter.setBrush(body);
    // The outline is stroked half inside and half outside the ellipse. The pen reaches out by 0.03
    // of the side, so the inset of 0.04 keeps the whole ring within the square.
    painter.drawEllipse(disc.adjusted(side * 0.04, side * 0.04, -side * 0.04, -side * 0.04));

    // The thermometer: a column ending in a bulb, left of centre.
    const QPointF bulb = At(disc, 0.36, 0.70);
    const double bulbRadius = side * 0.09;
    // Half the column's width is taken off the bulb's x to centre it there. It runs from 0.22 of
    // the side down to the bulb's centre, so the two shapes overlap without a gap.
    const QRectF column(bulb.x() - side * 0.035, disc.top() + side * 0.22, side * 0.07,
                        bulb.y() - disc.top() - side * 0.22);
    painter.setPen(QPen(QColor(230, 230, 230), side * 0.02));
    painter.setBrush(QColor(250, 250, 250));
    // The pale tube is wider than the column at the sides and top only; its lower end is covered
    // by the bulb.
    painter.drawRoundedRect(column.adjusted(-side * 0.015, -side * 0.015, side * 0.015, 0), side * 0.05, side * 0.05);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(220, 0, 0));
    // The red fills the lowest 65 percent of the column, starting 35 percent down. The bulb is
    // drawn after it and hides the square lower end.
    painter.drawRect(
        QRectF(column.left(), column.top() + column.height() * 0.35, column.width(), column.height() * 0.65));
    painter.drawEllipse(bulb, bulbRadius, bulbRadius);

    // Radiation arcs to the right of the column, warm to cool.
    const QColor arcs[] = {QColor(255, 200, 0), QColor(255, 120, 0), QColor(220, 30, 0)};
    for (int i = 0; i < 3; ++i) {
        // The radii are 0.16, 0.25 and 0.34 of the side. All three boxes share one centre, just
        // right of the bulb's x and at the disc's mid-height.
        const double r = side * (0.16 + 0.09 * i);
        const QRectF arcBox(bulb.x() + side * 0.02 - r, disc.center().y() - r, 2 * r, 2 * r);
        painter.setPen(QPen(arcs[i], side * 0.035, Qt::SolidLine, Qt::RoundCap));
        painter.setBrush(Qt::NoBrush);
        // Angles are in sixteenths of a degree, counted anticlockwise from three o'clock, so the
        // arc spans 80 degrees evenly about the horizontal.
        painter.drawArc(arcBox, -40 * 16, 80 * 16);
    }
    painter.restore();
}

// PaintThermometer draws the lens around this same point, so a change here moves the picture and
// the position given to callers together.
QPointF ThermometerLens(const QRectF &box)
{
    return At(box, 0.965, 0.30);
}

void PaintThermometer(QPainter &painter, const QRectF &box)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);

    // The body: a long housing with a pistol grip below its rear half.
    QPainterPath body;
    // The outline runs clockwise from the top rear corner and returns to it, so the order of the
    // points matters. In each quadTo the first point is the control that pulls the curve and the
    // second is where it ends.
    body.moveTo(At(box, 0.10, 0.12));
    body.lineTo(At(box, 0.88, 0.14));
    body.quadTo(At(box, 0.95, 0.15), At(box, 0.95, 0.30));
    body.quadTo(At(box, 0.95, 0.46), At(box, 0.88, 0.47));
    body.lineTo(At(box, 0.46, 0.50));
    body.lineTo(At(box, 0.40, 0.96));
    body.quadTo(At(box, 0.38, 1.00), At(box, 0.30, 0.99));
    body.lineTo(At(box, 0.17, 0.97));
    body.quadTo(At(box, 0.12, 0.96), At(box, 0.14, 0.88));
    body.lineTo(At(box, 0.20, 0.50));
    body.lineTo(At(box, 0.10, 0.49));
    body.quadTo(At(box, 0.04, 0.48), At(box, 0.04, 0.30));
    body.quadTo(At(box, 0.04, 0.12), At(box, 0.10, 0.12));
    body.closeSubpath();
    // Both ends have the same x, so the shade changes only from top to bottom, getting darker
    // towards the grip.
    QLinearGradient shade(At(box, 0, 0.1), At(box, 0, 1.0));
    shade.setColorAt(0.0, QColor(110, 110, 120));
    shade.setColorAt(0.5, QColor(60, 60, 70));
    shade.setColorAt(1.0, QColor(30, 30, 36));
    painter.setPen(QPen(QColor(20, 20, 20), 1.5));
    painter.setBrush(shade);
    painter.drawPath(body);

    // The grip's rubber panel and the trigger.
    QPainterPath grip;
    grip.moveTo(At(box, 0.24, 0.56));
    grip.lineTo(At(box, 0.38, 0.56));
    grip.lineTo(At(box, 0.33, 0.92));
    grip.lineTo(At(box, 0.19, 0.90));
    grip.closeSubpath();
    painter.setBrush(QColor(200, 40, 30));
    // The trigger below is also drawn without an outline because this setting carries over to it.
    painter.setPen(Qt::NoPen);
    painter.drawPath(grip);
    QPainterPath trigger;
    trigger.moveTo(At(box, 0.46, 0.52));
    trigger.quadTo(At(box, 0.53, 0.60), At(box, 0.47, 0.72));
    trigger.lineTo(At(box, 0.43, 0.66));
    trigger.closeSubpath();
    painter.setBrush(QColor(40, 40, 40));
    painter.drawPath(trigger);

    // The display on the rear of the housing.
    const QRectF display(At(box, 0.12, 0.19), At(box, 0.42, 0.41));
    painter.setBrush(QColor(150, 190, 140));
    painter.setPen(QPen(QColor(15, 15, 15), 1.2));
    painter.drawRoundedRect(display, 3, 3);
    QFont digits(QStringLiteral("DejaVu Sans Mono"));
    digits.setBold(true);
    // The digits take 62 percent of the display's height, cut to a whole number. The floor of 6
    // keeps the size valid and above zero in tiny boxes: a box 200 high gives 27, while one 40
    // high would give 5 and gets 6.
    digits.setPixelSize(std::max(6, static_cast<int>(display.height() * 0.62)));
    painter.setFont(digits);
    painter.setPen(QColor(20, 40, 20));
    painter.drawText(display, Qt::AlignCenter, QStringLiteral("98.6"));

    // A yellow stripe along the housing, and the lens ring at the nose.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 210, 0));
    painter.drawRect(QRectF(At(box, 0.46, 0.22), At(box, 0.86, 0.26)));
    const QPointF lens = ThermometerLens(box);
    const double lensRadius = box.height() * 0.12;
    QRadialGradient glass(lens, lensRadius);
    glass.setColorAt(0.0, QColor(120, 60, 160));
    glass.setColorAt(1.0, QColor(10, 10, 30));
    painter.setPen(QPen(QColor(180, 180, 190), 2.0));
    painter.setBrush(glass);
    // The lens is an upright ellipse, 0.55 as wide as it is tall. It is drawn last so that it
    // covers the housing's front edge at 0.95 of the width.
    painter.drawEllipse(lens, lensRadius * 0.55, lensRadius);
    painter.restore();
}

QPointF SightGlassCentre(const QRectF &box)
{
    return At(box, 0.5, 0.48);
}

// The smaller side sets the radius, so the glass stays round. The flange is 1.45 times as large,
// about 0.38 of that side, and therefore still fits around the centre at 0.48 of the height.
double SightGlassRadius(const QRectF &box)
{
    return std::min(box.width(), box.height()) * 0.26;
}

void PaintSightGlass(QPainter &painter, const QRectF &box)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);

    // Firebrick wall.
    painter.setPen(QPen(QColor(60, 20, 10), 1.0));
    painter.setBrush(QColor(120, 45, 25));
    painter.drawRect(box);
    painter.setPen(QPen(QColor(80, 30, 15), 1.0));
    const double brick = box.height() / 8;
    for (int row = 0; row < 8; ++row) {
        const double y = box.top() + row * brick;
        painter.drawLine(QPointF(box.left(), y), QPointF(box.right(), y));
        // Bricks are a third of the width, and odd rows shift by half a brick. In a box 300 wide,
        // even rows have joints at 0, 100 and 200, odd rows at 50, 150 and 250.
        const double offset = (row % 2) ? box.width() / 6 : 0;
        // The strict comparison also ends the loop at once for a box of zero width, where the step
        // would be zero.
        for (double x = box.left() + offset; x < box.right(); x += box.width() / 3)
            painter.drawLine(QPointF(x, y), QPointF(x, y + brick));
    }

    // The steel flange with its bolts, and the glowing glass inside it.
    const QPointF centre = SightGlassCentre(box);
    const double radius = SightGlassRadius(box);
    painter.setPen(QPen(QColor(30, 30, 30), 1.5));
    painter.setBrush(QColor(150, 150, 160));
    painter.drawEllipse(centre, radius * 1.45, radius * 1.45);
    painter.setBrush(QColor(70, 70, 80));
    for (int bolt = 0; bolt < 8; ++bolt) {
        // Eight steps of 45 degrees close the circle. The bolts reach from 1.16 to 1.34 radii,
        // which keeps them between the glass at 1.0 and the flange's edge at 1.45.
        const double angle = bolt * M_PI / 4;
        painter.drawEllipse(
            QPointF(centre.x() + radius * 1.25 * std::cos(angle), centre.y() + radius * 1.25 * std::sin(angle)),
            radius * 0.09, radius * 0.09);
    }
    // The gradient has the same radius as the glass, so its darkest colour falls exactly on the
    // rim. The glass is painted after the flange, which would otherwise cover it.
    QRadialGradient glow(centre, radius);
    glow.setColorAt(0.0, QColor(255, 255, 220));
    glow.setColorAt(0.35, QColor(255, 220, 60));
    glow.setColorAt(0.75, QColor(255, 120, 0));
    glow.setColorAt(1.0, QColor(170, 30, 0));
    painter.setBrush(glow);
    painter.drawEllipse(centre, radius, radius);
    painter.restore();
}

} // namespace Artwork
