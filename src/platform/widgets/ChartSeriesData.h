// SPDX-License-Identifier: GPL-3.0-or-later
// The points of one chart series, kept once in the form the plot draws, with holes.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include <QSharedPointer>

#include <qcustomplot.h>

#include "platform/ChartComponent.h"

// The graph's own point store with editing by index. The plot only ever
// reads it; every change goes through ChartSeriesData, which keeps the keys
// in the order the plot's range searches need.
class SeriesPoints : public QCPGraphDataContainer {
public:
    QCPGraphData &At(int i) { return mData[mPreallocSize + i]; }
    const QCPGraphData &At(int i) const { return mData.at(mPreallocSize + i); }
    void Append(const QCPGraphData &point) { mData.append(point); }
    // Keeps the first count points; gives memory back after a large cut.
    void Truncate(int count);
    void Replace(QVector<QCPGraphData> &&points);
};

// A series as the chart model sees it: points numbered from 0 here, each an
// exact pair of doubles. A point is drawn when neither its X nor its Y is the
// hole value and both are finite; the others break the line.
//
// Storage: the drawn points live in SeriesPoints as (X, Y). A point that is
// not drawn is stored there with a NaN value (the plot's gap) and the key of
// the next drawn point, so the keys stay ordered when the drawn X values are;
// its exact X and Y are kept aside unless both are the hole value. Points
// after the last drawn one are not stored in the plot at all: they are the
// series' tail, counted and read back from the kept values or as holes.
class ChartSeriesData {
public:
    static constexpr int MaxPoints = MaxChartPoints;

    explicit ChartSeriesData(double hole);

    int Count() const { return count_; }
    // Raising the count adds points holding the hole value in X and Y.
    void SetCount(int count);

    double X(int i) const;
    double Y(int i) const;
    // True when point i is drawn: neither X nor Y is the hole value and both are finite.
    bool IsDrawn(int i) const;
    // No point from here on is drawn (the points after the last drawn one).
    int DrawnEnd() const { return points_->size(); }
    void Set(int i, double x, double y);
    void SetX(int i, double x) { Set(i, x, Y(i)); }
    void SetY(int i, double y) { Set(i, X(i), y); }

    double Hole() const { return hole_; }
    // Points equal to the old hole value may become drawn and the other way round.
    void SetHole(double hole);

    // Replaces every point at once (x and y of equal length).
    void Assign(const std::vector<double> &x, const std::vector<double> &y);
    void Extract(std::vector<double> &x, std::vector<double> &y) const;

    // True only when the X of points 0..count-1 never decreases and none of
    // them is the hole value or not a number; a point not drawn for its Y
    // alone (a break in the line) keeps the order. It may answer false for
    // other data.
    bool XAscendingUpTo(int count) const;
    // True when the drawn keys never decrease: the plot's graph can draw them.
    bool DrawnInOrder() const { return descents_ == 0; }

    const QSharedPointer<SeriesPoints> &Drawn() const { return points_; }

private:
    bool Drawable(double x, double y) const;
    void KeepOriginal(int i, double x, double y);
    int DescentAt(int i) const; // 1 when stored key i is above key i + 1
    void SetEntry(int i, double key, double value);
    void AppendEntry(double key, double value);
    void TruncateStored(int size);
    void FillRunBefore(int i);

    QSharedPointer<SeriesPoints> points_;
    int count_ = 0;
    double hole_;
    // Exact values of points not drawn, unless both are the hole value.
    std::unordered_map<int, ChartDataPoint> originals_;
    int64_t descents_ = 0;
    int gapsStored_ = 0; // stored points that are not drawn
};
