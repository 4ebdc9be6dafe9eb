// SPDX-License-Identifier: GPL-3.0-or-later
// Drawing of the temperature bar and its two limit-marker pictures, in twips.
#include "tempbar/TempBarArtwork.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include "tempbar/TempBarGeometry.h"
#include "tempbar/TempBarModel.h"

using namespace TempBarGeometry;

namespace TempBarArtwork {

namespace {

const QColor GlassColour{48, 48, 48};
const QColor GlassEdgeColour{224, 224, 224};
const QColor BaseColour{128, 128, 128};

// Text sizes in twips (a screen pixel is about 15 twips).
constexpr int CaptionTextSize = 180;
constexpr int ScaleTextSize = 165;
constexpr int MarkerTextSize = 140;

// Pixel size is measured in the painter's own units, and those are twips here, so a size of 180
// comes out about 12 screen pixels tall.
QFont TwipFont(int size, bool bold)
{
    QFont font(QStringLiteral("Sans Serif"));
    font.setPixelSize(size);
    font.setBold(bold);
    return font;
}

void PaintCaption(QPainter &painter, const TempBarModel &model)
{
    // The blink works by leaving the text out. PaintTempBar has already filled the background, so
    // nothing of the caption remains in its hidden phase.
    if (!model.CaptionVisible())
        return;
    painter.setFont(TwipFont(CaptionTextSize, true));
    painter.setPen(model.CaptionColour());
    painter.drawText(QRect(CaptionLeft, CaptionTop, CaptionRight - CaptionLeft, CaptionHeight),
                     Qt::AlignHCenter | Qt::AlignTop, model.Caption());
}

void PaintScale(QPainter &painter, const TempBarModel &model)
{
    painter.setPen(QPen(TempBarColours::Yellow, 15));
    for (int y : TickY)
        painter.drawLine(TickLeft, y, TickRight, y);

    painter.setFont(TwipFont(ScaleTextSize, false));
    const std::array<QString, 7> &labels = model.ScaleLabels();
    // Labels and tops share one index counted from the top of the scale. Each text is centred
    // vertically in its 240-twip box, so index 6 centres on 4005 + 120 = 4125, the lowest tick.
    for (size_t i = 0; i < labels.size(); ++i)
        painter.drawText(QRect(ScaleLabelLeft, ScaleLabelTop[i], ScaleLabelRight - ScaleLabelLeft, ScaleLabelHeight),
                         Qt::AlignRight | Qt::AlignVCenter, labels[i]);
}

void PaintBar(QPainter &painter, const TempBarModel &model)
{
    painter.setPen(QPen(GlassEdgeColour, 15));
    painter.setBrush(GlassColour);
    painter.drawRect(QRect(BackBoxLeft, BackBoxTop, BackBoxRight - BackBoxLeft, BackBoxBottom - BackBoxTop));

    painter.setPen(QPen(GlassEdgeColour, 15));
    painter.setBrush(BaseColour);
    painter.drawRoundedRect(QRect(BaseLeft, BaseTop, BaseWidth, BaseHeight), 90, 90);

    // The model may leave an old top behind when it empties the column, so the height alone
    // decides whether there is anything to fill.
    if (model.ColumnHeight() > 0)
        painter.fillRect(QRect(ColumnLeft, model.ColumnTop(), ColumnWidth, model.ColumnHeight()), model.ColumnColour());
}

} // namespace

void PaintLimitMarker(QPainter &painter, int left, int top, const QColor &arrowColour, const QString &letters)
{
    // The shift to (left, top) and the pen, brush and font set below are undone by the restore at
    // the end, so the second marker starts from control coordinates again.
    painter.save();
    painter.translate(left, top);

    // The arrow along the picture's mid-height, tip at the left edge.
    const double mid = MarkerHeight / 2.0;
    QPainterPath arrow;
    arrow.moveTo(0, mid);
    arrow.lineTo(240, mid - 150);
    arrow.lineTo(240, mid - 45);
    arrow.lineTo(MarkerWidth, mid - 45);
    arrow.lineTo(MarkerWidth, mid + 45);
    arrow.lineTo(240, mid + 45);
    arrow.lineTo(240, mid + 150);
    arrow.closeSubpath();
    // Without a pen the arrow keeps its exact outline: a head 240 wide and 300 tall on a shaft 90
    // thick.
    painter.setPen(Qt::NoPen);
    painter.setBrush(arrowColour);
    painter.drawPath(arrow);

    // The letters above a yellow line, right of the arrow head.
    painter.setPen(QPen(TempBarColours::Yellow, 30));
    // The 30-wide pen has square caps that add 15 at both ends, so the line covers 240 to 690,
    // from the back of the head to the picture's right edge. Its upper edge is at 165, where the
    // letters' box ends.
    painter.drawLine(255, 180, MarkerWidth - 15, 180);
    painter.setFont(TwipFont(MarkerTextSize, true));
    painter.drawText(QRect(255, 0, MarkerWidth - 255, 165), Qt::AlignHCenter | Qt::AlignVCenter, letters);

    painter.restore();
}

void PaintTempBar(QPainter &painter, const TempBarModel &model)
{
    // The fill must come first, because it erases the previous caption, column and markers.
    painter.fillRect(QRect(0, 0, ControlWidth, ControlHeight), TempBarColours::Black);
    PaintCaption(painter, model);
    PaintScale(painter, model);
    PaintBar(painter, model);
    if (model.HighMarker().visible)
        PaintLimitMarker(painter, MarkerLeft, model.HighMarker().top, TempBarColours::Red, QStringLiteral("HAL"));
    if (model.LowMarker().visible)
        PaintLimitMarker(painter, MarkerLeft, model.LowMarker().top, TempBarColours::Cyan, QStringLiteral("LAL"));
}

} // namespace TempBarArtwork
