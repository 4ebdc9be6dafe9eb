// SPDX-License-Identifier: GPL-3.0-or-later
// The plot layer the chart's readings are drawn on, with a picture of its own.
#pragma once

#include <qcustomplot.h>

// A buffered layer whose picture can be redrawn without the plot repainting
// the whole widget at once, so that the chart repaints only the part that
// new readings changed.
class ChartReadingsLayer : public QCPLayer {
    Q_OBJECT
public:
    ChartReadingsLayer(QCustomPlot *plot, const QString &name);

    // Draws the layer's picture again inside area (widget pixels) and leaves
    // the rest of it as it was; false (and nothing drawn) when the layer has
    // no picture of its own that fits the others, so that the whole plot has
    // to be redrawn.
    bool RedrawPicture(const QRect &area);
};
