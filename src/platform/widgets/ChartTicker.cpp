// SPDX-License-Identifier: GPL-3.0-or-later
// The chart's automatic axis ticks: as many as the axis has room for with their labels kept apart.
#include "platform/widgets/ChartTicker.h"

#include <QFontMetrics>

namespace {

// The count the chart's own ticker aims at; the step rounds it to a readable one.
constexpr int PreferredTickCount = 5;

} // namespace

ChartTicker::ChartTicker(QCPAxis *axis) : axis_(axis)
{
    setTickCount(PreferredTickCount);
}

void ChartTicker::Install(QCPAxis *axis)
{
    axis->setTicker(QSharedPointer<QCPAxisTicker>(new ChartTicker(axis)));
}

double ChartTicker::Length() const
{
    // The ticks are made before the chart lays itself out again, so the
    // axis rectangle may still have its size from before a resize; the
    // chart's own area is already new, and its margins change little.
    const QCPAxisRect *rect = axis_->axisRect();
    const QRect viewport = axis_->parentPlot()->viewport();
    if (axis_->orientation() == Qt::Horizontal)
        return viewport.width() - (rect->outerRect().width() - rect->width());
    return viewport.height() - (rect->outerRect().height() - rect->height());
}

bool ChartTicker::LabelsKeepApart(const QCPRange &range, const QVector<double> &ticks,
                                  const QVector<QString> &labels) const
{
    const double length = Length();
    if (ticks.size() < 2 || range.size() <= 0.0 || length <= 0.0)
        return true;
    const QFontMetrics metrics(axis_->tickLabelFont());
    const bool horizontal = axis_->orientation() == Qt::Horizontal;
    const double gap = horizontal ? metrics.horizontalAdvance(QLatin1Char(' ')) : metrics.leading() + 1;
    auto extent = [&](const QString &label) {
        return horizontal ? double(metrics.horizontalAdvance(label)) : double(metrics.height());
    };
    // Each label is centred on its tick; neighbours need their half extents and a gap between them.
    const double pixelsPerUnit = length / range.size();
    for (qsizetype i = 1; i < ticks.size() && i < labels.size(); ++i) {
        const double apart = (ticks[i] - ticks[i - 1]) * pixelsPerUnit;
        if (apart < (extent(labels[i - 1]) + extent(labels[i])) / 2 + gap)
            return false;
    }
    return true;
}

void ChartTicker::generate(const QCPRange &range, const QLocale &locale, QChar formatChar, int precision,
                           QVector<double> &ticks, QVector<double> *subTicks, QVector<QString> *tickLabels)
{
    for (int count = PreferredTickCount;; --count) {
        setTickCount(count);
        QCPAxisTicker::generate(range, locale, formatChar, precision, ticks, subTicks, tickLabels);
        if (count <= 1 || !tickLabels || LabelsKeepApart(range, ticks, *tickLabels))
            return;
    }
}
