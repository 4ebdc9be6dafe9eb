// SPDX-License-Identifier: GPL-3.0-or-later
// The points of one chart series, kept once in the form the plot draws, with holes.
#include "platform/widgets/ChartSeriesData.h"

#include <cmath>
#include <cstring>
#include <limits>

#include "platform/Failure.h"

namespace {

constexpr double Gap = std::numeric_limits<double>::quiet_NaN();

bool SameBits(double a, double b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

bool IsGap(const QCPGraphData &point)
{
    return std::isnan(point.value);
}

} // namespace

void SeriesPoints::Truncate(int count)
{
    mData.resize(mPreallocSize + count);
    if (mData.capacity() > 1024 && mData.size() < mData.capacity() / 4)
        mData.squeeze();
}

void SeriesPoints::Replace(QVector<QCPGraphData> &&points)
{
    mData = std::move(points);
    mPreallocSize = 0;
    mPreallocIteration = 0;
}

ChartSeriesData::ChartSeriesData(double hole) : points_(new SeriesPoints), hole_(hole) {}

bool ChartSeriesData::Drawable(double x, double y) const
{
    return x != hole_ && y != hole_ && std::isfinite(x) && std::isfinite(y);
}

void ChartSeriesData::KeepOriginal(int i, double x, double y)
{
    if (SameBits(x, hole_) && SameBits(y, hole_))
        originals_.erase(i);
    else
        originals_[i] = ChartDataPoint{x, y};
}

int ChartSeriesData::DescentAt(int i) const
{
    return points_->At(i).key > points_->At(i + 1).key ? 1 : 0;
}

void ChartSeriesData::SetEntry(int i, double key, double value)
{
    const int stored = points_->size();
    if (i > 0)
        descents_ -= DescentAt(i - 1);
    if (i + 1 < stored)
        descents_ -= DescentAt(i);
    QCPGraphData &entry = points_->At(i);
    gapsStored_ += (std::isnan(value) ? 1 : 0) - (IsGap(entry) ? 1 : 0);
    entry.key = key;
    entry.value = value;
    if (i > 0)
        descents_ += DescentAt(i - 1);
    if (i + 1 < stored)
        descents_ += DescentAt(i);
}

void ChartSeriesData::AppendEntry(double key, double value)
{
    const int stored = points_->size();
    if (stored > 0 && points_->At(stored - 1).key > key)
        ++descents_;
    if (std::isnan(value))
        ++gapsStored_;
    points_->Append(QCPGraphData(key, value));
}

void ChartSeriesData::TruncateStored(int size)
{
    const int stored = points_->size();
    for (int k = size; k < stored; ++k) {
        if (IsGap(points_->At(k)))
            --gapsStored_;
        if (k > 0)
            descents_ -= DescentAt(k - 1);
    }
    points_->Truncate(size);
}

// Points not drawn carry the key of the next drawn point; after point i got
// a new key, the run of such points right before it takes it over.
void ChartSeriesData::FillRunBefore(int i)
{
    const double key = points_->At(i).key;
    for (int j = i - 1; j >= 0 && IsGap(points_->At(j)); --j) {
        if (SameBits(points_->At(j).key, key))
            break; // the rest of the run already carries it
        SetEntry(j, key, Gap);
    }
}

void ChartSeriesData::SetCount(int count)
{
    if (count < 0 || count > MaxPoints)
        throw Failure(QStringLiteral("Invalid point count %1").arg(count));
    if (count < count_) {
        for (auto it = originals_.begin(); it != originals_.end();) {
            if (it->first >= count)
                it = originals_.erase(it);
            else
                ++it;
        }
        if (count < points_->size()) {
            int size = count;
            while (size > 0 && IsGap(points_->At(size - 1)))
                --size;
            TruncateStored(size);
        }
    }
    count_ = count;
}

double ChartSeriesData::X(int i) const
{
    if (i < points_->size()) {
        const QCPGraphData &entry = points_->At(i);
        if (!IsGap(entry))
            return entry.key;
    }
    const auto it = originals_.find(i);
    return it == originals_.end() ? hole_ : it->second.x;
}

bool ChartSeriesData::IsDrawn(int i) const
{
    return i >= 0 && i < points_->size() && !IsGap(points_->At(i));
}

double ChartSeriesData::Y(int i) const
{
    if (i < points_->size()) {
        const QCPGraphData &entry = points_->At(i);
        if (!IsGap(entry))
            return entry.value;
    }
    const auto it = originals_.find(i);
    return it == originals_.end() ? hole_ : it->second.y;
}

void ChartSeriesData::Set(int i, double x, double y)
{
    const bool drawn = Drawable(x, y);
    if (drawn)
        originals_.erase(i);
    else
        KeepOriginal(i, x, y);

    const int stored = points_->size();
    if (i < stored) {
        if (drawn) {
            SetEntry(i, x, y);
            FillRunBefore(i);
        } else if (i + 1 < stored) {
            SetEntry(i, points_->At(i + 1).key, Gap);
            FillRunBefore(i);
        } else {
            // The last drawn point stops being drawn: it and the gaps before
            // it become the tail.
            int size = i;
            while (size > 0 && IsGap(points_->At(size - 1)))
                --size;
            TruncateStored(size);
        }
    } else if (drawn) {
        // The tail up to this point comes into the store as gaps.
        for (int j = stored; j < i; ++j)
            AppendEntry(x, Gap);
        AppendEntry(x, y);
    }
}

void ChartSeriesData::SetHole(double hole)
{
    if (SameBits(hole, hole_))
        return;
    std::vector<double> x;
    std::vector<double> y;
    Extract(x, y);
    hole_ = hole;
    Assign(x, y);
}

void ChartSeriesData::Assign(const std::vector<double> &x, const std::vector<double> &y)
{
    const int count = static_cast<int>(x.size());
    if (x.size() != y.size() || x.size() > static_cast<size_t>(MaxPoints))
        throw Failure(QStringLiteral("Invalid point count %1").arg(x.size()));
    originals_.clear();
    descents_ = 0;
    gapsStored_ = 0;

    int last = count - 1;
    while (last >= 0 && !Drawable(x[last], y[last]))
        --last;
    QVector<QCPGraphData> points(last + 1);
    double nextKey = last >= 0 ? x[last] : 0.0;
    for (int i = last; i >= 0; --i) {
        if (Drawable(x[i], y[i])) {
            points[i] = QCPGraphData(x[i], y[i]);
            nextKey = x[i];
        } else {
            points[i] = QCPGraphData(nextKey, Gap);
            ++gapsStored_;
            KeepOriginal(i, x[i], y[i]);
        }
        if (i < last && points[i].key > points[i + 1].key)
            ++descents_;
    }
    for (int i = last + 1; i < count; ++i)
        KeepOriginal(i, x[i], y[i]);
    points_->Replace(std::move(points));
    count_ = count;
}

void ChartSeriesData::Extract(std::vector<double> &x, std::vector<double> &y) const
{
    x.resize(static_cast<size_t>(count_));
    y.resize(static_cast<size_t>(count_));
    for (int i = 0; i < count_; ++i) {
        x[i] = X(i);
        y[i] = Y(i);
    }
}

bool ChartSeriesData::XAscendingUpTo(int count) const
{
    if (count <= 0)
        return true;
    if (descents_ != 0 || count > points_->size())
        return false;
    if (gapsStored_ == 0)
        return true;
    // A break in the line (a point with its own X and the hole in Y) keeps
    // its X among the originals; the order holds when each such X is a
    // number between its neighbours'. A gap without a kept X has the hole
    // value in X, which no order holds.
    int gapsBeyond = 0;
    for (int i = count; i < points_->size(); ++i)
        gapsBeyond += IsGap(points_->At(i)) ? 1 : 0;
    int kept = 0;
    for (const auto &[i, original] : originals_) {
        if (i >= count)
            continue;
        ++kept;
        const double x = original.x;
        if (!std::isfinite(x) || x == hole_ || (i > 0 && X(i - 1) > x) || (i + 1 < count && x > X(i + 1)))
            return false;
    }
    return kept == gapsStored_ - gapsBeyond;
}
