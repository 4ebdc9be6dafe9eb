// SPDX-License-Identifier: GPL-3.0-or-later
// The plot layer the chart's readings are drawn on, with a picture of its own.
#include "platform/widgets/ChartReadingsLayer.h"

ChartReadingsLayer::ChartReadingsLayer(QCustomPlot *plot, const QString &name) : QCPLayer(plot, name) {}

bool ChartReadingsLayer::RedrawPicture()
{
    const QSharedPointer<QCPAbstractPaintBuffer> picture = mPaintBuffer.toStrongRef();
    if (mode() != lmBuffered || !picture || picture->invalidated())
        return false;
    picture->clear(Qt::transparent);
    drawToPaintBuffer();
    picture->setInvalidated(false);
    return true;
}
