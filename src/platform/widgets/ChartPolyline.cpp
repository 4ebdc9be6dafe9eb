// SPDX-License-Identifier: GPL-3.0-or-later
// Draws a series whose X values go back and forth, point after point in series order.
#include "platform/widgets/ChartPolyline.h"

#include <cmath>

#include "platform/widgets/ChartSeriesData.h"

namespace {

// Cuts the segment a-b to the rectangle; false when nothing of it is inside.
bool ClipToRect(QPointF &a, QPointF &b, const QRectF &rect)
{
    // The segment is a + t * (b - a), and t0..t1 is the part still inside after each edge. From
    // (-10, 5) to (30, 5) in a square from 0 to 20, the left edge gives t0 = 10/40 and the right
    // t1 = 30/40, leaving (0, 5) to (20, 5).
    double t0 = 0.0;
    double t1 = 1.0;
    const double dx = b.x() - a.x();
    const double dy = b.y() - a.y();
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {a.x() - rect.left(), rect.right() - a.x(), a.y() - rect.top(), rect.bottom() - a.y()};
    for (int k = 0; k < 4; ++k) {
        // Parallel to this edge: there is no crossing to divide for, and a negative distance puts
        // the whole segment outside.
        if (p[k] == 0.0) {
            if (q[k] < 0.0)
                return false;
            continue;
        }
        const double t = q[k] / p[k];
        // Negative p means the segment enters across this edge, raising t0; positive means it
        // leaves, lowering t1.
        if (p[k] < 0.0) {
            if (t > t1)
                return false;
            t0 = std::max(t0, t);
        } else {
            if (t < t0)
                return false;
            t1 = std::min(t1, t);
        }
    }
    // Both ends are computed from the old start, which the next line overwrites.
    const QPointF start = a;
    a = QPointF(start.x() + t0 * dx, start.y() + t0 * dy);
    b = QPointF(start.x() + t1 * dx, start.y() + t1 * dy);
    return true;
}

} // namespace

// The store is shared with the series data, so edits made there show at the next draw without
// copying.
ChartPolyline::ChartPolyline(QCPAxis *keyAxis, QCPAxis *valueAxis, QSharedPointer<SeriesPoints> points)
    : QCPAbstractPlottable(keyAxis, valueAxis), points_(std::move(points))
{
}

double ChartPolyline::selectTest(const QPointF &, bool, QVariant *) const
{
    // A negative distance tells the plot that nothing was hit.
    return -1.0;
}

QCPRange ChartPolyline::getKeyRange(bool &foundRange, QCP::SignDomain inSignDomain) const
{
    return points_->keyRange(foundRange, inSignDomain);
}

QCPRange ChartPolyline::getValueRange(bool &foundRange, QCP::SignDomain inSignDomain, const QCPRange &) const
{
    return points_->valueRange(foundRange, inSignDomain);
}

void ChartPolyline::draw(QCPPainter *painter)
{
    if (!mKeyAxis || !mValueAxis || mPen.style() == Qt::NoPen)
        return;
    applyDefaultAntialiasingHint(painter);
    painter->setPen(mPen);
    painter->setBrush(Qt::NoBrush);
    // The margin keeps cut ends and their caps out of sight: a pen 3 wide gives 5 pixels on each
    // side.
    const QRectF area =
        QRectF(clipRect()).adjusted(-mPen.widthF() - 2, -mPen.widthF() - 2, mPen.widthF() + 2, mPen.widthF() + 2);
    bool havePrevious = false;
    QPointF previous;
    for (auto it = points_->constBegin(); it != points_->constEnd(); ++it) {
        // A NaN value marks a point not drawn; forgetting the previous point stops a line from
        // bridging it.
        if (std::isnan(it->value)) {
            havePrevious = false;
            continue;
        }
        const QPointF here = coordsToPixels(it->key, it->value);
        if (havePrevious) {
            QPointF a = previous;
            QPointF b = here;
            if (ClipToRect(a, b, area))
                painter->drawLine(QLineF(a, b));
        }
        // Keeps the uncut position, so the next segment starts at the real point even if this one
        // was clipped or skipped.
        previous = here;
        havePrevious = true;
    }
}

void ChartPolyline::drawLegendIcon(QCPPainter *painter, const QRectF &rect) const
{
    painter->setPen(mPen);
    painter->drawLine(QLineF(rect.left(), rect.center().y(), rect.right(), rect.center().y()));
}
