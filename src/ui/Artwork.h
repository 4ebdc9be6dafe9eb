// SPDX-License-Identifier: GPL-3.0-or-later
// The program's own pictures, drawn rather than stored: its emblem, the
// hand-held thermometer and the furnace sight-glass it is aimed at.
#pragma once

#include <QPointF>
#include <QRectF>

class QPainter;

namespace Artwork {

// A round badge: a navy disc in a yellow ring, with a red thermometer column
// and the arcs of infrared radiation leaving it.
void PaintEmblem(QPainter &painter, const QRectF &box);

// The hand-held infrared thermometer seen from the side, its lens to the right.
void PaintThermometer(QPainter &painter, const QRectF &box);
// Where the lens of a thermometer drawn into box sits.
QPointF ThermometerLens(const QRectF &box);

// A furnace wall with a glowing round sight-glass.
void PaintSightGlass(QPainter &painter, const QRectF &box);
// The centre and radius of the glowing glass of a sight-glass drawn into box.
QPointF SightGlassCentre(const QRectF &box);
double SightGlassRadius(const QRectF &box);

} // namespace Artwork
