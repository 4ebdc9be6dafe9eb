// SPDX-License-Identifier: GPL-3.0-or-later
// The program's icon: a thermometer with an infrared beam on a navy tile.
//
// The drawing is the one in dist/korvanex.svg (the desktop entry's icon). The
// window draws it itself so that no image-format plugin is needed at run time.
#include "ui/ProgramIcon.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

void PaintProgramIcon(QPainter &painter, int size)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // All coordinates below are on a 64 x 64 grid, as in the SVG file.
    painter.scale(size / 64.0, size / 64.0);

    painter.setPen(QPen(QColor(0, 0, 192), 2));
    painter.setBrush(QColor(0, 0, 128));
    painter.drawRoundedRect(QRectF(2, 2, 60, 60), 10, 10);

    // Glass tube and bulb.
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(QRectF(18, 8, 12, 40), 6, 6);
    painter.drawEllipse(QPointF(24, 48), 10, 10);

    // The red column.
    painter.setBrush(QColor(255, 0, 0));
    painter.drawRect(QRectF(21, 22, 6, 26));
    painter.drawEllipse(QPointF(24, 48), 7, 7);

    // Scale marks and the infrared beam with its spot.
    painter.setPen(QPen(QColor(255, 255, 0), 2, Qt::SolidLine, Qt::RoundCap));
    for (const double y : {14.0, 22.0, 30.0, 38.0})
        painter.drawLine(QPointF(32, y), QPointF(36, y));
    painter.setPen(QPen(QColor(255, 0, 0), 3, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(38, 30), QPointF(54, 14));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 0));
    painter.drawEllipse(QPointF(55, 13), 4, 4);

    painter.restore();
}

QIcon ProgramIcon()
{
    QIcon icon;
    for (const int size : {16, 24, 32, 48, 64, 128, 256}) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        PaintProgramIcon(painter, size);
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}
