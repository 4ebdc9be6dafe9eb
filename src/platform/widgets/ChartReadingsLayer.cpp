// SPDX-License-Identifier: GPL-3.0-or-later
// The plot layer the chart's readings are drawn on, with a picture of its own.
#include "platform/widgets/ChartReadingsLayer.h"

#include <memory>

#include <QImage>

ChartReadingsLayer::ChartReadingsLayer(QCustomPlot *plot, const QString &name) : QCPLayer(plot, name) {}

namespace {

// Where a thin line is cut off at the edge of what is drawn, its last pixels
// are shaded a little differently from the same line drawn whole: the
// scratch image reaches this far beyond the area, and only the area is kept.
constexpr int Margin = 8;

// The rectangle in whole device pixels that covers a rectangle of widget pixels.
QRect DevicePixels(const QRect &area, double ratio)
{
    return QRectF(QPointF(area.topLeft()) * ratio, QSizeF(area.size()) * ratio).toAlignedRect();
}

} // namespace

// The layer is drawn into a scratch image a little larger than the area, and
// the area of it replaces the area of the picture: clearing and composing the
// whole picture for a reading cost more than drawing its line. The scratch
// image starts on whole pixels of the picture, so the line falls on the same
// pixels as when the whole picture is drawn.
bool ChartReadingsLayer::RedrawPicture(const QRect &area)
{
    const QSharedPointer<QCPAbstractPaintBuffer> picture = mPaintBuffer.toStrongRef();
    if (mode() != lmBuffered || !picture || picture->invalidated())
        return false;
    const QRect whole(QPoint(0, 0), picture->size());
    const QRect kept = area & whole;
    if (kept.isEmpty())
        return true;
    const double ratio = picture->devicePixelRatio();
    const QRect drawn = DevicePixels(kept.adjusted(-Margin, -Margin, Margin, Margin), ratio);
    const QRect copied = DevicePixels(kept, ratio);

    QImage scratch(drawn.size(), QImage::Format_ARGB32_Premultiplied);
    scratch.setDevicePixelRatio(ratio);
    scratch.fill(Qt::transparent);
    {
        QCPPainter painter(&scratch);
        if (!painter.isActive())
            return false;
        painter.translate(-QPointF(drawn.topLeft()) / ratio);
        draw(&painter);
    }
    const std::unique_ptr<QCPPainter> painter(picture->startPainting());
    if (!painter || !painter->isActive())
        return false;
    // In device pixels, so that nothing is scaled on the way.
    painter->resetTransform();
    painter->scale(1 / ratio, 1 / ratio);
    painter->setCompositionMode(QPainter::CompositionMode_Source);
    scratch.setDevicePixelRatio(1);
    painter->drawImage(copied.topLeft(), scratch, copied.translated(-drawn.topLeft()));
    painter->end();
    picture->donePainting();
    picture->setInvalidated(false);
    return true;
}
