// SPDX-License-Identifier: GPL-3.0-or-later
// The chart's automatic axis ticks: as many as the axis has room for with their labels kept apart.
#pragma once

#include <qcustomplot.h>

// Chooses the tick step as the chart's own ticker does, but with fewer
// ticks while their labels would come closer than a blank on the axis as
// long as it is now: a small window or a large desktop font keeps the
// numbers readable instead of running them together.
class ChartTicker : public QCPAxisTicker {
public:
    // axis owns the ticker once it is set on it (see Install).
    explicit ChartTicker(QCPAxis *axis);

    // Gives axis a ticker of this kind.
    static void Install(QCPAxis *axis);

    void generate(const QCPRange &range, const QLocale &locale, QChar formatChar, int precision, QVector<double> &ticks,
                  QVector<double> *subTicks, QVector<QString> *tickLabels) override;

private:
    // The axis's length in pixels, along its direction.
    double Length() const;
    bool LabelsKeepApart(const QCPRange &range, const QVector<double> &ticks, const QVector<QString> &labels) const;

    QCPAxis *axis_;
};
