// SPDX-License-Identifier: GPL-3.0-or-later
// The plot layer the chart's readings are drawn on, with a picture of its own.
#include "platform/widgets/ChartReadingsLayer.h"

#include <cmath>
#include <memory>

#include <QImage>

ChartReadingsLayer::ChartReadingsLayer(QCustomPlot *plot, const QString &name) : QCPLayer(plot, name) {}

// The layer is drawn into a scratch image the size of the area alone and that
// replaces the area of the picture: clearing and composing the whole picture
// for a reading cost more than drawing its line. The scratch image starts on
// whole pixels of the picture, so the line falls on the same pixels as when
// the whole picture is drawn.
bool ChartReadingsLayer::RedrawPicture(const QRect &area)
{
    const QSharedPointer<QCPAbstractPaintBuffer> picture = mPaintBuffer.toStrongRef();
    if (mode() != lmBuffered || !picture || picture->invalidated())
        return false;
    const double ratio = picture->devicePixelRatio();
    const QRect whole(QPoint(0, 0), picture->size());
    const QRectF logical = QRectF(area & whole);
    if (logical.isEmpty())
        return true;
    const QRect pixels(QPoint(static_cast<int>(std::floor(logical.left() * ratio)),
                              static_cast<int>(std::floor(logical.top() * ratio))),
                       QPoint(static_cast<int>(std::ceil((logical.left() + logical.width()) * ratio)) - 1,
                              static_cast<int>(std::ceil((logical.top() + logical.height()) * ratio)) - 1));
    const QPointF origin = QPointF(pixels.topLeft()) / ratio;

    QImage scratch(pixels.size(), QImage::Format_ARGB32_Premultiplied);
    scratch.setDevicePixelRatio(ratio);
    scratch.fill(Qt::transparent);
    {
        QCPPainter painter(&scratch);
        if (!painter.isActive())
            return false;
        painter.translate(-origin);
        draw(&painter);
    }
    const std::unique_ptr<QCPPainter> painter(picture->startPainting());
    if (!painter || !painter->isActive())
        return false;
    painter->setCompositionMode(QPainter::CompositionMode_Source);
    painter->drawImage(origin, scratch);
    painter->end();
    picture->donePainting();
    picture->setInvalidated(false);
    return true;
}
