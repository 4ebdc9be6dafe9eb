// SPDX-License-Identifier: GPL-3.0-or-later
// Draws a series whose X values go back and forth, point after point in series order.
#pragma once

#include <QSharedPointer>

#include <qcustomplot.h>

class SeriesPoints;

// The plot's graph needs X values that never decrease; a series that breaks
// that order is drawn by this instead, joining its drawn points in their
// series order and breaking the line at points that are not drawn.
class ChartPolyline : public QCPAbstractPlottable {
    Q_OBJECT
public:
    ChartPolyline(QCPAxis *keyAxis, QCPAxis *valueAxis, QSharedPointer<SeriesPoints> points);

    double selectTest(const QPointF &pos, bool onlySelectable, QVariant *details = nullptr) const override;
    QCPRange getKeyRange(bool &foundRange, QCP::SignDomain inSignDomain = QCP::sdBoth) const override;
    QCPRange getValueRange(bool &foundRange, QCP::SignDomain inSignDomain = QCP::sdBoth,
                           const QCPRange &inKeyRange = QCPRange()) const override;

protected:
    void draw(QCPPainter *painter) override;
    void drawLegendIcon(QCPPainter *painter, const QRectF &rect) const override;

private:
    QSharedPointer<SeriesPoints> points_;
};
