// SPDX-License-Identifier: GPL-3.0-or-later
// Drawing of the temperature bar and its two limit-marker pictures, in twips.
#pragma once

#include <QColor>
#include <QString>

class QPainter;
class TempBarModel;

namespace TempBarArtwork {

// Paints the whole control as the model describes it. The painter's
// coordinates must be twips of the control (2340 by 4590).
void PaintTempBar(QPainter &painter, const TempBarModel &model);

// One marker picture with its top-left corner at (left, top): an arrow in
// arrowColour pointing left with its tip at mid-height, and the yellow
// letters above a yellow line.
void PaintLimitMarker(QPainter &painter, int left, int top, const QColor &arrowColour, const QString &letters);

} // namespace TempBarArtwork
